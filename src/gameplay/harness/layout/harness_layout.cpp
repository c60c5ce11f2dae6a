/*
 * Builds a playable scene around one developer harness, chosen by kind. A small table ties each
 * kind to its name and its title, and both name lookups read it. The builder lays down the
 * dialogs, then the game scene, then the status line, and last the harness, because each later
 * step uses what the earlier ones made.
 */
#include "gameplay/harness/layout/harness_layout.h"

#include <array>

#include "engine/ui/event_system.h"
#include "gameplay/harness/bot_harnesses.h"
#include "gameplay/harness/state_tester.h"
#include "gameplay/layout/game_scene_layout.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/dialogs/layout/popups_layout.h"

namespace gameplay::layout {

namespace {

using ui::Metrics;
using ui::Palette;

struct KindEntry {
    HarnessKind kind;
    std::string_view name;
    const char* title;
};
// A new kind needs an entry here as well as a case in the builder's switch. The first entry
// doubles as the fallback of EntryOf.
constexpr std::array<KindEntry, 3> KINDS = {{
    {HarnessKind::State, "state", "State tester"},
    {HarnessKind::Chooser, "chooser", "Weighted chooser: space plays"},
    {HarnessKind::Versus, "versus", "Move bot vs chooser: space plays"},
}};

// The report line: at the foot of the screen, between the table-talk buttons and the power-up button.
constexpr glm::vec2 STATUS_SIZE{560, 200};
constexpr float STATUS_RISE = 40;

const KindEntry& EntryOf(HarnessKind kind) {
    for (const KindEntry& entry : KINDS)
        if (entry.kind == kind) return entry;
    return KINDS[0];
}

}  // namespace

// The match is exact, so "State" with a capital finds nothing; unlike EntryOf, an unknown name
// does not fall back to the first entry.
std::optional<HarnessKind> HarnessKindNamed(std::string_view name) {
    for (const KindEntry& entry : KINDS)
        if (entry.name == name) return entry.kind;
    return std::nullopt;
}

std::string_view HarnessKindName(HarnessKind kind) { return EntryOf(kind).name; }

void BuildHarnessScene(engine::Scene& scene, const ui::Theme& theme, const engine::Resources& resources,
                       HarnessKind kind, std::uint64_t seed) {
    // The dialog queue comes first, so the game scene's dialogs join it; the pointer's events ride on it.
    engine::Node& popups = ScreenCanvas(scene, "--POPUPS--");
    ui::BuildPopups(popups, theme);
    popups.AddComponent<engine::EventSystem>();

    BuildGamePlayScene(scene, theme, resources, false);
    engine::Node* registryNode = scene.Find(GameSceneNames::REGISTRY);
    GamePlayAssetsManager* registry = registryNode ? registryNode->GetComponent<GamePlayAssetsManager>() : nullptr;
    engine::Node* canvas = scene.Find(GameSceneNames::CANVAS);
    // Without the registry or the canvas there is nothing to wire a harness to, so the scene is
    // left without one.
    if (!registry || !canvas) return;
    if (engine::Label* title = registry->tableName.get()) title->SetText(EntryOf(kind).title);

    auto& box = Box(*canvas, HarnessNames::STATUS, {0.5f, 0}, {0.5f, 0}, STATUS_SIZE, {0, STATUS_RISE});
    engine::Label& status = Text(box, theme, Metrics::SmallText, Palette::TextOnColour);
    status.SetWrap(true);

    engine::Node& root = scene.CreateRoot(HarnessNames::ROOT);
    switch (kind) {
        case HarnessKind::State: {
            // The tester's start reads the registry to receive the turn controls' requests, so
            // these handles must be set before it starts.
            auto& tester = root.AddComponent<StateTester>(seed);
            tester.board = registry->board;
            tester.registry = *registry;
            tester.status = status;
            break;
        }
        case HarnessKind::Chooser: {
            // Here the seed picks the starting seat, not dice: 1 gives seat 1, 6 gives seat 2.
            auto& harness = root.AddComponent<AITest>(static_cast<int>(seed % 4));
            harness.board = registry->board;
            harness.status = status;
            break;
        }
        case HarnessKind::Versus: {
            auto& harness = root.AddComponent<AITest2>(seed);
            harness.board = registry->board;
            harness.status = status;
            break;
        }
    }
}

}  // namespace gameplay::layout
