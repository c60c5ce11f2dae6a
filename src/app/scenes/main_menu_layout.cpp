// The main menu as far as it goes for now: the city behind everything, cut to cover any screen, the version on
// a pill in the bottom-right corner, the menu's package listener and the "Offline" button, which opens the
// offline set-up. The rest of the menus are built over it by later steps.
#include "app/scenes/cover_fit.h"
#include "app/scenes/layout_parts.h"
#include "app/scenes/menu_ambience.h"
#include "app/scenes/scene_list.h"
#include "engine/render/texture.h"
#include "ui/menu/layout/menu_layout.h"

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

}  // namespace

// Only the picture of the time of day is decoded, as the menu shows only that one.
std::vector<engine::PrepareStep> MainMenuPreparation(const SceneContext& context) {
    const engine::Resources* resources = context.resources;
    return {[resources] {
        const std::string_view name = MenuAmbience::IsNight() ? ui::Kit::NightBackground : ui::Kit::DayBackground;
        if (auto found = resources->Find(name, {""})) engine::TextureCache::Get(*found);
    }};
}

void BuildMainMenuScene(engine::Scene& scene, const SceneContext& context) {
    const ui::Theme& theme = *context.theme;
    engine::Node& canvas = layout::ScreenCanvas(scene, "MenuCanvas");
    // Ink shows only in the instant before the picture is decoded.
    layout::Plain(layout::Fill(canvas, "Ground"), Palette::Ink);

    auto& background = engine::AddRectChild(canvas, "Background");
    auto& fit = background.node().AddComponent<CoverFit>();
    fit.aspect = BACKGROUND_ASPECT;
    fit.focus = BACKGROUND_FOCUS;
    auto& picture = background.node().AddComponent<engine::Image>();
    picture.SetRaycastTarget(false);

    auto& pill = layout::Box(canvas, "Version", BOTTOM_RIGHT, BOTTOM_RIGHT, VERSION_PILL_SIZE,
                             {-Metrics::ScreenMargin, Metrics::ScreenMargin});
    layout::Sliced(pill, theme.Sprite(ui::Kit::PillDark));
    auto& versionText = layout::Text(layout::Fill(pill.node(), "Text", VERSION_TEXT_INSET), theme, Metrics::SmallText,
                                     Palette::TextOnColour);

    auto& ambience = canvas.AddComponent<MenuAmbience>();
    ambience.background = picture;
    ambience.version = versionText;
    ambience.dayPicture = std::string(ui::Kit::DayBackground);
    ambience.nightPicture = std::string(ui::Kit::NightBackground);

    ui::MainMenuCommunicationProxy& listener = ui::layout::MenuListener(canvas);
    ui::layout::OfflineButton(canvas, theme, listener);
}

}  // namespace app
