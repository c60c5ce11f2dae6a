// The offline set-up under a blue ribbon: a row of four round seats in the seats' colours, each a button that
// cycles its picture; the pieces-to-win row, a list row that toggles and shows four little pieces, the last
// two faded for a two-piece game; the level bar, four tiles lit in power-up purple up to the chosen one, each
// showing the power-ups it adds; and the big green Play button, faded while the seats cannot start a game. A
// close button sits on the card's corner.
#include <string>

#include "rules/domain.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_local_game.h"

namespace ui {

namespace {

using popup_layout::FrameShape;
using PowerUpId = LudoBot::Ludo::Domain::PowerUp;

constexpr FrameShape LOCAL_GAME{{960, 1110}, {1320, 1110}, RibbonColor::Action};

// The seats' pictures and the piece of the pieces row, drawn for this dialog.
constexpr std::string_view SEAT_RING = "seat_ring";  // white, tinted in the seat's colour
constexpr std::string_view SEAT_EMPTY = "seat_empty";
constexpr std::string_view SEAT_PERSON = "seat_person";
constexpr std::string_view SEAT_CPU = "seat_cpu";
constexpr std::string_view PIECE = "piece_token";

// Faded: a button that cannot be used yet, a piece the game does not need.
constexpr engine::Color FADED{1, 1, 1, 0.42f};

constexpr glm::vec2 TOP_CENTRE{0.5f, 1};
constexpr glm::vec2 TOP_RIGHT{1, 1};
constexpr glm::vec2 CENTRE{0.5f, 0.5f};
constexpr glm::vec2 RIGHT{1, 0.5f};
constexpr glm::vec2 CLOSE_CORNER_OFFSET{-18, -18};

// Rows of the body, from its top.
constexpr float CAPTION_HEIGHT = 48;
constexpr float CAPTION_GAP = 8;
constexpr float SEATS_TOP = CAPTION_HEIGHT + CAPTION_GAP;
constexpr float SEATS_HEIGHT = 246;
constexpr float PIECES_TOP = SEATS_TOP + SEATS_HEIGHT + Metrics::Gap;
constexpr float PIECES_HEIGHT = Metrics::RowHeight;
constexpr float LEVELS_CAPTION_TOP = PIECES_TOP + PIECES_HEIGHT + Metrics::Gap;
constexpr float LEVELS_TOP = LEVELS_CAPTION_TOP + CAPTION_HEIGHT + CAPTION_GAP;
constexpr float LEVELS_HEIGHT = 128;

// A seat: the ring (its face a circle above a lip) over the name.
constexpr glm::vec2 RING_SIZE{184, 192};
constexpr float RING_FACE = 184;
constexpr float PICTURE_SIZE = 156;
constexpr float NAME_HEIGHT = 48;

// The pieces row: its line on the left, the four pieces and the sign that it toggles on the right.
constexpr float ROW_INSET = 40;
constexpr float TOGGLE_SIGN = 40;
constexpr float ROW_LIP = 6;  // the list row's face stands this far above its bottom
constexpr glm::vec2 PIECE_SIZE{60, 84};
constexpr float PIECE_STEP = 70;

// A level tile in its quarter of the bar.
constexpr float TILE_GAP = Metrics::SmallGap;
constexpr float GLYPH_SIZE = 58;

constexpr int LEVELS = 4;

template <typename Action>
void OnClick(UIOptionButton& button, PopupLocalGame& popup, Action action) {
    button.onClick.Connect([target = &popup, action] { action(*target); }, popup);
}

// A box spanning the body's width (less `inset` each side), `top` below the body's top.
engine::RectTransform& Row(engine::Node& body, std::string name, float top, float height, float inset = 0) {
    engine::RectTransform& row =
        popup_layout::Box(body, std::move(name), TOP_CENTRE, TOP_CENTRE, {0, height}, {0, -top});
    row.SetAnchors({0, 1}, {1, 1});
    row.SetSizeDelta({-2 * inset, height});
    return row;
}

// Column `index` of `count` equal columns of `parent`.
engine::RectTransform& Column(engine::Node& parent, std::string name, int index, int count) {
    engine::RectTransform& column = engine::AddRectChild(parent, std::move(name));
    const float width = 1.0f / static_cast<float>(count);
    column.SetAnchors({width * static_cast<float>(index), 0}, {width * static_cast<float>(index + 1), 1});
    column.SetSizeDelta({0, 0});
    return column;
}

// A pictogram of the icon font, centred in `box`.
engine::Label& Pictogram(engine::RectTransform& box, const Theme& theme, Icon icon, float size,
                         const engine::Color& color) {
    auto& label = box.node().AddComponent<engine::Label>();
    label.SetFonts(&theme.IconFonts());
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
    label.SetWrap(false);
    label.SetText(IconText(icon));
    return label;
}

engine::Label& Caption(engine::RectTransform& box, const Theme& theme, std::string key) {
    engine::Label& label = popup_layout::Text(box, theme, Metrics::SmallText, Palette::TextMuted, false);
    popup_layout::Localized(label, std::move(key));
    return label;
}

// The tap area of a control: clear, but it takes the pointer for the button on it.
UIOptionButton& TapArea(engine::RectTransform& box, engine::Image& picture) {
    auto& button = box.node().AddComponent<UIOptionButton>();
    button.img = picture;
    return button;
}

void Seat(PopupLocalGame& popup, engine::Node& row, const Theme& theme, int seat) {
    engine::RectTransform& column = Column(row, "Seat" + std::to_string(seat + 1), seat, PopupLocalGame::SEATS);
    engine::RectTransform& ring = popup_layout::Box(column.node(), "Ring", TOP_CENTRE, TOP_CENTRE, RING_SIZE);
    auto& face = ring.node().AddComponent<engine::Image>();
    face.SetSprite(theme.Sprite(SEAT_RING));
    face.SetColor(Palette::Seats[static_cast<std::size_t>(seat)]);
    UIOptionButton& button = TapArea(ring, face);
    OnClick(button, popup, [seat](PopupLocalGame& p) { p.togglePlayerSlot(seat); });

    engine::RectTransform& picture =
        popup_layout::Box(ring.node(), "Picture", TOP_CENTRE, CENTRE, glm::vec2(PICTURE_SIZE), {0, -RING_FACE / 2});
    auto& avatar = picture.node().AddComponent<engine::Image>();
    avatar.SetRaycastTarget(false);
    popup.slotsAvatars[static_cast<std::size_t>(seat)] = avatar;

    engine::RectTransform& name = engine::AddRectChild(column.node(), "Name");
    name.SetAnchors({0, 0}, {1, 0});
    name.SetPivot({0.5f, 0});
    name.SetSizeDelta({-Metrics::SmallGap, NAME_HEIGHT});
    popup.slotsNames[static_cast<std::size_t>(seat)] =
        popup_layout::Text(name, theme, Metrics::SmallText, Palette::TextOnPaper, false);
}

void PiecesRow(PopupLocalGame& popup, engine::Node& body, const Theme& theme) {
    engine::RectTransform& row = Row(body, "PiecesToWin", PIECES_TOP, PIECES_HEIGHT);
    engine::Image& ground = popup_layout::Sliced(row, theme.Sprite(Kit::ListRow));
    ground.SetRaycastTarget(true);
    OnClick(TapArea(row, ground), popup, [](PopupLocalGame& p) { p.togglePiecesRequired(); });

    Pictogram(popup_layout::Box(row.node(), "Toggle", RIGHT, RIGHT, glm::vec2(TOGGLE_SIGN), {-ROW_INSET, ROW_LIP / 2}),
              theme, Icon::Refresh, TOGGLE_SIGN * 0.8f, Palette::TextMuted);
    const float piecesRight = ROW_INSET + TOGGLE_SIGN + Metrics::Gap;
    const float piecesWidth = piecesRight + PIECE_STEP * 3 + PIECE_SIZE.x;
    engine::RectTransform& line =
        popup_layout::Fill(row.node(), "Text", ROW_INSET, ROW_LIP, piecesWidth + Metrics::Gap, 0);
    engine::Label& text = popup_layout::Text(line, theme, Metrics::BodyText, Palette::TextOnPaper, false);
    text.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    popup.piecesText = text;

    for (int piece = 0; piece < 4; ++piece) {
        const float x = -piecesRight - PIECE_STEP * static_cast<float>(3 - piece);
        engine::RectTransform& box = popup_layout::Box(row.node(), "Piece" + std::to_string(piece + 1), RIGHT, RIGHT,
                                                       PIECE_SIZE, {x, ROW_LIP / 2});
        auto& picture = box.node().AddComponent<engine::Image>();
        picture.SetSprite(theme.Sprite(PIECE));
        picture.SetPreserveAspect(true);
        picture.SetRaycastTarget(false);
        if (piece == 2) popup.miniLudo1 = picture;
        if (piece == 3) popup.miniLudo2 = picture;
    }
}

void LevelBar(PopupLocalGame& popup, engine::Node& body, const Theme& theme) {
    Caption(Row(body, "PowerUpsCaption", LEVELS_CAPTION_TOP, CAPTION_HEIGHT), theme, "menu.localgame.powerups");
    engine::RectTransform& bar = Row(body, "Levels", LEVELS_TOP, LEVELS_HEIGHT);
    const engine::Sprite* on = theme.Sprite(Kit::Button(ButtonColor::PowerUp));
    const engine::Sprite* off = theme.Sprite(Kit::ListRowDark);
    for (int level = 0; level < LEVELS; ++level) {
        engine::RectTransform& column = Column(bar.node(), "Level" + std::to_string(level + 1), level, LEVELS);
        engine::RectTransform& tile = popup_layout::Fill(column.node(), "Tile", TILE_GAP / 2, 0, TILE_GAP / 2, 0);
        engine::Image& picture = popup_layout::Sliced(tile, on);
        picture.SetRaycastTarget(true);
        OnClick(TapArea(tile, picture), popup, [level](PopupLocalGame& p) { p.SetPowerup(level); });
        popup.powerups.emplace_back(&picture);
        if (on != nullptr) popup.powerupsOn.push_back(*on);
        if (off != nullptr) popup.powerupsOff.push_back(*off);

        engine::RectTransform& glyphs = popup_layout::Fill(tile.node(), "PowerUps", Metrics::SmallGap,
                                                           Metrics::ButtonLip / 2, Metrics::SmallGap, 0);
        engine::Label& label = Pictogram(glyphs, theme, Icon::PowerUp, GLYPH_SIZE, Palette::TextOnColour);
        label.SetBestFit(engine::BestFit{static_cast<int>(GLYPH_SIZE / 2), static_cast<int>(GLYPH_SIZE)});
        popup.powerupsAdded.emplace_back(&label);
    }
    // The pictograms of the power-up picker.
    auto glyph = [&popup](PowerUpId id, Icon icon) {
        popup.powerUpGlyphs[static_cast<std::size_t>(id)] = IconText(icon);
    };
    glyph(PowerUpId::VipOption, Icon::Goals);
    glyph(PowerUpId::SkipMove, Icon::Skip);
    glyph(PowerUpId::AllOnBoard, Icon::Followers);
    glyph(PowerUpId::Kamikaze, Icon::Bomb);
    glyph(PowerUpId::DieNumber, Icon::Cube);
    glyph(PowerUpId::Teleport, Icon::Magic);
    glyph(PowerUpId::Fireball, Icon::Fire);
}

}  // namespace

void BuildLocalGame(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupLocalGame", theme, LOCAL_GAME, true);
    popup_layout::Localized(*frame.title, "menu.localgame.title");
    auto play = popup_layout::FootButton(frame, "PlayButton", theme, ButtonColor::Go, 0, 1);
    popup_layout::Localized(play.caption, "menu.localgame.play");
    auto& popup = frame.dialog.AddComponent<PopupLocalGame>();
    popup.playButton = play.button.img;
    popup.playButtonEnabledColour = engine::Color::White();
    popup.playButtonDisabledColour = FADED;
    OnClick(play.button, popup, [](PopupLocalGame& p) { p.Join(); });

    auto& close = popup_layout::IconButton(frame.card.node(), "CloseButton", theme, IconButtonColor::Dark, Icon::Close,
                                           TOP_RIGHT, CLOSE_CORNER_OFFSET);
    OnClick(close, popup, [](PopupLocalGame& p) { p.dismiss(); });

    engine::Node& body = frame.body.node();
    Caption(Row(body, "SeatsCaption", 0, CAPTION_HEIGHT), theme, "menu.localgame.seats");
    engine::RectTransform& seats = Row(body, "Seats", SEATS_TOP, SEATS_HEIGHT);
    for (int seat = 0; seat < PopupLocalGame::SEATS; ++seat) Seat(popup, seats.node(), theme, seat);
    if (const engine::Sprite* sprite = theme.Sprite(SEAT_EMPTY)) popup.avatarEmpty = *sprite;
    if (const engine::Sprite* sprite = theme.Sprite(SEAT_PERSON)) popup.avatarHuman = *sprite;
    if (const engine::Sprite* sprite = theme.Sprite(SEAT_CPU)) popup.avatarCPU = *sprite;

    PiecesRow(popup, body, theme);
    LevelBar(popup, body, theme);
}

}  // namespace ui
