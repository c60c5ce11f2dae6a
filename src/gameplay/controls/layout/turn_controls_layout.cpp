#include "gameplay/controls/layout/turn_controls_layout.h"

#include <string>

#include "gameplay/controls/button_flash.h"
#include "gameplay/controls/layout/letter_bubbles_layout.h"
#include "gameplay/controls/layout/turn_controls_fit.h"
#include "gameplay/layout/hud_parts.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay::layout {

namespace {

using engine::Color;
using ui::Metrics;
using ui::Palette;
using Place = TurnControlsFit::Place;

// The piece button's drawing: white, tinted in the seat's colour.
constexpr std::string_view PIECE_BUTTON = "piece_button";
constexpr std::string_view PIECE_BUTTON_PRESSED = "piece_button_pressed";

constexpr glm::vec2 BOTTOM{0.5f, 0};
constexpr glm::vec2 BOTTOM_RIGHT{1, 0};
using ui::layout::CENTRE;

// The piece buttons: their size (lip included), the gap between them, and how far the face's middle sits
// above the box's (the lip takes the bottom).
constexpr glm::vec2 BADGE{124, 140};
constexpr float BADGE_GAP = 14;
constexpr float FACE_LIFT = 6;
constexpr float LETTER_TEXT = 76;
constexpr float GLOW_SPREAD = 14;  // the power-up halo round a button
constexpr float FRAME_SPREAD = 7;  // the blinking rim
constexpr glm::vec2 RISE_FROM{0, -70};
// Portrait: the row's middle sits right of the screen's, clear of the chat and microphone holders.
constexpr float ROW_SHIFT = 36;

// The power-up button and the abort button in its place.
constexpr glm::vec2 POWER_BUTTON{168, 150};
constexpr float POWER_ICON_TEXT = 84;
constexpr float POWER_GLOW_SPREAD = 10;
constexpr glm::vec2 ABORT_BUTTON{136, 148};
constexpr float ABORT_ICON_TEXT = 60;
constexpr float GAP_TO_POWER = 24;

// A landscape canvas keeps the reference's height, so its units come out smaller on screen: the controls grow
// there, in the room beside the board.
constexpr float LANDSCAPE_SCALE = 1.25f;

constexpr float BOTTOM_MARGIN = Metrics::ScreenMargin;
constexpr float SIDE_MARGIN = Metrics::ScreenMargin;

constexpr Color HALO = Palette::PowerUp;
constexpr Color RIM = Color::White();

// The box's slot for local piece `index`: A (index 3) first from the left, then B, C, D.
int SlotOf(int index) { return 3 - index; }

Place PortraitBadge(int slot) {
    const float step = BADGE.x + BADGE_GAP;
    return {BOTTOM, BOTTOM, {ROW_SHIFT + (static_cast<float>(slot) - 1.5f) * step, BOTTOM_MARGIN}};
}

// Two by two, A B over C D, left of the power-up button.
Place LandscapeBadge(int slot) {
    const float s = LANDSCAPE_SCALE;
    const float right = -(SIDE_MARGIN + POWER_BUTTON.x * s + GAP_TO_POWER);
    const int column = slot % 2, row = slot / 2;
    return {BOTTOM_RIGHT,
            BOTTOM_RIGHT,
            {right - static_cast<float>(1 - column) * (BADGE.x + BADGE_GAP) * s,
             BOTTOM_MARGIN + static_cast<float>(1 - row) * (BADGE.y + BADGE_GAP) * s},
            s};
}

Place PowerPlace(float scale) { return {BOTTOM_RIGHT, BOTTOM_RIGHT, {-SIDE_MARGIN, BOTTOM_MARGIN}, scale}; }

// The abort button stands in the middle of the power-up button's place.
Place AbortPlace(float scale) {
    return {BOTTOM_RIGHT,
            BOTTOM_RIGHT,
            {-SIDE_MARGIN - (POWER_BUTTON.x - ABORT_BUTTON.x) * scale / 2,
             BOTTOM_MARGIN + (POWER_BUTTON.y - ABORT_BUTTON.y) * scale / 2},
            scale};
}

// A sliced kit sprite tinted `tint`; nothing is drawn when the sprite is missing.
engine::Image& TintedSlice(engine::RectTransform& box, const engine::Sprite* sprite, const Color& tint) {
    engine::Image& image = Sliced(box, sprite);
    if (sprite) image.SetColor(tint);
    return image;
}

ui::UIOptionButton& Pressable(engine::Image& face, const engine::Sprite* up, const engine::Sprite* down) {
    face.SetRaycastTarget(true);
    auto& button = face.node().AddComponent<ui::UIOptionButton>();
    button.img = face;
    if (up) button.imageUP = *up;
    if (down) button.imageDown = *down;
    return button;
}

BadgeLetter& BuildBadge(engine::Node& root, const ui::Theme& theme, int index, CurrentTurnUIControl& controls) {
    const engine::Sprite* sprite = theme.Sprite(PIECE_BUTTON);
    auto& slot = Box(root, "PieceButton" + std::string(1, static_cast<char>('D' - index)), BOTTOM, BOTTOM, BADGE);
    auto& badge = slot.node().AddComponent<BadgeLetter>();
    auto& body = Fill(slot.node(), "Body");

    auto& glow = Fill(body.node(), "Glow", -GLOW_SPREAD);
    TintedSlice(glow, sprite, HALO);
    glow.node().SetActive(false);
    auto& frame = Fill(body.node(), "Frame", -FRAME_SPREAD);
    TintedSlice(frame, sprite, RIM);
    frame.node().SetActive(false);

    auto& faceBox = Fill(body.node(), TurnControlsNames::FACE);
    engine::Image& face = Sliced(faceBox, sprite);
    ui::UIOptionButton& button = Pressable(face, sprite, theme.Sprite(PIECE_BUTTON_PRESSED));
    auto& letterBox = Box(faceBox.node(), "Letter", CENTRE, CENTRE, {BADGE.x, BADGE.y - 2 * FACE_LIFT}, {0, FACE_LIFT});
    engine::Label& letter = Text(letterBox, theme, LETTER_TEXT, Palette::Ink);

    badge.letter = letter;
    badge.button = button;
    badge.frame = frame.node();
    badge.glow = glow.node();
    badge.face = face;
    badge.body = body.node();
    for (std::size_t seat = 0; seat < badge.seatColours.size(); ++seat) badge.seatColours[seat] = Palette::Seats[seat];
    badge.hiddenOffset = RISE_FROM;
    badge.controls = controls;
    badge.index = index;
    button.onClick.Connect([&badge] { badge.OnTap(); }, badge);
    slot.node().SetActive(false);
    return badge;
}

}  // namespace

BuiltTurnControls BuildTurnControls(engine::Node& canvas, const ui::Theme& theme, GamePlayAssetsManager& registry,
                                    CurrentTurnUIControl& controls) {
    BuiltTurnControls built;
    // The bubbles over the board first, so that the bottom bar is drawn over them.
    BuildLetterBubbles(canvas, theme, registry);
    auto& root = Fill(canvas, TurnControlsNames::ROOT);
    built.root = &root.node();
    auto& fit = root.node().AddComponent<TurnControlsFit>();

    for (int index = 0; index < 4; ++index) {
        BadgeLetter& badge = BuildBadge(root.node(), theme, index, controls);
        built.badges[static_cast<std::size_t>(index)] = &badge;
        registry.letterBadges[static_cast<std::size_t>(index)] = badge;
        fit.parts.push_back({badge.node(), PortraitBadge(SlotOf(index)), LandscapeBadge(SlotOf(index))});
    }

    // The power-up button: its gold rim blinks while it waits to be used.
    auto& power = Box(root.node(), TurnControlsNames::USE_POWER_UPS, BOTTOM_RIGHT, BOTTOM_RIGHT, POWER_BUTTON);
    auto& powerGlow = Fill(power.node(), "Glow", -POWER_GLOW_SPREAD);
    Sliced(powerGlow, theme.Sprite(ui::Kit::Button(ui::ButtonColor::Gold)));
    powerGlow.node().SetActive(false);
    auto& powerFace = Fill(power.node(), TurnControlsNames::FACE);
    ui::UIOptionButton& use = Pressable(Sliced(powerFace, theme.Sprite(ui::Kit::Button(ui::ButtonColor::PowerUp))),
                                        theme.Sprite(ui::Kit::Button(ui::ButtonColor::PowerUp)),
                                        theme.Sprite(ui::Kit::Button(ui::ButtonColor::PowerUp, true)));
    auto& icon = Box(powerFace.node(), "Icon", CENTRE, CENTRE, POWER_BUTTON, {0, Metrics::ButtonLip / 2});
    IconLabel(icon, theme, ui::Icon::PowerUp, POWER_ICON_TEXT, Palette::TextOnColour);
    power.node().AddComponent<ButtonFlash>().glow = powerGlow.node();
    GamePlayAssetsManager* owner = &registry;
    use.onClick.Connect([owner] { owner->ShowPowerupOptions(); }, registry);
    power.node().SetActive(false);
    built.usePowerUps = &power.node();
    registry.UsePowerUpsButton = power.node();
    fit.parts.push_back({power.node(), PowerPlace(1), PowerPlace(LANDSCAPE_SCALE)});

    // The abort button, a round dark button with a cross.
    auto& abort = Box(root.node(), TurnControlsNames::ABORT_POWER_UPS, BOTTOM_RIGHT, BOTTOM_RIGHT, ABORT_BUTTON);
    auto& abortFace = Fill(abort.node(), TurnControlsNames::FACE);
    const engine::Sprite* round = theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Dark));
    engine::Image& abortImage = Picture(abortFace, round);
    ui::UIOptionButton& cancel = Pressable(abortImage, round, round);
    auto& cross = Box(abortFace.node(), "Icon", CENTRE, CENTRE, ABORT_BUTTON, {0, Metrics::IconButtonLip / 2});
    IconLabel(cross, theme, ui::Icon::Close, ABORT_ICON_TEXT, Palette::TextOnColour);
    cancel.onClick.Connect([&controls] { controls.AbortUsingPowerUp(); }, controls);
    abort.node().SetActive(false);
    built.abortPowerUps = &abort.node();
    registry.AbortPowerUpsButton = abort.node();
    fit.parts.push_back({abort.node(), AbortPlace(1), AbortPlace(LANDSCAPE_SCALE)});

    fit.Fit();
    return built;
}

}  // namespace gameplay::layout
