/*
 * Assembles the chat dialog's nodes and hands the widgets it must drive to `PopupChat`.
 * `EnsureChatDialog` finds the popup queue and builds only if none of its direct children carries
 * the component yet. `BuildChatDialog` makes the frame and the component first, because the rows
 * and the typing line store their labels, images and input field in it. Sizes hang on anchors and
 * insets, so the same tree serves both card shapes.
 */
#include "gameplay/dialogs/layout/chat_layout.h"

#include <string>

#include "core/game_utils.h"
#include "engine/ui/input_field.h"
#include "gameplay/dialogs/popup_chat.h"
#include "ui/dialogs/layout/game_setup_parts.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/popups.h"
#include "ui/theme/kit.h"

namespace gameplay::layout {

namespace {

using ui::Metrics;
using ui::Palette;
namespace popup_layout = ui::popup_layout;
namespace setup_layout = ui::setup_layout;

// The card's size in portrait, then in landscape, where it is wider but 260 units shorter.
constexpr popup_layout::FrameShape CHAT{{980, 1560}, {1400, 1300}, ui::RibbonColor::Action};
constexpr glm::vec2 TOP_RIGHT{1, 1};
constexpr glm::vec2 LEFT{0, 0.5f};
constexpr glm::vec2 RIGHT{1, 0.5f};

// Used both for the typing line's own height and for the space kept free under the rows, so the
// two cannot drift apart.
constexpr float ENTRY_HEIGHT = 112;
constexpr float ROW_GAP = 8;
constexpr float BAR_WIDTH = 14;
constexpr float ROW_INSET = 24;
constexpr float NAME_WIDTH = 210;
constexpr float NAME_TEXT = 30;
constexpr float MESSAGE_TEXT = 34;
constexpr float ENTRY_TEXT = 38;

// Row `index` of the rows' area, which shares its height among them: the card is shorter in landscape.
void MessageRow(PopupChat& popup, engine::Node& rows, const ui::Theme& theme, std::size_t index) {
    const float share = 1.0f / static_cast<float>(PopupChat::ROWS);
    engine::RectTransform& row = engine::AddRectChild(rows, "Row" + std::to_string(index));
    // Index 0 is the top row. With ten rows it spans 0.9 to 1 of the height, and index 9 spans 0
    // to 0.1.
    row.SetAnchors({0, 1 - share * static_cast<float>(index + 1)}, {1, 1 - share * static_cast<float>(index)});
    // Each row is 8 units shorter than its share, which leaves the gap between neighbours.
    row.SetSizeDelta({0, -ROW_GAP});
    popup_layout::Sliced(row, theme.Sprite(ui::Kit::ListRow));
    engine::RectTransform& bar = engine::AddRectChild(row.node(), "Colour");
    bar.SetAnchors({0, 0}, {0, 1});
    bar.SetPivot({0, 0.5f});
    // The bar stretches with the row's height less 16 units, and its pivot at mid-height splits
    // that into 8 above and 8 below.
    bar.SetSizeDelta({BAR_WIDTH, -2 * ROW_GAP});
    bar.SetAnchoredPosition({ROW_GAP, 0});
    // The popup finds a row's bar, name and message under the same index in three parallel arrays,
    // so all three have to be filled for each row.
    popup.playerColors[index] = popup_layout::Sliced(bar, theme.Sprite(ui::Kit::SignalBar));

    engine::RectTransform& name = popup_layout::Fill(row.node(), "Name", ROW_INSET + BAR_WIDTH, 0, 0, 0);
    // Pins the filled box to the row's left edge, so the name keeps a fixed width however wide the
    // card is: it runs from 24 + 14 = 38 to 248 units.
    name.SetAnchors({0, 0}, {0, 1});
    name.SetSizeDelta({NAME_WIDTH, 0});
    name.SetPivot({0, 0.5f});
    name.SetAnchoredPosition({ROW_INSET + BAR_WIDTH, 0});
    engine::Label& nameText = popup_layout::Text(name, theme, NAME_TEXT, Palette::TextMuted, false);
    nameText.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    popup.playerNames[index] = nameText;

    // Starts a small gap after the name column and stretches to the right inset, so the message
    // takes up whatever width the card gains in landscape.
    engine::RectTransform& message = popup_layout::Fill(
        row.node(), "Message", ROW_INSET + BAR_WIDTH + NAME_WIDTH + Metrics::SmallGap, 0, ROW_INSET, 0);
    engine::Label& messageText = popup_layout::Text(message, theme, MESSAGE_TEXT, Palette::TextOnPaper, true);
    messageText.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    popup.playerMessages[index] = messageText;
}

// The line to type in, along the bottom of the body.
void Entry(PopupChat& popup, engine::Node& body, const ui::Theme& theme) {
    engine::RectTransform& entry = engine::AddRectChild(body, "Entry");
    entry.SetAnchors({0, 0}, {1, 0});
    entry.SetPivot({0.5f, 0});
    entry.SetSizeDelta({0, ENTRY_HEIGHT});
    entry.SetAnchoredPosition({0, 0});
    // The line ends this far from the right edge, which keeps the send button from covering typed
    // text.
    const float sendRoom = Metrics::IconButtonSize + Metrics::SmallGap;
    engine::RectTransform& line = popup_layout::Fill(entry.node(), "Line", 0, 0, sendRoom, 0);
    engine::Image& ground = popup_layout::Sliced(line, theme.Sprite(ui::Kit::ListRowSelected));
    // The ground has to catch touches, so that a tap on the line reaches the input field on the
    // same node.
    ground.SetRaycastTarget(true);
    auto& field = line.node().AddComponent<engine::InputField>();

    engine::RectTransform& textBox = popup_layout::Fill(line.node(), "Text", ROW_INSET, 6, ROW_INSET, 0);
    engine::Label& text = popup_layout::Text(textBox, theme, ENTRY_TEXT, Palette::TextOnPaper, false);
    // Best fit is switched off and the size fixed, so the letters do not shrink as the typed text
    // grows.
    text.SetBestFit(std::nullopt);
    text.SetFontSize(ENTRY_TEXT);
    text.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    // Same insets and alignment as the typed text, so the hint stands exactly where typing will
    // begin. The 6 units at the bottom lift both by 3.
    engine::RectTransform& hintBox = popup_layout::Fill(line.node(), "Placeholder", ROW_INSET, 6, ROW_INSET, 0);
    engine::Label& hint = popup_layout::Text(hintBox, theme, ENTRY_TEXT, Palette::TextMuted, false);
    hint.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    popup_layout::Localized(hint, std::string(PopupChat::PLACEHOLDER_KEY));
    // The field was added before its two labels existed, so they are connected here.
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    field.SetCaretColor(Palette::Ink);
    popup.inputField = field;

    ui::UIOptionButton& send = popup_layout::IconButton(entry.node(), "SendButton", theme, ui::IconButtonColor::Action,
                                                        ui::Icon::Forward, RIGHT, {-Metrics::IconButtonSize / 2, 0});
    // The button only calls `sendText`; the popup reads the text from the `inputField` stored
    // above.
    setup_layout::OnClick(send, popup, [](PopupChat& p) { p.sendText(); });
}

}  // namespace

void EnsureChatDialog(const ui::Theme& theme) {
    ui::Popups* queue = core::GameUtils::getComponentFromRoot<ui::Popups>();
    if (queue == nullptr) return;
    for (const engine::Node* child : queue->node().Children())
        if (child->GetComponent<PopupChat>() != nullptr) return;
    BuildChatDialog(queue->node(), theme);
}

void BuildChatDialog(engine::Node& root, const ui::Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupChat", theme, CHAT, false);
    popup_layout::Localized(*frame.title, "chat_warning_title");
    auto& popup = frame.dialog.AddComponent<PopupChat>();
    auto& close = popup_layout::IconButton(frame.card.node(), "CloseButton", theme, ui::IconButtonColor::Dark,
                                           ui::Icon::Close, TOP_RIGHT, setup_layout::CLOSE_CORNER_OFFSET);
    setup_layout::OnClick(close, popup, [](PopupChat& p) { p.dismiss(); });

    // The messages share what the body has above the line to type in, in either orientation.
    engine::RectTransform& rows = popup_layout::Fill(frame.body.node(), "Rows", 0, ENTRY_HEIGHT + Metrics::Gap, 0, 0);
    for (std::size_t i = 0; i < PopupChat::ROWS; ++i) MessageRow(popup, rows.node(), theme, i);
    Entry(popup, frame.body.node(), theme);
}

}  // namespace gameplay::layout
