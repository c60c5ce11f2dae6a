// The sample video: a dark cover that takes every touch, a "sample" card in the middle with the seconds
// left, a bar of the time played under it and a close button in the top corner.
#include "ui/widgets/layout/sample_video_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/theme/metrics.h"
#include "ui/theme/palette.h"
#include "ui/widgets/layout/parts.h"

namespace ui::layout {

namespace {

// Ink at 60 % of its brightness with full alpha, so the screen beneath does not show through.
constexpr engine::Color COVER{Palette::Ink.r * 0.6f, Palette::Ink.g * 0.6f, Palette::Ink.b * 0.6f, 1};
constexpr glm::vec2 CARD_SIZE{860, 620};
constexpr glm::vec2 TITLE_SIZE{760, 96};
constexpr glm::vec2 SECONDS_SIZE{300, 220};
constexpr glm::vec2 NOTE_SIZE{760, 120};
constexpr glm::vec2 BAR_SIZE{760, Metrics::ProgressHeight};
constexpr float BIG_DIGITS = 180;
constexpr float CLOSE_ICON = 56;
// Measured from the top-right corner, so both parts are negative to move the button left and down
// into the screen.
constexpr glm::vec2 CLOSE_OFFSET{-Metrics::ScreenMargin, -Metrics::ScreenMargin};

}  // namespace

// Creates the nodes once and hands the view the parts it changes later. The view sits on the root
// and only the cover below it is switched, so hiding the video leaves the view's own node active.
SampleVideoView& BuildSampleVideo(engine::Node& canvasRoot, const Theme& theme) {
    // A root without a canvas still gets the cover, but no sorting order is set.
    if (auto* canvas = canvasRoot.GetComponent<engine::Canvas>()) canvas->sortingOrder = SAMPLE_VIDEO_SORTING_ORDER;
    auto& view = canvasRoot.AddComponent<SampleVideoView>();

    engine::RectTransform& cover = Fill(canvasRoot, "SampleVideo");
    // The image is added directly because Plain would switch its raycast target off.
    auto& ground = cover.node().AddComponent<engine::Image>();
    ground.SetColor(COVER);  // takes the touches meant for what lies under it
    view.cover = cover.node();

    engine::RectTransform& card = Box(cover.node(), "Card", CENTRE, CENTRE, CARD_SIZE);
    Sliced(card, theme.Sprite(Kit::ListRowDark));
    view.title = Text(Box(card.node(), "Title", TOP, TOP, TITLE_SIZE, {0, -Metrics::CardPadding}), theme,
                      Metrics::TitleText, Palette::Gold);
    view.secondsLeft = Text(Box(card.node(), "SecondsLeft", CENTRE, CENTRE, SECONDS_SIZE, {0, Metrics::Gap}), theme,
                            BIG_DIGITS, Palette::TextOnColour);
    engine::Label& note = Text(Box(card.node(), "Note", BOTTOM, BOTTOM, NOTE_SIZE, {0, Metrics::CardPadding}), theme,
                               Metrics::SmallText, Palette::TextOnColour);
    // Text makes a single line; the note is a sentence box and needs wrapping turned on.
    note.SetWrap(true);
    view.note = note;

    // The bar hangs by its top edge from the centre: half the card's height is 310, so it starts
    // two gaps below the card.
    engine::RectTransform& bar =
        Box(cover.node(), "Bar", CENTRE, TOP, BAR_SIZE, {0, -CARD_SIZE.y / 2 - Metrics::Gap * 2});
    Sliced(bar, theme.Sprite(Kit::PillDark));
    engine::RectTransform& fill = Fill(bar.node(), "Fill", Metrics::ProgressFillInset);
    // The right anchor starts at the left edge, which stands for no time played.
    // SampleVideoView::Progress moves this anchor, so 0.25 puts it a quarter of the way along the
    // bar.
    fill.SetAnchorMax({0, 1});
    Sliced(fill, theme.Sprite(Kit::PillLight), Palette::Gold);
    view.progressFill = fill;

    engine::RectTransform& close = Box(cover.node(), "Close", TOP_RIGHT, TOP_RIGHT,
                                       {Metrics::IconButtonSize, Metrics::IconButtonSize}, CLOSE_OFFSET);
    auto& face = Tinted(close, theme.Sprite(Kit::Dot), Palette::InkRaised);
    // Tinted has just switched this off, and the button needs its face to receive touches.
    face.SetRaycastTarget(true);
    IconText(Fill(close.node(), "Icon"), theme, Icon::Close, CLOSE_ICON, Palette::TextOnColour);
    auto& button = close.node().AddComponent<UIOptionButton>();
    button.img = face;
    // The tap goes through the view, which holds the callback of the current Open, so one
    // connection serves every video.
    button.onClick.Connect([&view] { view.CloseTapped(); }, view);
    view.closeButton = button;

    cover.node().SetActive(false);
    return view;
}

}  // namespace ui::layout
