// The offline set-up under a blue ribbon: a row of four round seats in the seats' colours, each a button that
// cycles its picture; the pieces-to-win row, a list row that toggles and shows four little pieces, the last
// two faded for a two-piece game; the level bar, four tiles lit in power-up purple up to the chosen one, each
// showing the power-ups it adds; and the big green Play button, faded while the seats cannot start a game. A
// close button sits on the card's corner.
#include <string>

#include "ui/dialogs/layout/game_setup_parts.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_local_game.h"
#include "ui/widgets/layout/parts.h"

namespace ui {

namespace {

using popup_layout::FrameShape;
using namespace setup_layout;

constexpr FrameShape LOCAL_GAME{{960, 1110}, {1320, 1110}, RibbonColor::Action};

// The seats' pictures, drawn for this dialog.
constexpr std::string_view SEAT_RING = "seat_ring";  // white, tinted in the seat's colour
constexpr std::string_view SEAT_EMPTY = "seat_empty";
constexpr std::string_view SEAT_PERSON = "seat_person";
constexpr std::string_view SEAT_CPU = "seat_cpu";

constexpr glm::vec2 TOP_CENTRE{0.5f, 1};
using ui::layout::CENTRE;

// Rows of the body, from its top.
constexpr float SEATS_TOP = CAPTION_HEIGHT + CAPTION_GAP;
constexpr float SEATS_HEIGHT = 246;
constexpr float PIECES_TOP = SEATS_TOP + SEATS_HEIGHT + Metrics::Gap;
constexpr float LEVELS_CAPTION_TOP = PIECES_TOP + PIECES_HEIGHT + Metrics::Gap;
constexpr float LEVELS_TOP = LEVELS_CAPTION_TOP + CAPTION_HEIGHT + CAPTION_GAP;

// A seat: the ring (its face a circle above a lip) over the name.
constexpr glm::vec2 RING_SIZE{184, 192};
constexpr float RING_FACE = 184;
constexpr float PICTURE_SIZE = 156;
constexpr float NAME_HEIGHT = 48;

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
    CloseButton(popup, frame.card.node(), theme);

    engine::Node& body = frame.body.node();
    Caption(Row(body, "SeatsCaption", 0, CAPTION_HEIGHT), theme, "menu.localgame.seats");
    engine::RectTransform& seats = Row(body, "Seats", SEATS_TOP, SEATS_HEIGHT);
    for (int seat = 0; seat < PopupLocalGame::SEATS; ++seat) Seat(popup, seats.node(), theme, seat);
    if (const engine::Sprite* sprite = theme.Sprite(SEAT_EMPTY)) popup.avatarEmpty = *sprite;
    if (const engine::Sprite* sprite = theme.Sprite(SEAT_PERSON)) popup.avatarHuman = *sprite;
    if (const engine::Sprite* sprite = theme.Sprite(SEAT_CPU)) popup.avatarCPU = *sprite;

    PiecesRow(popup, body, theme, PIECES_TOP);
    Caption(Row(body, "PowerUpsCaption", LEVELS_CAPTION_TOP, CAPTION_HEIGHT), theme, "menu.localgame.powerups");
    LevelBar(popup, body, theme, LEVELS_TOP);
}

}  // namespace ui
