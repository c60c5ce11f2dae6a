// The private room under a blue ribbon: the code typed so far on a list row behind a lock, the look-up's
// answer under it, a keypad of two rows (1 to 6; 7, 8, 9, 0 and a wide delete key), the pieces-to-win row,
// the level bar with the table's buy-in under it, and the big green Play button, faded until the room can be
// joined or created. A close button sits on the card's corner.
#include <string>

#include "ui/dialogs/layout/game_setup_parts.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_create_game.h"
#include "ui/widgets/layout/parts.h"

namespace ui {

namespace {

using popup_layout::FrameShape;
using namespace setup_layout;

constexpr FrameShape CREATE_GAME{{960, 1260}, {1320, 1260}, RibbonColor::Action};

using ui::layout::CENTRE;
constexpr glm::vec2 LEFT{0, 0.5f};

// Rows of the body, from its top.
constexpr float CODE_HEIGHT = 120;
constexpr float STATUS_TOP = CODE_HEIGHT + Metrics::SmallGap;
constexpr float STATUS_HEIGHT = 52;
constexpr float KEYPAD_TOP = STATUS_TOP + STATUS_HEIGHT + Metrics::SmallGap;
constexpr float KEY_HEIGHT = 104;
constexpr float KEYPAD_HEIGHT = KEY_HEIGHT * 2 + Metrics::SmallGap;
constexpr float PIECES_TOP = KEYPAD_TOP + KEYPAD_HEIGHT + Metrics::Gap;
constexpr float LEVELS_CAPTION_TOP = PIECES_TOP + PIECES_HEIGHT + Metrics::Gap;
constexpr float LEVELS_TOP = LEVELS_CAPTION_TOP + CAPTION_HEIGHT + CAPTION_GAP;
constexpr float BUY_IN_TOP = LEVELS_TOP + LEVELS_HEIGHT + Metrics::SmallGap;
constexpr float BUY_IN_HEIGHT = 60;

// The code row: the lock on its left, the code centred.
constexpr float LOCK_SIZE = 52;
constexpr float LOCK_INSET = 40;
constexpr float ROW_LIP = 6;
// The keypad: six keys a row.
constexpr int KEYS_PER_ROW = 6;
constexpr float KEY_TEXT = 56;
// The buy-in: the coin before the amount.
constexpr float COIN_SIZE = 56;
constexpr float BUY_IN_WIDTH = 320;

// A key of the keypad over `columns` columns from `column`, in row `row` (0 the upper).
UIOptionButton& Key(engine::Node& keypad, const Theme& theme, std::string name, int row, int column, int columns) {
    engine::RectTransform& box = engine::AddRectChild(keypad, std::move(name));
    const float width = 1.0f / KEYS_PER_ROW;
    const float rowBottom = row == 0 ? 1 - KEY_HEIGHT / KEYPAD_HEIGHT : 0;
    const float rowTop = row == 0 ? 1 : KEY_HEIGHT / KEYPAD_HEIGHT;
    box.SetAnchors({width * static_cast<float>(column), rowBottom},
                   {width * static_cast<float>(column + columns), rowTop});
    box.SetSizeDelta({-Metrics::SmallGap, 0});
    const engine::Sprite* up = theme.Sprite(Kit::ListRow);
    const engine::Sprite* down = theme.Sprite(Kit::ListRowSelected);
    engine::Image& face = popup_layout::Sliced(box, up);
    face.SetRaycastTarget(true);
    UIOptionButton& button = TapArea(box, face);
    if (up != nullptr) button.imageUP = *up;
    if (down != nullptr) button.imageDown = *down;
    return button;
}

void Keypad(PopupCreateGame& popup, engine::Node& body, const Theme& theme) {
    engine::RectTransform& keypad = Row(body, "Keypad", KEYPAD_TOP, KEYPAD_HEIGHT);
    // 1 to 6 above, then 7, 8, 9 and 0.
    for (int slot = 0; slot < 10; ++slot) {
        const int digit = (slot + 1) % 10;
        UIOptionButton& key =
            Key(keypad.node(), theme, "Key" + std::to_string(digit), slot / KEYS_PER_ROW, slot % KEYS_PER_ROW, 1);
        engine::Label& text = popup_layout::Text(popup_layout::Fill(key.node(), "Text", 0, ROW_LIP, 0, 0), theme,
                                                 KEY_TEXT, Palette::TextOnPaper, false);
        text.SetText(std::to_string(digit));
        OnClick(key, popup, [digit](PopupCreateGame& p) { p.OnEnterKey(digit); });
    }
    UIOptionButton& erase = Key(keypad.node(), theme, "KeyDelete", 1, 4, 2);
    Pictogram(popup_layout::Fill(erase.node(), "Icon", 0, ROW_LIP, 0, 0), theme, Icon::Back, KEY_TEXT * 0.8f,
              Palette::TextMuted);
    OnClick(erase, popup, [](PopupCreateGame& p) { p.OnEnterKey(PopupCreateGame::DELETE_KEY); });
}

void CodeRow(PopupCreateGame& popup, engine::Node& body, const Theme& theme) {
    engine::RectTransform& row = Row(body, "Code", 0, CODE_HEIGHT);
    popup_layout::Sliced(row, theme.Sprite(Kit::ListRow));
    Pictogram(popup_layout::Box(row.node(), "Lock", LEFT, LEFT, glm::vec2(LOCK_SIZE), {LOCK_INSET, ROW_LIP / 2}), theme,
              Icon::Lock, LOCK_SIZE, Palette::TextMuted);
    const float side = LOCK_INSET + LOCK_SIZE + Metrics::Gap;
    popup.sharedCode = popup_layout::Text(popup_layout::Fill(row.node(), "Text", side, ROW_LIP, side, 0), theme,
                                          Metrics::TitleText, Palette::TextOnPaper, false);

    engine::RectTransform& line = Row(body, "Status", STATUS_TOP, STATUS_HEIGHT);
    popup.status = popup_layout::Text(line, theme, Metrics::BodyText, Palette::TextMuted, false);
    popup.statusPlain = Palette::TextMuted;
    popup.statusGreen = Palette::GoDark;
    popup.statusRed = Palette::SeatsDark[2];
}

void BuyInRow(PopupCreateGame& popup, engine::Node& body, const Theme& theme) {
    engine::RectTransform& row = Row(body, "BuyIn", BUY_IN_TOP, BUY_IN_HEIGHT);
    engine::RectTransform& pair =
        popup_layout::Box(row.node(), "Amount", CENTRE, CENTRE, {BUY_IN_WIDTH, BUY_IN_HEIGHT});
    auto& coin =
        popup_layout::Box(pair.node(), "Coin", LEFT, LEFT, glm::vec2(COIN_SIZE)).node().AddComponent<engine::Image>();
    coin.SetSprite(theme.Sprite(Kit::Coin));
    coin.SetPreserveAspect(true);
    coin.SetRaycastTarget(false);
    engine::Label& amount = popup_layout::Text(popup_layout::Fill(pair.node(), "Text", COIN_SIZE + Metrics::SmallGap),
                                               theme, Metrics::HeadingText, Palette::TextOnPaper, false);
    amount.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    popup.buyIn = amount;
}

}  // namespace

void BuildCreateGame(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupCreateGame", theme, CREATE_GAME, true);
    popup_layout::Localized(*frame.title, "menu.joingame.title");
    auto play = popup_layout::FootButton(frame, "PlayButton", theme, ButtonColor::Go, 0, 1);
    popup_layout::Localized(play.caption, "menu.localgame.play");
    auto& popup = frame.dialog.AddComponent<PopupCreateGame>();
    popup.playButton = play.button.img;
    popup.playButtonEnabledColour = engine::Color::White();
    popup.playButtonDisabledColour = FADED;
    OnClick(play.button, popup, [](PopupCreateGame& p) { p.Join(); });
    CloseButton(popup, frame.card.node(), theme);

    engine::Node& body = frame.body.node();
    CodeRow(popup, body, theme);
    Keypad(popup, body, theme);
    PiecesRow(popup, body, theme, PIECES_TOP);
    Caption(Row(body, "PowerUpsCaption", LEVELS_CAPTION_TOP, CAPTION_HEIGHT), theme, "menu.localgame.powerups");
    LevelBar(popup, body, theme, LEVELS_TOP);
    BuyInRow(popup, body, theme);
}

}  // namespace ui
