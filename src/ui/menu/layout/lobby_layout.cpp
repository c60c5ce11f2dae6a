// The lobby: the cards of the tables side by side, one in the middle and a part of each neighbour showing at
// the screen's edges; round arrows over the middle card's edges; a dot for each card under them; and the
// pair of buttons above the tab bar. The cards sit in the middle of the room the top bar and the lower
// buttons leave, so taller screens only add air around them.
#include <fmt/format.h>

#include "core/localization/localized_text.h"
#include "core/prefs/game_configuration.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/popup_frame.h"
#include "ui/menu/layout/menu_layout.h"
#include "ui/menu/layout/menu_pages_layout.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/ze_scrollable_item.h"

namespace ui::layout {

namespace {

// The names of the tables by their place in the stored list (localisation keys, as the game scene names them).
constexpr std::array<std::string_view, 9> TABLE_NAMES = {"Amateurs",    "Trainees",    "Bachelors",
                                                         "Specialists", "Masters",     "Big Bosses",
                                                         "Weekend",     "Specialists", "Millionaires"};
constexpr std::size_t WEEKEND_TABLE = 6;

// The room the cards are centred in: below the top bar, above the dots and the lower buttons.
constexpr float CARDS_TOP = Metrics::TopBarHeight + 30;
constexpr float CARDS_BOTTOM = Metrics::TabBarHeight + Metrics::ScreenMargin + Metrics::SmallButtonHeight + 110;

constexpr glm::vec2 CARD_SIZE{700, 1120};
constexpr float TITLE_TOP = 36;
constexpr float TITLE_HEIGHT = 120;
constexpr float TITLE_TEXT = 68;
constexpr glm::vec2 PICTURE_SIZE{620, 540};
constexpr float PICTURE_TOP = 160;
// The building stands on the lawn of the picture; the workers wait either side of it.
constexpr glm::vec2 BUILDING_SIZE{380, 494};
constexpr float BUILDING_RISE = 56;
constexpr glm::vec2 WORKER_SIZE{113, 156};
constexpr float WORKER_SIDE = 226;
constexpr float WORKER_RISE = 30;
// The row of the buy-in and the players, and the play button at the foot.
constexpr float INFO_TOP = 735;
constexpr float INFO_HEIGHT = 90;
constexpr float INFO_ICON = 72;
constexpr float INFO_TEXT = 50;
constexpr float COLUMN_WIDTH = 300;
constexpr glm::vec2 PLAY_SIZE{560, Metrics::ButtonHeight};
constexpr float PLAY_RISE = 60;
// The padlock over the countdown to the weekend table's opening.
constexpr float LOCK_ICON = 56;
constexpr float LOCK_RISE = 20;
constexpr float COUNTDOWN_HEIGHT = 44;
constexpr float COUNTDOWN_DROP = 40;

// The arrows stand on the middle card's edges, level with the picture's middle.
constexpr float ARROW_RISE = CARD_SIZE.y / 2 - PICTURE_TOP - PICTURE_SIZE.y / 2;
constexpr float DOT_SIZE = 26;
constexpr float LIT_DOT_SIZE = 34;
constexpr float DOT_STEP = 46;
constexpr float DOTS_BELOW_CARDS = 64;  // from the cards' foot to the dots' middle
constexpr float DOTS_PADDING = 22;      // the dark pill behind the dots, round them
constexpr engine::Color DOT_UNLIT{1, 1, 1, 0.45f};

engine::Label& Caption(engine::RectTransform& box, const Theme& theme, float size, const engine::Color& colour,
                       engine::HorizontalAlign align = engine::HorizontalAlign::Center) {
    engine::Label& label = Text(box, theme, size, colour);
    label.SetAlignment(align, engine::VerticalAlign::Middle);
    return label;
}

void LocalizedKey(engine::Label& label, std::string_view key) {
    auto& text = label.node().AddComponent<core::LocalizedText>(std::string(key));
    text.textObj = label;
}

void CardPicture(engine::Node& card, const Theme& theme, const engine::SpriteAtlas* art, std::size_t index) {
    engine::RectTransform& frame = Box(card, "Picture", TOP, TOP, PICTURE_SIZE, {0, -PICTURE_TOP});
    Tinted(frame, art ? art->Find(BuildingScene) : nullptr, engine::Color::White());
    const engine::Sprite* building = art ? art->Find(fmt::format("building_{0}", index)) : nullptr;
    layout::Picture(Box(frame.node(), "Building", BOTTOM, BOTTOM, BUILDING_SIZE, {0, BUILDING_RISE}), building);
    layout::Picture(Box(frame.node(), "WorkerLeft", BOTTOM, BOTTOM, WORKER_SIZE, {-WORKER_SIDE, WORKER_RISE}),
                    theme.Sprite("worker_yellow"));
    layout::Picture(Box(frame.node(), "WorkerRight", BOTTOM, BOTTOM, WORKER_SIZE, {WORKER_SIDE, WORKER_RISE}),
                    theme.Sprite("worker_blue"));
}

// One card: its title, picture, buy-in and players, and the play button (or, on the weekend card, the
// padlock with the countdown).
BuildingMenuOption& Card(engine::Node& track, const Theme& theme, const engine::SpriteAtlas* art, std::size_t index,
                         MainMenuCommunicationProxy& listener) {
    engine::RectTransform& box = Box(track, fmt::format("Card{0}", index), CENTRE, CENTRE, CARD_SIZE);
    engine::Node& card = box.node();
    // Awake once its references are set.
    card.SetActive(false);
    Sliced(box, theme.Sprite(Kit::Card));
    auto& option = card.AddComponent<BuildingMenuOption>();
    option.index = static_cast<std::uint8_t>(index);

    option.title =
        Caption(Box(card, "Title", TOP, TOP, {CARD_SIZE.x - 2 * Metrics::CardPadding, TITLE_HEIGHT}, {0, -TITLE_TOP}),
                theme, TITLE_TEXT, Palette::TextOnPaper);
    LocalizedKey(*option.title, index < TABLE_NAMES.size() ? TABLE_NAMES[index] : "");
    CardPicture(card, theme, art, index);

    engine::RectTransform& info =
        Box(card, "Info", TOP, TOP, {CARD_SIZE.x - 2 * Metrics::CardPadding, INFO_HEIGHT}, {0, -INFO_TOP});
    engine::RectTransform& price = Box(info.node(), "BuyIn", LEFT, LEFT, {COLUMN_WIDTH, INFO_HEIGHT}, {10, 0});
    layout::Picture(Box(price.node(), "Coin", LEFT, LEFT, glm::vec2(INFO_ICON)), theme.Sprite(Kit::Coin));
    option.buyIn = Caption(
        Box(price.node(), "Amount", LEFT, LEFT, {COLUMN_WIDTH - INFO_ICON - 16, INFO_HEIGHT}, {INFO_ICON + 16, 0}),
        theme, INFO_TEXT, Palette::TextOnPaper, engine::HorizontalAlign::Left);
    engine::RectTransform& crowd =
        Box(info.node(), "Players", RIGHT, RIGHT, {COLUMN_WIDTH - 40, INFO_HEIGHT}, {-10, 0});
    IconText(Box(crowd.node(), "Icon", LEFT, LEFT, glm::vec2(INFO_ICON)), theme, Icon::Followers, INFO_ICON * 0.7f,
             Palette::Action);
    option.players = Caption(
        Box(crowd.node(), "Count", LEFT, LEFT, {COLUMN_WIDTH - 40 - INFO_ICON - 12, INFO_HEIGHT}, {INFO_ICON + 12, 0}),
        theme, INFO_TEXT * 0.86f, Palette::TextMuted, engine::HorizontalAlign::Left);
    option.players->SetText(std::string(BuildingMenuOption::NO_PLAYERS_TEXT));

    const KitButtonParts play =
        KitButton(Box(card, "Play", BOTTOM, BOTTOM, PLAY_SIZE, {0, PLAY_RISE}), theme, ButtonColor::Go);
    LocalizedKey(
        popup_layout::ShadowedText(Fill(play.face, "Caption"), theme, Metrics::BigButtonText, popup_layout::ON_COLOUR),
        "menu.lobby.play");
    play.button.onClick.Connect(
        [target = &listener, table = static_cast<int>(index)] { target->EnterBuildingClick(table); }, listener);
    option.playButton = play.button;

    if (index == WEEKEND_TABLE) {
        const KitButtonParts lock =
            KitButton(Box(card, "Padlock", BOTTOM, BOTTOM, PLAY_SIZE, {0, PLAY_RISE}), theme, ButtonColor::Gold);
        IconText(Box(lock.face, "Lock", CENTRE, CENTRE, glm::vec2(LOCK_ICON + 20), {0, LOCK_RISE}), theme, Icon::Lock,
                 LOCK_ICON, Palette::Ink);
        option.secondsLeft = Caption(
            Box(lock.face, "Countdown", CENTRE, CENTRE, {PLAY_SIZE.x - 80, COUNTDOWN_HEIGHT}, {0, -COUNTDOWN_DROP}),
            theme, Metrics::SmallText, Palette::Ink);
        lock.button.node().SetActive(false);
        option.padlock = lock.button;
    }
    card.SetActive(true);
    return option;
}

UIOptionButton& Arrow(engine::Node& parent, std::string name, const Theme& theme, float side, Icon icon) {
    return popup_layout::IconButton(parent, std::move(name), theme, IconButtonColor::Action, icon, CENTRE,
                                    {side * CARD_SIZE.x / 2, ARROW_RISE});
}

}  // namespace

ZeScroller& Lobby(engine::Node& panel, const Theme& theme, const engine::SpriteAtlas* buildings,
                  MainMenuCommunicationProxy& listener) {
    engine::RectTransform& room = engine::AddRectChild(panel, "Lobby");
    room.Stretch();
    room.SetSizeDelta({0, -(CARDS_TOP + CARDS_BOTTOM)});
    room.SetAnchoredPosition({0, (CARDS_BOTTOM - CARDS_TOP) / 2});
    auto& lobby = room.node().AddComponent<ZeScroller>();
    lobby.comm = listener;

    engine::Node& track = Box(room.node(), "Cards", CENTRE, CENTRE, {0, 0}).node();
    const std::size_t count = core::GameConfiguration::ReadTableBuyins().size();
    ZeScrollableItem* previous = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        BuildingMenuOption& option = Card(track, theme, buildings, i, listener);
        auto& item = option.node().AddComponent<ZeScrollableItem>();
        engine::RectTransform::Of(option.node()).SetAnchoredPosition({static_cast<float>(i) * ZeScroller::SPACING, 0});
        if (previous != nullptr) {
            previous->nextItem = item;
        } else {
            lobby.first = item;
        }
        if (i == WEEKEND_TABLE) lobby.weekendBuilding = option;
        previous = &item;
    }

    UIOptionButton& left = Arrow(room.node(), "ArrowLeft", theme, -1, Icon::Back);
    left.onClick.Connect([target = &lobby] { target->OnArrowClick(true); }, lobby);
    UIOptionButton& right = Arrow(room.node(), "ArrowRight", theme, 1, Icon::Forward);
    right.onClick.Connect([target = &lobby] { target->OnArrowClick(false); }, lobby);
    lobby.arrowLeft = left;
    lobby.arrowRight = right;

    const float dotsWidth = count > 1 ? static_cast<float>(count - 1) * DOT_STEP : 0;
    engine::RectTransform& dots = Box(room.node(), "Dots", CENTRE, CENTRE,
                                      {dotsWidth + LIT_DOT_SIZE + 2 * DOTS_PADDING, LIT_DOT_SIZE + DOTS_PADDING},
                                      {0, -(CARD_SIZE.y / 2 + DOTS_BELOW_CARDS)});
    Sliced(dots, theme.Sprite(Kit::PillDark));
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec2 at{static_cast<float>(i) * DOT_STEP - dotsWidth / 2, 0};
        engine::RectTransform& dot =
            Box(dots.node(), fmt::format("Dot{0}", i), CENTRE, CENTRE, glm::vec2(DOT_SIZE), at);
        Tinted(dot, theme.Sprite(Kit::Dot), DOT_UNLIT);
        engine::RectTransform& lit = Box(dot.node(), "Lit", CENTRE, CENTRE, glm::vec2(LIT_DOT_SIZE));
        Tinted(lit, theme.Sprite(Kit::Dot), Palette::TextOnColour);
        lobby.dots.emplace_back(lit.node());
    }

    PrivateRoomButton(panel, theme, listener);
    OfflineButton(panel, theme, listener);
    return lobby;
}

}  // namespace ui::layout
