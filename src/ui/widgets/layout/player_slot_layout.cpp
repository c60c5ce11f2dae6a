// Player slots and the friend toast. A slot's picture sits in a rounded frame tinted in the action colour
// (grey once the slot is cleared), with the country flag at the frame's corner and the name on a plate; a
// gold ring round the frame pulses while the slot's tab state is 1. The toast is a strip slot on a dark pill
// with a green "online" dot; it slides in from the left, waits and slides back out.
#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/layout/widgets_layout.h"

namespace ui::layout {

namespace {

using Shape = PlayerSlotShape;

// The frame's face stands on a lip at its bottom; the picture covers the face less a rim. The strip's frame
// is drawn at half the sprite's border size.
constexpr float FRAME_RIM = 8;
constexpr float FRAME_LIP = 8;
constexpr float STRIP_FRAME_SCALE = 0.5f;
constexpr float HIGHLIGHT_OVERHANG = 8;

// Tile: the frame over the name plate.
constexpr float TILE_FRAME = 184;
constexpr float TILE_PLATE_HEIGHT = Metrics::PillHeight;
constexpr glm::vec2 TILE_FLAG_SIZE{64, 48};
constexpr glm::vec2 TILE_FLAG_INSET{-6, 16};
constexpr float TILE_NAME_INSET = 14;
constexpr float TILE_TIMER_SIZE = 64;

// Strip: frame, flag and name in a row on a pill.
constexpr float STRIP_INSET = 5;
constexpr glm::vec2 STRIP_FLAG_SIZE{40, 30};
constexpr float STRIP_GAP = 12;
constexpr float STRIP_TIMER_SIZE = 48;

// The highlight's breathing while the tab state is 1.
constexpr float HIGHLIGHT_PERIOD = 1.2f;
constexpr float HIGHLIGHT_SWELL = 1.05f;
constexpr std::string_view HIGHLIGHT_PATH = "Highlight";

// The toast.
constexpr glm::vec2 TOAST_SIZE{470, PlayerStripHeight};
constexpr float TOAST_ONLINE_DOT = 22;
constexpr float TOAST_SLIDE = 640;  // from the left, far enough to start out of its area
constexpr float TOAST_IN = 0.35f;
constexpr float TOAST_OUT_START = 3.2f;
constexpr float TOAST_LENGTH = 3.55f;
constexpr std::string_view TOAST_BODY = "Body";

std::shared_ptr<const engine::AnimatorController> TabController() {
    static const auto controller = [] {
        auto idle = std::make_shared<engine::AnimationClip>("Idle", 0.0f);
        idle->Active(HIGHLIGHT_PATH).Key(0, false);
        auto highlighted = std::make_shared<engine::AnimationClip>("Highlighted", HIGHLIGHT_PERIOD, true);
        highlighted->Active(HIGHLIGHT_PATH).Key(0, true);
        highlighted->Scale(HIGHLIGHT_PATH)
            .Key(0, glm::vec3(1), engine::Interp::EaseInOut)
            .Key(HIGHLIGHT_PERIOD / 2, glm::vec3(HIGHLIGHT_SWELL, HIGHLIGHT_SWELL, 1), engine::Interp::EaseInOut)
            .Key(HIGHLIGHT_PERIOD, glm::vec3(1));
        auto made = std::make_shared<engine::AnimatorController>();
        made->State("Idle", idle).State("Highlighted", highlighted).Int(UIPlayerSlot::TAB_STATE, 0);
        made->Transition(engine::AnimatorController::kAnyState, "Highlighted").When(UIPlayerSlot::TAB_STATE, 1);
        made->Transition(engine::AnimatorController::kAnyState, "Idle").WhenNot(UIPlayerSlot::TAB_STATE, 1);
        return made;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ToastController() {
    static const auto controller = [] {
        auto clip = std::make_shared<engine::AnimationClip>("Toast", TOAST_LENGTH);
        clip->Position(TOAST_BODY)
            .Key(0, {-TOAST_SLIDE, 0, 0}, engine::Interp::EaseOut)
            .Key(TOAST_IN, {0, 0, 0})
            .Key(TOAST_OUT_START, {0, 0, 0}, engine::Interp::EaseIn)
            .Key(TOAST_LENGTH, {-TOAST_SLIDE, 0, 0});
        clip->Event(TOAST_LENGTH, std::string(FriendOnlineNotification::COMPLETE_EVENT));
        auto made = std::make_shared<engine::AnimatorController>();
        made->State("Toast", clip);
        return made;
    }();
    return controller;
}

// The player's picture inside a frame's face; the slot sets its sprite.
engine::Image& AvatarPicture(engine::Node& frame, float scale) {
    const float rim = FRAME_RIM * scale, lip = FRAME_LIP * scale;
    engine::RectTransform& area = engine::AddRectChild(frame, "Picture");
    area.Stretch();
    area.SetSizeDelta({-2 * rim, -2 * rim - lip});
    area.SetAnchoredPosition({0, lip / 2});
    auto& image = area.node().AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    return image;
}

// The country flag, hidden until the slot knows the country.
engine::Image& Flag(engine::Node& parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size, glm::vec2 offset) {
    auto& image = Picture(Box(parent, "Flag", anchor, pivot, size, offset), nullptr);
    image.SetColor(engine::Color::White());
    image.SetEnabled(false);
    return image;
}

// A gold disc with the seconds of a countdown, hidden until shown.
void Timer(UIPlayerSlot& slot, engine::Node& parent, const Theme& theme, glm::vec2 anchor, float size,
           glm::vec2 offset) {
    engine::RectTransform& box = Box(parent, "Timer", anchor, CENTRE, {size, size}, offset);
    Tinted(box, theme.Sprite(Kit::Dot), Palette::Gold);
    slot.timerText = Text(Fill(box.node(), "Seconds", size / 8), theme, size / 2, Palette::Ink);
    box.node().SetActive(false);
    slot.timer = box.node();
}

void Tile(UIPlayerSlot& slot, engine::Node& root, const Theme& theme) {
    const engine::Sprite* frameSprite = theme.Sprite(Kit::AvatarFrame);
    engine::RectTransform& highlight = Box(root, std::string(HIGHLIGHT_PATH), TOP, TOP,
                                           glm::vec2(TILE_FRAME + 2 * HIGHLIGHT_OVERHANG), {0, HIGHLIGHT_OVERHANG});
    Sliced(highlight, frameSprite, Palette::Gold);
    highlight.node().SetActive(false);

    engine::RectTransform& frame = Box(root, "Frame", TOP, TOP, glm::vec2(TILE_FRAME));
    slot.imageFillColour = Sliced(frame, frameSprite, Palette::Action);
    slot.picture = AvatarPicture(frame.node(), 1);
    slot.flag = Flag(frame.node(), BOTTOM_RIGHT, BOTTOM_RIGHT, TILE_FLAG_SIZE, TILE_FLAG_INSET);
    Timer(slot, frame.node(), theme, TOP_RIGHT, TILE_TIMER_SIZE, {-TILE_TIMER_SIZE / 4, -TILE_TIMER_SIZE / 4});

    engine::RectTransform& plate = Box(root, "NamePlate", BOTTOM, BOTTOM, {PlayerTileSize.x, TILE_PLATE_HEIGHT});
    slot.nicknameFillColour = Sliced(plate, theme.Sprite(Kit::PillLight));
    slot.nickname = Text(Fill(plate.node(), "Nickname", TILE_NAME_INSET), theme, Metrics::SmallText, Palette::Ink);
}

void Strip(UIPlayerSlot& slot, engine::Node& root, const Theme& theme) {
    slot.nicknameFillColour = Sliced(Fill(root, "Plate"), theme.Sprite(Kit::PillDark));
    const float frameSize = PlayerStripHeight - 2 * STRIP_INSET;
    const engine::Sprite* frameSprite = theme.Sprite(Kit::AvatarFrame);

    engine::RectTransform& highlight = Box(root, std::string(HIGHLIGHT_PATH), LEFT, CENTRE,
                                           glm::vec2(frameSize + HIGHLIGHT_OVERHANG), {STRIP_INSET + frameSize / 2, 0});
    Sliced(highlight, frameSprite, Palette::Gold).SetBorderScale(STRIP_FRAME_SCALE);
    highlight.node().SetActive(false);

    engine::RectTransform& frame = Box(root, "Frame", LEFT, LEFT, glm::vec2(frameSize), {STRIP_INSET, 0});
    slot.imageFillColour = Sliced(frame, frameSprite, Palette::Action);
    slot.imageFillColour->SetBorderScale(STRIP_FRAME_SCALE);
    slot.picture = AvatarPicture(frame.node(), STRIP_FRAME_SCALE);

    const float flagLeft = STRIP_INSET + frameSize + STRIP_GAP;
    slot.flag = Flag(root, LEFT, LEFT, STRIP_FLAG_SIZE, {flagLeft, 0});

    const float nameLeft = flagLeft + STRIP_FLAG_SIZE.x + STRIP_GAP;
    engine::RectTransform& name = engine::AddRectChild(root, "Nickname");
    name.SetAnchors({0, 0}, {1, 1});
    name.SetPivot({0, 0.5f});
    name.SetSizeDelta({-nameLeft - PlayerStripHeight / 2, -2 * STRIP_INSET});
    name.SetAnchoredPosition({nameLeft, 0});
    auto& label = Text(name, theme, Metrics::SmallText, Palette::TextOnColour);
    label.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    slot.nickname = label;

    Timer(slot, root, theme, RIGHT, STRIP_TIMER_SIZE, {-PlayerStripHeight / 2, 0});
}

}  // namespace

UIPlayerSlot& PlayerSlot(engine::RectTransform& box, const Theme& theme, PlayerSlotShape shape) {
    engine::Node& root = box.node();
    auto& slot = root.AddComponent<UIPlayerSlot>();
    if (const engine::Sprite* avatar = theme.Sprite(Kit::AvatarDefault)) slot.defaultPicture = *avatar;
    if (shape == Shape::Tile) {
        Tile(slot, root, theme);
    } else {
        Strip(slot, root, theme);
    }
    slot.tapsAnimator = root.AddComponent<engine::Animator>(TabController());
    slot.forceRefresh();
    return slot;
}

FriendOnlineNotification& FriendToast(engine::Node& parent, const Theme& theme) {
    engine::RectTransform& root = Box(parent, "FriendOnline", CENTRE, CENTRE, TOAST_SIZE);
    root.node().AddComponent<engine::Animator>(ToastController());
    auto& toast = root.node().AddComponent<FriendOnlineNotification>();

    // Placed by the animation from its first frame on.
    engine::RectTransform& body = Fill(root.node(), std::string(TOAST_BODY));
    auto& slot = PlayerSlot(Fill(body.node(), "Slot"), theme, PlayerSlotShape::Strip);
    slot.imageFillColour->SetColor(Palette::Go);
    toast.slot = slot;

    engine::RectTransform& online =
        Box(body.node(), "Online", RIGHT, CENTRE, glm::vec2(TOAST_ONLINE_DOT), {-PlayerStripHeight / 2, 0});
    Tinted(online, theme.Sprite(Kit::Dot), Palette::Go);
    return toast;
}

}  // namespace ui::layout
