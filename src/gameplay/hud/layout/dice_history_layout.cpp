/*
 * Builds the roll statistics strip and the button that opens it. A fixed holder marks where the
 * strip is seen, and the panel inside it slides between that place and one above the screen. The
 * panel node carries both the DiceHistory and its Animator; below it are six rows with a
 * DieHistory each and the streak label, all wired into the history's handles. The button only
 * calls ToggleOnOff, and the controller made here turns the resulting state into movement.
 */
#include "gameplay/hud/layout/dice_history_layout.h"

#include <fmt/format.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "gameplay/layout/hud_parts.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay::layout {

namespace {

using ui::Metrics;
using ui::Palette;

constexpr std::string_view LOG_SOURCE = "DiceHistory";

// The strip and its six columns, in canvas units: a column is a face over its count and its share, so the
// strip fits between the top bar and the seats' cards instead of lying over a card.
constexpr float PADDING = 10;
constexpr float COLUMN_WIDTH = 136;
constexpr float COLUMN_GAP = 8;
constexpr float ICON_SIZE = 50;
constexpr float COUNT_HEIGHT = 38;
constexpr float SHARE_HEIGHT = 38;
constexpr float COLUMN_HEIGHT = ICON_SIZE + COUNT_HEIGHT + SHARE_HEIGHT;
// Six columns and five gaps: 20 + 6 * 136 + 5 * 8 = 876 units.
constexpr float PANEL_WIDTH = 2 * PADDING + DiceHistory::FACES * COLUMN_WIDTH + (DiceHistory::FACES - 1) * COLUMN_GAP;
// The column is 50 + 38 + 38 = 126 high, so the strip is 146.
constexpr float PANEL_HEIGHT = 2 * PADDING + COLUMN_HEIGHT;
constexpr float SHARE_TEXT = 34;
constexpr float STREAK_TEXT = 36;
// The slides, seconds; the hidden strip waits this far above the screen's top edge.
constexpr float SLIDE_IN_TIME = 0.28f;
constexpr float SLIDE_OUT_TIME = 0.22f;
constexpr float OFF_SCREEN = 60;

const glm::vec2 TOP_MIDDLE{0.5f, 1};
const glm::vec2 BOTTOM_MIDDLE{0.5f, 0};

// Made anew for each strip, since its keys hold that strip's own positions. Two still states hold
// the ends and two clips move between them, driven by the one bool the history sets.
std::shared_ptr<const engine::AnimatorController> SlideController(glm::vec2 shown, glm::vec2 hidden) {
    using engine::AnimationClip;
    const glm::vec3 in{shown, 0}, out{hidden, 0};
    const std::string complete(DiceHistory::ANIMATION_COMPLETE);
    // A clip of no length with one key keeps the panel at that position and sends no event.
    auto still = [](const char* name, glm::vec3 at) {
        auto clip = std::make_shared<AnimationClip>(name, 0.0f);
        clip->Position().Key(0, at);
        return clip;
    };
    auto slideIn = std::make_shared<AnimationClip>("IN", SLIDE_IN_TIME);
    slideIn->Position().Key(0, out, engine::Interp::EaseOut).Key(SLIDE_IN_TIME, in);
    // Both slides end with the same event; AnimationComplete tells them apart by the history's
    // `visible`.
    slideIn->Event(SLIDE_IN_TIME, complete);
    auto slideOut = std::make_shared<AnimationClip>("OUT", SLIDE_OUT_TIME);
    slideOut->Position().Key(0, in, engine::Interp::EaseIn).Key(SLIDE_OUT_TIME, out);
    slideOut->Event(SLIDE_OUT_TIME, complete);

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->State("Hidden", still("Hidden", out)).State("IN", slideIn).State("Shown", still("Shown", in));
    controller->State("OUT", slideOut).Bool(DiceHistory::STATE, false);
    controller->Transition("Hidden", "IN").When(DiceHistory::STATE, true);
    // An exit time of 1 moves on when the clip has played through, without waiting for the bool to
    // change.
    controller->Transition("IN", "Shown").ExitTime(1);
    // IN and OUT also lead straight to each other, so a press during a slide is answered without
    // waiting for it to end.
    controller->Transition("IN", "OUT").When(DiceHistory::STATE, false);
    controller->Transition("Shown", "OUT").When(DiceHistory::STATE, false);
    controller->Transition("OUT", "IN").When(DiceHistory::STATE, true);
    controller->Transition("OUT", "Hidden").ExitTime(1);
    return controller;
}

// Entry i is the face i + 1, so entry 0 is "die_face_1". Without the atlas all six sprites stay
// empty and an error is logged; a single face that is not found leaves only its own entry empty.
std::array<engine::Sprite, 6> FaceSprites(const engine::Resources& resources) {
    std::array<engine::Sprite, 6> sprites;
    std::shared_ptr<engine::SpriteAtlas> atlas;
    if (auto index = resources.Find(DICE_FACES_ATLAS, {""})) atlas = engine::SpriteAtlas::Load(*index);
    if (!atlas) {
        engine::Log::Error(LOG_SOURCE, "no face icons at {0}", DICE_FACES_ATLAS);
        return sprites;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i)
        if (const engine::Sprite* face = atlas->Find(fmt::format("die_face_{0}", i + 1))) sprites[i] = *face;
    return sprites;
}

// Every text starts at the body size, so a caller that wants another size sets it afterwards.
engine::Label& RowText(engine::RectTransform& box, const ui::Theme& theme, const engine::Color& color,
                       engine::HorizontalAlign align) {
    engine::Label& label = Text(box, theme, Metrics::BodyText, color);
    label.SetAlignment(align, engine::VerticalAlign::Middle);
    return label;
}

}  // namespace

DiceHistory& BuildDiceHistory(engine::Node& canvas, const ui::Theme& theme, const engine::Resources& resources,
                              float top) {
    // A holder where the strip is seen, with its pivot in the middle, so the slide is a plain offset from it.
    const glm::vec2 size{PANEL_WIDTH, PANEL_HEIGHT};
    // `top` is the distance from the canvas's top to the strip's upper edge. With 100, the
    // holder's middle is at -100 - 73 = -173.
    auto& holder = Box(canvas, "DiceHistory", TOP_MIDDLE, {0.5f, 0.5f}, size, {0, -top - PANEL_HEIGHT / 2});
    // For the same 100 the hidden offset is 306, which puts the panel's middle at 133 and its
    // lower edge 60 above the screen's top.
    const glm::vec2 shown{0, 0}, hidden{0, top + PANEL_HEIGHT + OFF_SCREEN};
    // The panel is built at the hidden place, in line with `visible` starting false and the
    // controller's bool starting false.
    auto& panel = Box(holder.node(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, size, hidden);
    // The kit's card in the dark buttons' ink: solid, so the numbers read over a busy board.
    Sliced(panel, theme.Sprite(ui::Kit::Card)).SetColor(Palette::InkRaised);
    auto& history = panel.node().AddComponent<DiceHistory>();
    history.anim = panel.node().AddComponent<engine::Animator>(SlideController(shown, hidden));

    // Columns from the left, in the order the history fills its rows: the rarest face first.
    const std::array<engine::Sprite, 6> faces = FaceSprites(resources);
    auto& rows = Fill(panel.node(), "Rows", PADDING);
    // Offsets count from the middle of the rows, so the first column is at -(876 - 20 - 136) / 2 =
    // -360. Each next one is 144 further, and the last lands at 360, which keeps the strip
    // symmetric.
    const float first = -(PANEL_WIDTH - 2 * PADDING - COLUMN_WIDTH) / 2;
    for (int i = 0; i < DiceHistory::FACES; ++i) {
        const float x = first + static_cast<float>(i) * (COLUMN_WIDTH + COLUMN_GAP);
        auto& row =
            Box(rows.node(), fmt::format("Row{0}", i), TOP_MIDDLE, TOP_MIDDLE, {COLUMN_WIDTH, COLUMN_HEIGHT}, {x, 0});
        auto& entry = row.node().AddComponent<DieHistory>();
        // Each row gets all six sprites, because its face depends on the rank and can change with
        // every record.
        entry.diceSprites = faces;
        // Until the first record, row i simply has face i; a sprite that was not loaded is passed
        // as null.
        auto& icon =
            Picture(Box(row.node(), "Icon", TOP_MIDDLE, TOP_MIDDLE, glm::vec2(ICON_SIZE)),
                    faces[static_cast<std::size_t>(i)].IsValid() ? &faces[static_cast<std::size_t>(i)] : nullptr);
        entry.dieIcon = icon;
        // The count hangs right below the icon, from 50 to 88 units down, and the share fills the
        // last 38 from the bottom, so the three parts do not overlap.
        auto& count = Box(row.node(), "Total", TOP_MIDDLE, TOP_MIDDLE, {COLUMN_WIDTH, COUNT_HEIGHT}, {0, -ICON_SIZE});
        entry.total = RowText(count, theme, Palette::TextOnColour, engine::HorizontalAlign::Center);
        entry.total->SetText("0");
        auto& share = Box(row.node(), "Percentage", BOTTOM_MIDDLE, BOTTOM_MIDDLE, {COLUMN_WIDTH, SHARE_HEIGHT});
        entry.percentage = RowText(share, theme, Palette::Gold, engine::HorizontalAlign::Center);
        entry.percentage->SetFontSize(SHARE_TEXT);
        entry.percentage->SetText(DieHistory::PercentText(0));
        // The index here is the rank ShowRecord looks up, so the order of the columns must stay
        // the order of the ranks.
        history.dice[static_cast<std::size_t>(i)] = entry;
    }

    // The streak badge: a column-sized box over the columns (placed by the history), its text by the face's
    // top right corner.
    auto& streak = Box(rows.node(), "DiceStreak", TOP_MIDDLE, TOP_MIDDLE, {COLUMN_WIDTH, COLUMN_HEIGHT});
    history.diceStreak = RowText(streak, theme, Palette::Go, engine::HorizontalAlign::Right);
    // RowText centres text vertically, so the alignment is set again to bring the streak to the
    // top.
    history.diceStreak->SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Top);
    history.diceStreak->SetFontSize(STREAK_TEXT);
    // The label has the same parent, anchor and pivot as the rows. That is why updateStreak can
    // copy a row's anchored position: for the first column it becomes (-360, -10).
    history.diceStreakRT = streak;
    streak.node().SetActive(false);
    return history;
}

// `anchor` also serves as the pivot, so with {1, 1} the offset runs from the parent's top right
// corner to the button's own.
engine::RectTransform& BuildDiceHistoryButton(engine::Node& parent, const ui::Theme& theme, DiceHistory& history,
                                              glm::vec2 anchor, glm::vec2 offset) {
    auto& box = Box(parent, "DiceHistoryButton", anchor, anchor, glm::vec2(Metrics::IconButtonSize), offset);
    auto& face = Sliced(box, theme.Sprite(ui::Kit::IconButton(ui::IconButtonColor::Dark)));
    // The button's face has to receive pointer hits for the click to reach it.
    face.SetRaycastTarget(true);
    IconLabel(Fill(box.node(), "Icon"), theme, ui::Icon::Stats, Metrics::IconButtonSize / 2, Palette::TextOnColour);
    auto& button = box.node().AddComponent<ui::UIOptionButton>();
    button.invokeOnClick = true;
    // The handler keeps a plain pointer, so it must not run once the history is gone.
    DiceHistory* target = &history;
    button.onClick.Connect([target] { target->ToggleOnOff(); }, history);
    return box;
}

}  // namespace gameplay::layout
