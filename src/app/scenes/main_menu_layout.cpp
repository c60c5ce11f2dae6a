// The main menu: the city behind everything, cut to cover any screen and coloured after the time of day; the
// title with the version on a pill in the bottom-right corner; the tabbed menu with the lobby of tables; the
// menu's package listener; and the graph that moves between them.
#include "app/scenes/cover_fit.h"
#include "app/scenes/menu_ambience.h"
#include "app/scenes/scene_list.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "ui/menu/layout/menu_layout.h"
#include "ui/menu/layout/menu_pages_layout.h"
#include "ui/widgets/layout/parts.h"

namespace app {

namespace {

using ui::Metrics;
using ui::Palette;

// The city pictures are drawn for the reference canvas.
constexpr float BACKGROUND_ASPECT = Metrics::CanvasWidth / Metrics::CanvasHeight;
// The point of the picture kept on screen when it is cut: the skyline, a little below the middle.
constexpr glm::vec2 BACKGROUND_FOCUS{0.5f, 0.46f};
constexpr glm::vec2 VERSION_PILL_SIZE{176, Metrics::PillHeight};
constexpr float VERSION_TEXT_INSET = 14;
constexpr glm::vec2 BOTTOM_RIGHT{1, 0};

// The lobby's buildings, loaded with the first menu and kept for the run.
const engine::SpriteAtlas* Buildings(const engine::Resources& resources) {
    static std::shared_ptr<engine::SpriteAtlas> atlas;
    if (!atlas) {
        if (auto found = resources.Find(ui::layout::BuildingsAtlas, {""})) atlas = engine::SpriteAtlas::Load(*found);
    }
    return atlas.get();
}

}  // namespace

// Only the picture of the time of day is decoded, as the menu shows only that one.
std::vector<engine::PrepareStep> MainMenuPreparation(const SceneContext& context) {
    const engine::Resources* resources = context.resources;
    return {[resources] {
                const std::string_view name =
                    MenuAmbience::IsNight() ? ui::Kit::NightBackground : ui::Kit::DayBackground;
                if (auto found = resources->Find(name, {""})) engine::TextureCache::Get(*found);
            },
            [resources] { (void)Buildings(*resources); }};
}

void BuildMainMenuScene(engine::Scene& scene, const SceneContext& context) {
    const ui::Theme& theme = *context.theme;
    engine::Node& canvas = ui::layout::ScreenCanvas(scene, "MenuCanvas");
    // Ink shows only in the instant before the picture is decoded.
    ui::layout::Plain(ui::layout::Fill(canvas, "Ground"), Palette::Ink);

    auto& background = engine::AddRectChild(canvas, "Background");
    auto& fit = background.node().AddComponent<CoverFit>();
    fit.aspect = BACKGROUND_ASPECT;
    fit.focus = BACKGROUND_FOCUS;
    auto& picture = background.node().AddComponent<engine::Image>();
    picture.SetRaycastTarget(false);
    auto colour = engine::Material::Create(engine::BuiltinShader::SpriteHsbc, "menu background");
    picture.SetMaterial(colour);

    ui::MainMenuCommunicationProxy& listener = ui::layout::MenuListener(canvas);
    ui::layout::MenuArt art;
    art.buildings = Buildings(*context.resources);
    art.logo = context.LoadingSprite(ui::Kit::Logo);
    art.background = colour;
    art.resources = context.resources;
    ui::layout::MenuPages pages = ui::layout::MainMenuPages(canvas, theme, art, listener);
    // The game scene lives above the interface floor; the menu asks it through this.
    ui::MenuController::lastGameWon = [] { return gameplay::GamePlayCommunicationProxy::wonLastGame; };

    auto& pill = ui::layout::Box(pages.title, "Version", BOTTOM_RIGHT, BOTTOM_RIGHT, VERSION_PILL_SIZE,
                                 {-Metrics::ScreenMargin, Metrics::ScreenMargin});
    ui::layout::Sliced(pill, theme.Sprite(ui::Kit::PillDark));
    auto& versionText = ui::layout::Text(ui::layout::Fill(pill.node(), "Text", VERSION_TEXT_INSET), theme,
                                         Metrics::SmallText, Palette::TextOnColour);

    auto& ambience = canvas.AddComponent<MenuAmbience>();
    ambience.background = picture;
    ambience.version = versionText;
    ambience.dayPicture = std::string(ui::Kit::DayBackground);
    ambience.nightPicture = std::string(ui::Kit::NightBackground);
}

}  // namespace app
