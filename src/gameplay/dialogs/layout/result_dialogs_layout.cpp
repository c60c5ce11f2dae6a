// The result dialogs. Won: a gold ribbon over a shower of confetti, the coins won counting up large on a gold
// row with glints round the coin, the experience counting on the row under it, the seconds left, and Exit and
// Play again. Lost: the place under a blue ribbon, a line of comfort, the experience row, the seconds and the
// same two buttons. The offline result: a gold ribbon over confetti and the four places, each on its seat's
// colour with its medal, the seat's worker in its hat, a person's or the computer's picture and its name.
#include <algorithm>
#include <string>

#include "gameplay/dialogs/layout/dialog_art.h"
#include "gameplay/dialogs/layout/dialog_parts.h"
#include "gameplay/dialogs/layout/in_game_dialogs_layout.h"
#include "gameplay/dialogs/popup_game_over_offline.h"
#include "gameplay/dialogs/popup_game_result.h"

namespace gameplay::layout {

namespace {

using ui::Metrics;
using ui::Palette;
using ui::popup_layout::FrameShape;
namespace popup = ui::popup_layout;
using namespace dialog_parts;

constexpr FrameShape WON{{920, 1100}, {1100, 1060}, ui::RibbonColor::Gold};
constexpr FrameShape LOST{{920, 900}, {1100, 880}, ui::RibbonColor::Action};
constexpr FrameShape OFFLINE{{940, 1000}, {1120, 980}, ui::RibbonColor::Gold};

constexpr glm::vec2 TOP{0.5f, 1};
constexpr glm::vec2 BOTTOM{0.5f, 0};
constexpr glm::vec2 LEFT{0, 0.5f};
constexpr glm::vec2 RIGHT{1, 0.5f};

// The rows of the won and lost dialogs.
constexpr float TROPHY = 170;
constexpr float COINS_ROW = 190;
constexpr float COIN_SIZE = 136;
constexpr float COINS_TEXT = 96;
constexpr float XP_ROW = 140;
constexpr float XP_ICON = 76;
constexpr float XP_TEXT = 64;
constexpr float ROW_INSET = 40;
constexpr float SECONDS_HEIGHT = 56;
constexpr float DESCRIPTION_HEIGHT = 190;
constexpr float DESCRIPTION_TEXT = 44;
// The glints round the coin: where (from the coin's centre) and how big.
struct Glint {
    glm::vec2 at;
    float size;
};
constexpr std::array<Glint, 3> GLINTS = {{{{-62, 58}, 48}, {{66, 44}, 34}, {{58, -60}, 28}}};
// The trophy's glints.
constexpr std::array<Glint, 3> TROPHY_GLINTS = {{{{-96, 40}, 52}, {{100, 58}, 40}, {{84, -44}, 30}}};

// The offline places.
constexpr float PLACE_ROW = 124;
constexpr float PLACE_GAP = 14;
constexpr glm::vec2 MEDAL{78, 92};
constexpr float MEDAL_TEXT = 40;
constexpr float MEDAL_NUMBER_BOTTOM = 20;  // the number centres on the disc, above the tails
constexpr glm::vec2 WORKER{76, 106};
constexpr float SEAT_PICTURE = 84;
constexpr float PLACE_TEXT_WIDTH = 150;
// A seat's row is its colour washed this far toward white.
constexpr float SEAT_WASH = 0.72f;
// The face of the kit's list row, which a tint multiplies: on its cream a plain pale blue would come out grey.
constexpr engine::Color ROW_FACE = engine::Color::FromRgba32(0xF4E8D0FF);

template <typename Popup, typename Action>
void OnClick(ui::UIOptionButton& button, Popup& popup, Action action) {
    button.onClick.Connect([target = &popup, action] { action(*target); }, popup);
}

engine::RectTransform& Row(engine::Node& body, std::string name, float top, float height) {
    engine::RectTransform& row = popup::Box(body, std::move(name), TOP, TOP, {0, height}, {0, -top});
    row.SetAnchors({0, 1}, {1, 1});
    row.SetSizeDelta({0, height});
    return row;
}

// The tint that makes a list row show the seat's washed colour, as near as the row's cream allows: the shade
// kept, the brightest channel at full.
engine::Color SeatGround(const engine::Color& colour) {
    const glm::vec3 washed = glm::mix(glm::vec3(colour.r, colour.g, colour.b), glm::vec3(1), SEAT_WASH);
    const glm::vec3 tint = washed / glm::vec3(ROW_FACE.r, ROW_FACE.g, ROW_FACE.b);
    const glm::vec3 kept = tint / std::max({tint.x, tint.y, tint.z, 1.0f});
    return {kept.x, kept.y, kept.z, 1};
}

ui::CounterText& Counter(engine::RectTransform& box, const ui::Theme& theme, float size, const engine::Color& colour) {
    engine::Label& label = popup::Text(box, theme, size, colour, false);
    label.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    auto& counter = box.node().AddComponent<ui::CounterText>();
    counter.field = label;
    return counter;
}

// The experience row: a gold star, the counted amount and "XP".
ui::CounterText& ExperienceRow(engine::Node& body, const ui::Theme& theme, float top) {
    engine::RectTransform& row = Row(body, "Experience", top, XP_ROW);
    popup::Sliced(row, theme.Sprite(ui::Kit::ListRow));
    Pictogram(popup::Box(row.node(), "Star", LEFT, LEFT, glm::vec2(XP_ICON), {ROW_INSET, 4}), theme, ui::Icon::Goals,
              XP_ICON, Palette::Gold);
    engine::RectTransform& unit = popup::Box(row.node(), "Unit", RIGHT, RIGHT, {180, XP_ROW}, {-ROW_INSET, 4});
    engine::Label& unitText = popup::Text(unit, theme, Metrics::HeadingText, Palette::TextMuted, false);
    unitText.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
    popup::Localized(unitText, "dialog_result_xp");
    engine::RectTransform& amount =
        popup::Fill(row.node(), "Amount", ROW_INSET + XP_ICON + Metrics::Gap, 0, ROW_INSET + 180, 0);
    return Counter(amount, theme, XP_TEXT, Palette::TextOnPaper);
}

engine::Label& SecondsLine(engine::Node& body, const ui::Theme& theme) {
    engine::RectTransform& line = popup::Box(body, "Seconds", BOTTOM, BOTTOM, {0, SECONDS_HEIGHT});
    line.SetAnchors({0, 0}, {1, 0});
    line.SetSizeDelta({0, SECONDS_HEIGHT});
    return popup::Text(line, theme, Metrics::BodyText, Palette::TextMuted, false);
}

// Glints round the centre of `parent`, in gold so they read on paper and on the gold row.
void Glints(engine::Node& parent, const ui::Theme& theme, const std::array<Glint, 3>& glints) {
    for (std::size_t i = 0; i < glints.size(); ++i) {
        engine::RectTransform& glint = popup::Box(parent, "Glint" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f},
                                                  glm::vec2(glints[i].size), glints[i].at);
        Picture(glint, theme.Sprite(ui::Kit::Sparkle)).SetColor(Palette::Gold);
    }
}

template <typename Popup>
void ResultButtons(const popup::Frame& frame, const ui::Theme& theme, Popup& popup) {
    auto exit = popup::FootButton(frame, "ExitButton", theme, ui::ButtonColor::Action, 0, 2);
    popup::Localized(exit.caption, "dialog_exit_option");
    auto again = popup::FootButton(frame, "PlayAgainButton", theme, ui::ButtonColor::Go, 1, 2);
    popup::Localized(again.caption, "dialog_play_again_option");
    OnClick(exit.button, popup, [](Popup& p) { p.dismiss(0); });
    OnClick(again.button, popup, [](Popup& p) { p.dismiss(1); });
}

}  // namespace

void BuildYouWon(engine::Node& root, const ui::Theme& theme) {
    auto frame = popup::MakeFrame(root, "PopupYouWon", theme, WON, true);
    popup::Localized(*frame.title, "dialog_you_won_title");
    auto& popup = frame.dialog.AddComponent<PopupYouWon>();
    popup.confetti = Confetti(frame, theme, 7);
    ResultButtons(frame, theme, popup);

    engine::Node& body = frame.body.node();
    engine::RectTransform& trophy = Row(body, "Trophy", 0, TROPHY);
    Pictogram(trophy, theme, ui::Icon::Leaders, TROPHY, Palette::Gold);
    Glints(trophy.node(), theme, TROPHY_GLINTS);
    const float coinsTop = TROPHY + Metrics::SmallGap;
    engine::RectTransform& coins = Row(body, "Coins", coinsTop, COINS_ROW);
    popup::Sliced(coins, theme.Sprite(ui::Kit::ListRowSelected));
    engine::RectTransform& coin = popup::Box(coins.node(), "Coin", LEFT, LEFT, glm::vec2(COIN_SIZE), {ROW_INSET, 3});
    Picture(coin, theme.Sprite(ui::Kit::Coin));
    Glints(coin.node(), theme, GLINTS);
    engine::RectTransform& amount =
        popup::Fill(coins.node(), "Amount", ROW_INSET + COIN_SIZE + Metrics::Gap, 0, ROW_INSET, 0);
    popup.totalCoinsField = Counter(amount, theme, COINS_TEXT, Palette::GoldDark);
    popup.totalXPField = ExperienceRow(body, theme, coinsTop + COINS_ROW + Metrics::Gap);
    popup.secondsField = SecondsLine(body, theme);
}

void BuildYouLose(engine::Node& root, const ui::Theme& theme) {
    auto frame = popup::MakeFrame(root, "PopupYouLose", theme, LOST, true);
    auto& popup = frame.dialog.AddComponent<PopupYouLose>();
    popup.titleField = frame.title;
    ResultButtons(frame, theme, popup);

    engine::Node& body = frame.body.node();
    engine::RectTransform& words = Row(body, "Description", 0, DESCRIPTION_HEIGHT);
    popup.descriptionField = popup::Text(words, theme, DESCRIPTION_TEXT, Palette::TextOnPaper, true);
    popup.totalXPField = ExperienceRow(body, theme, DESCRIPTION_HEIGHT + Metrics::Gap);
    popup.secondsField = SecondsLine(body, theme);
}

void BuildGameOverOffline(engine::Node& root, const ui::Theme& theme) {
    auto frame = popup::MakeFrame(root, "PopupGameOverOffline", theme, OFFLINE, true);
    popup::Localized(*frame.title, "dialog_local_gameover_title");
    auto& popup = frame.dialog.AddComponent<PopupGameOverOffline>();
    popup.confetti = Confetti(frame, theme, 11);
    auto ok = popup::FootButton(frame, "ExitButton", theme, ui::ButtonColor::Go, 0, 1);
    popup::Localized(ok.caption, "dialog_exit_option");
    OnClick(ok.button, popup, [](PopupGameOverOffline& p) { p.dismiss(); });

    auto sprite = [&theme](std::string_view name) {
        const engine::Sprite* found = theme.Sprite(name);
        return found ? *found : engine::Sprite{};
    };
    popup.avatarEmpty = sprite(DialogArt::SeatEmpty);
    popup.avatarHuman = sprite(DialogArt::SeatPerson);
    popup.avatarCPU = sprite(DialogArt::SeatCpu);
    for (std::size_t seat = 0; seat < 4; ++seat) {
        popup.seatFigures[seat] = sprite(DialogArt::Workers[seat]);
        popup.seatGrounds[seat] = SeatGround(Palette::Seats[seat]);
    }

    engine::Node& body = frame.body.node();
    for (int place = 0; place < PopupGameOverOffline::ROWS; ++place) {
        const auto p = static_cast<std::size_t>(place);
        engine::RectTransform& row = Row(body, "Place" + std::to_string(place + 1),
                                         static_cast<float>(place) * (PLACE_ROW + PLACE_GAP), PLACE_ROW);
        popup.slotsGrounds[p] =
            popup::Sliced(row, theme.Sprite(place == 0 ? ui::Kit::ListRowSelected : ui::Kit::ListRow));

        engine::RectTransform& medal = popup::Box(row.node(), "Medal", LEFT, LEFT, MEDAL, {Metrics::Gap, 0});
        Picture(medal, theme.Sprite(DialogArt::Medals[p]));
        engine::RectTransform& number = popup::Fill(medal.node(), "Number", 0, MEDAL_NUMBER_BOTTOM, 0, 0);
        popup::Text(number, theme, MEDAL_TEXT, Palette::Ink, false).SetText(std::to_string(place + 1));
        popup.badgePositions[p] = medal.node();

        float x = Metrics::Gap + MEDAL.x + Metrics::Gap;
        engine::RectTransform& worker = popup::Box(row.node(), "Worker", LEFT, LEFT, WORKER, {x, 2});
        popup.slotsFigures[p] = Picture(worker, nullptr);
        x += WORKER.x + Metrics::SmallGap;
        engine::RectTransform& picture = popup::Box(row.node(), "Avatar", LEFT, LEFT, glm::vec2(SEAT_PICTURE), {x, 0});
        popup.slotsAvatars[p] = Picture(picture, &popup.avatarEmpty);
        x += SEAT_PICTURE + Metrics::Gap;

        engine::RectTransform& placeBox =
            popup::Box(row.node(), "Position", RIGHT, RIGHT, {PLACE_TEXT_WIDTH, PLACE_ROW}, {-Metrics::Gap, 0});
        engine::Label& placeText = popup::Text(placeBox, theme, Metrics::HeadingText, Palette::TextOnPaper, false);
        placeText.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
        popup.slotsPositions[p] = placeText;

        engine::RectTransform& name = popup::Fill(row.node(), "Name", x, 0, PLACE_TEXT_WIDTH + 2 * Metrics::Gap, 0);
        engine::Label& nameText = popup::Text(name, theme, Metrics::HeadingText, Palette::TextOnPaper, false);
        nameText.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
        popup.slotsNames[p] = nameText;
    }
    popup.emptyGround = engine::Color::White();
}

}  // namespace gameplay::layout
