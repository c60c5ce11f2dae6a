// The loading scene: the start-up component first, the sound manager, the connection owner and the dialog
// queue (which keep themselves across loads), and the loading screen: the game's title over the ink ground, the
// progress text and a rounded bar under it.
#include "app/scenes/scene_list.h"
#include "core/ads/ads_manager.h"
#include "core/services/platform_services.h"
#include "core/sound/sound_manager.h"
#include "core/startup/initialize_app.h"
#include "core/startup/loading.h"
#include "engine/ui/event_system.h"
#include "net/client/app_connection.h"
#include "platform/sample_videos.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/layout/sample_video_layout.h"

namespace app {

namespace {

using ui::Metrics;
using ui::Palette;

constexpr glm::vec2 LOGO_SIZE{880, 440};
constexpr float GLOW_OVERHANG = 180;
constexpr engine::Color GLOW{Palette::InkRaised.r, Palette::InkRaised.g, Palette::InkRaised.b, 0.45f};
constexpr float LOGO_RISE = 220;  // above the centre
constexpr glm::vec2 BAR_SIZE{720, Metrics::ProgressHeight};
constexpr float BAR_HEIGHT_ABOVE_BOTTOM = 460;
constexpr glm::vec2 STATUS_SIZE{900, 64};
constexpr glm::vec2 BOTTOM_CENTRE{0.5f, 0};
using ui::layout::CENTRE;

}  // namespace

void BuildLoadingScene(engine::Scene& scene, const SceneContext& context) {
    const ui::Theme& theme = *context.theme;
    // Wakes first, so the registry exists before anything else asks for it.
    scene.CreateRoot("Start").AddComponent<core::InitializeApp>();
    scene.CreateRoot(std::string(core::SoundManager::OBJECT_NAME)).AddComponent<core::SoundManager>();
    // The connection owner keeps itself across loads and sends the start-up request at once.
    scene.CreateRoot("--CONNECTION--").AddComponent<net::AppConnection>();
    // Every dialog of the run, on a canvas of its own drawn over the scenes'. The pointer's event system rides on
    // the same root, which never goes away.
    engine::Node& popups = ui::layout::ScreenCanvas(scene, "--POPUPS--");
    ui::BuildPopups(popups, theme);
    popups.AddComponent<engine::EventSystem>();
    // The rewarded videos keep themselves across loads; on this desktop their sample plays on a canvas of its
    // own over the dialogs.
    engine::Node& videos = ui::layout::ScreenCanvas(scene, "--VIDEOS--");
    ui::SampleVideoView& sample = ui::layout::BuildSampleVideo(videos, theme);
    if (auto* desktop = dynamic_cast<platform::SampleVideos*>(core::PlatformServices::Current().videos.get()))
        desktop->SetScreen(std::make_shared<ui::SampleVideoScreen>(sample));
    videos.AddComponent<core::AdsManager>();

    engine::Node& canvas = ui::layout::ScreenCanvas(scene, "LoadingCanvas");
    ui::layout::Plain(ui::layout::Fill(canvas, "Background"), Palette::Ink);
    // A soft pool of light over most of the screen, darker at the corners: the kit's dot, stretched past the
    // edges until its rim blurs, whatever the screen's shape.
    auto& glow = ui::layout::Fill(canvas, "Glow", -GLOW_OVERHANG);
    auto& light = glow.node().AddComponent<engine::Image>();
    light.SetSprite(theme.Sprite(ui::Kit::Dot));
    light.SetColor(GLOW);
    light.SetRaycastTarget(false);

    ui::layout::Picture(ui::layout::Box(canvas, "Logo", CENTRE, CENTRE, LOGO_SIZE, {0, LOGO_RISE}),
                        context.LoadingSprite(ui::Kit::Logo));

    auto& bar = ui::layout::Box(canvas, "ProgressBar", BOTTOM_CENTRE, CENTRE, BAR_SIZE, {0, BAR_HEIGHT_ABOVE_BOTTOM});
    ui::layout::Sliced(bar, context.LoadingSprite(ui::Kit::ProgressTrack));
    auto& fill = ui::layout::Fill(bar.node(), "Fill", Metrics::ProgressFillInset);
    fill.SetAnchorMax({0, 1});
    ui::layout::Sliced(fill, context.LoadingSprite(ui::Kit::ProgressFill));

    const float statusHeight = BAR_HEIGHT_ABOVE_BOTTOM + BAR_SIZE.y / 2 + Metrics::Gap + STATUS_SIZE.y / 2;
    auto& status = ui::layout::Box(canvas, "Status", BOTTOM_CENTRE, CENTRE, STATUS_SIZE, {0, statusHeight});
    auto& statusText = ui::layout::Text(status, theme, Metrics::BodyText, Palette::TextOnColour);

    auto& loading = canvas.AddComponent<core::Loading>();
    loading.statusText = statusText;
    loading.progressFill = fill;
}

}  // namespace app
