// The connection-quality sign: four rising bars, faint when unlit; each latency level lights some of them in
// its colour, and the disconnected state adds a red badge with a cross. A keep-alive pulses the bars.
#include <array>
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/layout/widgets_layout.h"

namespace ui::layout {

namespace {

constexpr std::size_t BAR_COUNT = 4;
constexpr glm::vec2 SIGN_SIZE{62, 52};
constexpr float BAR_WIDTH = 12;
constexpr std::array<float, BAR_COUNT> BAR_HEIGHTS = {17, 28, 40, 52};
// The bar sprite's width with its clear margin: drawn at this scale, its round ends just meet across the bar.
constexpr float BAR_SPRITE_WIDTH = 28;
constexpr float BAR_BORDER_SCALE = BAR_WIDTH / BAR_SPRITE_WIDTH;
constexpr engine::Color UNLIT{1, 1, 1, 0.28f};

struct Level {
    const char* name;
    std::size_t lit;
    engine::Color colour;
};
// In the order of ConnectionStatus::Latency.
constexpr std::array<Level, ConnectionStatus::LATENCY_LEVELS> LEVELS = {{
    {"Excellent", 4, Palette::Go},
    {"Good", 3, Palette::Go},
    {"Okish", 2, Palette::Gold},
    {"Low", 1, Palette::Gold},
    {"Bad", 1, Palette::Seats[2]},
}};

constexpr float BADGE_SIZE = 30;
constexpr float BADGE_ICON = 18;
constexpr glm::vec2 BADGE_OFFSET{8, -8};

// The pulse of a keep-alive: the bars swell and settle.
constexpr float PULSE_LENGTH = 0.4f;
constexpr float PULSE_PEAK_TIME = 0.12f;
constexpr float PULSE_PEAK_SCALE = 1.2f;
constexpr std::string_view SIGN_PATH = "Button/Sign";

std::shared_ptr<const engine::AnimatorController> PulseController() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Pulse", PULSE_LENGTH);
        clip->Scale(SIGN_PATH)
            .Key(0, glm::vec3(1))
            .Key(PULSE_PEAK_TIME, glm::vec3(PULSE_PEAK_SCALE, PULSE_PEAK_SCALE, 1), engine::Interp::EaseInOut)
            .Key(PULSE_LENGTH, glm::vec3(1));
        auto made = std::make_shared<engine::AnimatorController>();
        made->State("Pulse", clip);
        return made;
    }();
    return controller;
}

// `count` bars from the left, each `colour`, in a group of their own.
engine::Node& Bars(engine::Node& parent, std::string name, const Theme& theme, std::size_t count,
                   const engine::Color& colour) {
    engine::RectTransform& group = Fill(parent, std::move(name));
    const float gap = (SIGN_SIZE.x - BAR_WIDTH * BAR_COUNT) / (BAR_COUNT - 1);
    for (std::size_t bar = 0; bar < count; ++bar) {
        engine::RectTransform& box =
            Box(group.node(), "Bar" + std::to_string(bar + 1), BOTTOM_LEFT, BOTTOM_LEFT, {BAR_WIDTH, BAR_HEIGHTS[bar]},
                {static_cast<float>(bar) * (BAR_WIDTH + gap), 0});
        Sliced(box, theme.Sprite(Kit::SignalBar), colour).SetBorderScale(BAR_BORDER_SCALE);
    }
    return group.node();
}

}  // namespace

ConnectionStatus& ConnectionStatusSign(engine::RectTransform& box, const Theme& theme) {
    engine::Node& root = box.node();
    auto& status = root.AddComponent<ConnectionStatus>();
    status.pulse = root.AddComponent<engine::Animator>(PulseController());

    // The tap area: clear, but it takes the touch.
    engine::RectTransform& area = Fill(root, "Button");
    auto& hit = area.node().AddComponent<engine::Image>();
    hit.SetColor(engine::Color::Clear());
    auto& button = area.node().AddComponent<UIOptionButton>();
    button.img = hit;
    button.onClick.Connect([&status] { status.ButtonClick(); }, status);
    status.button = button;

    engine::RectTransform& sign = Box(area.node(), "Sign", CENTRE, CENTRE, SIGN_SIZE);
    Bars(sign.node(), "Track", theme, BAR_COUNT, UNLIT);
    std::array<engine::Handle<engine::Node>*, ConnectionStatus::LATENCY_LEVELS> pictures = {
        &status.latencyExcellent, &status.latencyGood, &status.latencyOkish, &status.latencyLow, &status.latencyBad};
    for (std::size_t level = 0; level < LEVELS.size(); ++level) {
        engine::Node& picture = Bars(sign.node(), LEVELS[level].name, theme, LEVELS[level].lit, LEVELS[level].colour);
        picture.SetActive(false);
        *pictures[level] = picture;
    }

    engine::RectTransform& badge =
        Box(sign.node(), "Disconnected", BOTTOM_RIGHT, CENTRE, {BADGE_SIZE, BADGE_SIZE}, BADGE_OFFSET);
    Tinted(badge, theme.Sprite(Kit::Dot), Palette::Seats[2]);
    IconText(Fill(badge.node(), "Cross"), theme, Icon::Close, BADGE_ICON, Palette::TextOnColour);
    badge.node().SetActive(false);
    status.latencyDisconnected = badge.node();
    return status;
}

}  // namespace ui::layout
