// The leaderboard, achievements and shop pages. Every page has its heading ribbon under the top bar and its
// content on a paper card between the heading and the tab bar. Lists scroll inside the card.
#include "ui/menu/layout/menu_tabs_layout.h"

#include <fmt/format.h>

#include <cstdlib>

#include "core/ads/billing_management.h"
#include "core/localization/localized_text.h"
#include "engine/render/material.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/menu/layout/menu_layout.h"
#include "ui/menu/profile_panel.h"
#include "ui/widgets/layout/parts.h"

namespace ui::layout {

namespace {

// Anchors and pivots are fractions of a rectangle with y running upwards, so {0, 1} is the top
// left corner. Offsets from it go down with a negative y.
constexpr glm::vec2 TOP_LEFT{0, 1};
constexpr float HEADING_WIDTH = 640;
constexpr float CARD_SIDE = Metrics::ScreenMargin;
constexpr float COLUMN_WIDTH = Metrics::CanvasWidth - 2 * CARD_SIDE;
constexpr float CARD_PADDING = Metrics::Gap;
// The pair of buttons above the leaderboard's list.
constexpr float CHOICE_HEIGHT = Metrics::SmallButtonHeight;
// Two of these and one Gap stand side by side in the leaderboard's card, so twice this width plus
// the Gap has to stay within COLUMN_WIDTH.
constexpr float CHOICE_WIDTH = 440;
constexpr float RESETS_HEIGHT = 60;

// A leaderboard row.
constexpr float LEADER_ROW = Metrics::RowHeight;
// The distance from the top of one row to the top of the next. The panel gets this as its
// rowHeight while the row itself is drawn LEADER_ROW high, and the difference is the gap seen
// between rows.
constexpr float LEADER_STEP = LEADER_ROW + Metrics::SmallGap;
constexpr float POSITION_WIDTH = 150;
constexpr float AVATAR = 100;
constexpr float AVATAR_RIM = 8;
constexpr float MEDAL_SIZE = 96;
constexpr float SCORE_WIDTH = 250;

// An achievement row.
constexpr float AWARD_ROW = 220;
// Like LEADER_STEP, the pitch of the rows and not their drawn height.
constexpr float AWARD_STEP = AWARD_ROW + Metrics::SmallGap;
constexpr float MEDAL = 150;
constexpr float MEDAL_ICON = 76;
// The width also sets the prize's box and the space the title and description leave free at the
// right, so widening the button narrows the texts.
constexpr glm::vec2 COLLECT_SIZE{230, 110};
constexpr float PRIZE_HEIGHT = 56;
constexpr float TICK = 84;

// The shop's cards.
constexpr float BONUS_CARD = 420;
// Taller than the bonus card because the streak of dots and its rewards stand between the
// description and the button.
constexpr float VIDEO_CARD = 640;
constexpr glm::vec2 SHOP_BUTTON{560, Metrics::ButtonHeight};
constexpr float SHOP_ICON = 120;
// Measured between the centres of the first and last dots. Half a dot hangs over at either end, so
// the streak takes 760 + 72 = 832 across the card.
constexpr float STREAK_WIDTH = 760;
constexpr float STREAK_DOT = 72;

// Puts the lookup component on the label's own node and points it back at the label. The key is
// copied into a string, so the view passed in need not outlive the call.
void Localize(engine::Label& label, std::string_view key) {
    auto& text = label.node().AddComponent<core::LocalizedText>(std::string(key));
    text.textObj = label;
}

// Makes a page that fills its parent and starts switched off, so the page builders below can add
// to it without anything showing until the page is made active.
engine::Node& Page(engine::Node& pages, std::string name) {
    engine::Node& page = Fill(pages, std::move(name)).node();
    page.SetActive(false);
    return page;
}

// The paper card under the heading, down to `bottom` above the tab bar.
// Every card is a column as wide as on a phone held upright, so a wide screen centres it rather than spreads it.
engine::RectTransform& ContentCard(engine::Node& page, std::string name, float top, float bottom) {
    // The card is anchored to the middle of the page across and to both its edges vertically, so
    // its width is fixed while its height follows the page. `top` is measured down from the page's
    // top edge; `bottom` is extra space on top of the tab bar and its gap.
    engine::RectTransform& card = engine::AddRectChild(page, std::move(name));
    const float bottomEdge = Metrics::TabBarHeight + Metrics::Gap + bottom;
    card.SetAnchors({0.5f, 0}, {0.5f, 1});
    // Between stretched anchors the size is added to the parent's, so the negative height is what
    // the card gives up. With top 300 and bottomEdge 200 on a page 2000 high, the card is 2000 -
    // 500 = 1500 high.
    card.SetSizeDelta({COLUMN_WIDTH, -(top + bottomEdge)});
    // Unequal margins move the centre by half their difference. In the same example that is (200 -
    // 300) / 2 = -50, which puts the card from 200 to 1700 above the page's bottom and so 300
    // below its top. The formula holds for a pivot at the card's centre.
    card.SetAnchoredPosition({0, (bottomEdge - top) / 2});
    return card;
}

// A vertical list inside `area`: the viewport masks, the content hangs from its top and grows downwards.
struct List {
    // Both are references to components that live on the scene's nodes; the struct owns nothing
    // and can be dropped once their addresses are taken.
    engine::ScrollView& scroll;
    engine::RectTransform& content;
};
// Turns `area` itself into the viewport and adds one child for the rows. `width` has to be the
// area's real width, because the content does not stretch and the row builders read their own
// width from it.
List ScrollList(engine::RectTransform& area, float width) {
    area.node().AddComponent<engine::RectMask>();
    // The empty parts of the list take the drag too.
    area.node().AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    auto& scroll = area.node().AddComponent<engine::ScrollView>();
    scroll.SetMovement(engine::ScrollView::Movement::Elastic);
    engine::RectTransform& content = engine::AddRectChild(area.node(), "Content");
    // With both anchors at one point the size delta is the plain size, which is what lets
    // LeaderRow and AwardRow use sizeDelta().x as the row's width. Stretched anchors would turn
    // that number into a difference from the parent.
    content.SetAnchors(TOP, TOP);
    content.SetPivot(TOP);
    // The height starts at zero, since no rows exist yet. The pivot at the top makes any height
    // given later extend downwards and leaves the first row where it is.
    content.SetSizeDelta({width, 0});
    scroll.SetContent(&content);
    return {scroll, content};
}

// A kit button of `size` with a localised caption (or a caption the behaviour sets, when `key` is empty).
popup_layout::Button CaptionButton(engine::RectTransform& box, const Theme& theme, ButtonColor color,
                                   std::string_view key, float textSize) {
    // `box` becomes the button, and the caption goes on the kit's face with 20 kept free at the
    // left and right. The insets of popup_layout::Fill run left, bottom, right, top.
    const KitButtonParts kit = KitButton(box, theme, color);
    engine::RectTransform& text = popup_layout::Fill(kit.face, "Caption", 20, 0, 20, 0);
    engine::Label& caption = popup_layout::ShadowedText(text, theme, textSize, popup_layout::ON_COLOUR);
    if (!key.empty()) Localize(caption, key);
    return {kit.button, caption};
}

// Connects a click to a member function chosen at compile time, so a call names the class and the
// method, as in Bind<ShopPanel, &ShopPanel::FreeCoins>(button, panel).
template <typename Panel, void (Panel::*Action)()>
void Bind(UIOptionButton& button, Panel& panel) {
    // The lambda keeps a bare pointer to the panel, so the panel has to be alive whenever the
    // click is delivered.
    button.onClick.Connect([target = &panel] { (target->*Action)(); }, panel);
}

// ---------------------------------------------------------------- leaderboard

engine::RectTransform& LeaderRow(engine::Node& list, const Theme& theme, const LeadersPanel::Row& row, int rank) {
    // The name uses the number of children before this one is added: Row0, Row1 and so on. No
    // offset is given, so a new row lies at the list's top edge, and the box is returned for the
    // caller to place.
    engine::RectTransform& box = Box(list, fmt::format("Row{0}", list.ChildCount()), TOP, TOP,
                                     {list.GetComponent<engine::RectTransform>()->sizeDelta().x, LEADER_ROW});
    engine::Image& face = Sliced(box, theme.Sprite(row.isLocalPlayer ? Kit::ListRowSelected : Kit::ListRow));
    // A tap on the row opens the player's public profile.
    face.SetRaycastTarget(true);
    auto& player = box.node().AddComponent<PlayerSlotRow>();
    // The first argument is false on the local player's own row. The row's data goes in here,
    // before the click is bound to InfoClick on the same component.
    player.Initialise(!row.isLocalPlayer, row.id, false, row.score, row.position);
    auto& press = box.node().AddComponent<UIOptionButton>();
    press.img = face;
    Bind<PlayerSlotRow, &PlayerSlotRow::InfoClick>(press, player);
    engine::RectTransform& place =
        Box(box.node(), "Place", LEFT, LEFT, {POSITION_WIDTH, LEADER_ROW}, {Metrics::SmallGap, 0});
    // The first three places stand on their medals.
    if (rank >= 1 && rank <= 3)
        layout::Picture(Box(place.node(), "Medal", CENTRE, CENTRE, glm::vec2(MEDAL_SIZE)),
                        theme.Sprite(Kit::Medals[static_cast<std::size_t>(rank - 1)]));
    // The text colour follows the same test as the medal: light on a medal, dark on the bare row.
    // A rank outside 1 to 3, including 0 for a position that is not a number, gets no medal.
    engine::Label& position = Text(Fill(place.node(), "Position"), theme, Metrics::BodyText,
                                   rank >= 1 && rank <= 3 ? Palette::TextOnColour : Palette::TextOnPaper);
    // Shows the position as it came, with its leading character; `rank` serves just to choose the
    // medal and the colour.
    position.SetText(row.position);

    engine::RectTransform& avatar =
        Box(box.node(), "Avatar", LEFT, LEFT, glm::vec2(AVATAR), {POSITION_WIDTH + Metrics::SmallGap, 0});
    Sliced(avatar, theme.Sprite(Kit::AvatarFrame), row.isLocalPlayer ? Palette::Gold : Palette::Action);
    layout::Picture(Fill(avatar.node(), "Picture", AVATAR_RIM), theme.Sprite(Kit::AvatarDefault));

    // Counts the position column and the avatar, with two gaps for the spaces around them. The
    // avatar's own offset uses POSITION_WIDTH too, so the two move together when that changes.
    constexpr float nameLeft = POSITION_WIDTH + AVATAR + 2 * Metrics::Gap;
    engine::RectTransform& nameBox = popup_layout::Fill(box.node(), "Nickname", nameLeft, 0, SCORE_WIDTH, 0);
    engine::Label& nickname = Text(nameBox, theme, Metrics::BodyText, Palette::TextOnPaper);
    nickname.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    nickname.SetText(row.nickname);

    engine::RectTransform& scoreBox =
        Box(box.node(), "ScoreBox", RIGHT, RIGHT, {SCORE_WIDTH, LEADER_ROW}, {-Metrics::Gap, 0});
    IconText(Box(scoreBox.node(), "Icon", LEFT, LEFT, glm::vec2(48)), theme, Icon::Leaders, 40, Palette::GoldDark);
    // The left inset of 56 is the icon's 48 plus 8 of space. Aligning to the right keeps the last
    // digits of the scores in one column from row to row.
    engine::Label& score =
        Text(popup_layout::Fill(scoreBox.node(), "Score", 56, 0, 0, 0), theme, Metrics::BodyText, Palette::TextOnPaper);
    score.SetAlignment(engine::HorizontalAlign::Right, engine::VerticalAlign::Middle);
    score.SetText(row.score);
    return box;
}

// ---------------------------------------------------------------- achievements

AchievementsAwardsPanel::MadeRow AwardRow(engine::Node& list, const Theme& theme,
                                          const std::shared_ptr<engine::Material>& grey) {
    // Read from the list's content, so the row is as wide as ScrollList was told.
    const float width = list.GetComponent<engine::RectTransform>()->sizeDelta().x;
    engine::RectTransform& box = Box(list, fmt::format("Award{0}", list.ChildCount()), TOP, TOP, {width, AWARD_ROW});
    Sliced(box, theme.Sprite(Kit::ListRow));
    auto& award = box.node().AddComponent<AchievementAward>();
    // The rows share one grey material; changing a value on it through one row would show on the
    // others.
    award.materialBNW = grey;

    engine::RectTransform& medal = Box(box.node(), "Medal", LEFT, LEFT, glm::vec2(MEDAL), {Metrics::Gap, 0});
    // The gold medal is the picture a row starts with, and the award keeps a pointer to the image
    // so that it can be changed later.
    award.picture = &layout::Picture(medal, theme.Sprite(Kit::IconButton(IconButtonColor::Gold)));
    // Each achievement shows its own badge; without the badges, a trophy on the gold medal.
    award.pictures = theme.AchievementBadges();
    if (award.pictures.empty())
        IconText(Fill(medal.node(), "Trophy"), theme, Icon::Leaders, MEDAL_ICON, Palette::TextOnColour);

    // One gap lies between the row's edge and the medal, the other between the medal and the text.
    // textRight does the same for the button's column.
    constexpr float textLeft = MEDAL + 2 * Metrics::Gap;
    constexpr float textRight = COLLECT_SIZE.x + 2 * Metrics::Gap;
    // The title and the description meet at one height. The title's bottom inset is 220 * 0.55 =
    // 121, and the description's top inset is 220 * 0.45 = 99, which is also 121 above the row's
    // bottom. The two factors must go on adding up to 1, or the boxes overlap or drift apart.
    engine::RectTransform& titleBox =
        popup_layout::Fill(box.node(), "Name", textLeft, AWARD_ROW * 0.55f, textRight, Metrics::Gap);
    award.title = &Text(titleBox, theme, Metrics::BodyText, Palette::TextOnPaper);
    award.title->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Middle);
    // One line that takes the lookup's text as it comes, already in display order when it is Arabic.
    award.title->SetVisualOrder(true);
    engine::RectTransform& descriptionBox =
        popup_layout::Fill(box.node(), "Description", textLeft, Metrics::Gap, textRight, AWARD_ROW * 0.45f);
    award.description = &popup_layout::Text(descriptionBox, theme, Metrics::SmallText, Palette::TextMuted, true);
    award.description->SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);
    // Takes the lookup's text as it comes too; the Arabic descriptions are each one line, the longer ones of
    // other languages wrap as written.
    award.description->SetVisualOrder(true);

    // The prize above the button, the button (or the tick once collected) at the right.
    engine::RectTransform& prize = Box(box.node(), "Prize", TOP_RIGHT, TOP_RIGHT, {COLLECT_SIZE.x, PRIZE_HEIGHT},
                                       {-Metrics::Gap, -Metrics::SmallGap});
    // The coin is 56 - 8 = 48 wide and the amount starts at 56, which leaves 8 between them.
    layout::Picture(Box(prize.node(), "Coin", LEFT, LEFT, glm::vec2(PRIZE_HEIGHT - 8)), theme.Sprite(Kit::Coin));
    award.coinsAmount = &Text(popup_layout::Fill(prize.node(), "Amount", PRIZE_HEIGHT, 0, 0, 0), theme,
                              Metrics::BodyText, Palette::GoldDark);

    // The prize hangs from the row's top and the button stands on its bottom. Their heights, 56
    // and 110, leave 54 of the row's 220 for the margins and the space between them, so a taller
    // button needs a taller AWARD_ROW.
    engine::RectTransform& buttonBox =
        Box(box.node(), "Collect", BOTTOM_RIGHT, BOTTOM_RIGHT, COLLECT_SIZE, {-Metrics::Gap, Metrics::Gap});
    // A white button, tinted by the row's state.
    const KitButtonParts kit = KitButton(buttonBox, theme, ButtonColor::Go);
    award.collectBtn = &kit.button;
    engine::Label& caption =
        Text(popup_layout::Fill(kit.face, "Caption", 12, 0, 12, 0), theme, Metrics::BodyText, Palette::TextOnColour);
    Localize(caption, "menu.goals.collect");
    award.collectText = &caption;
    Bind<AchievementAward, &AchievementAward::Collect>(kit.button, award);

    // The tick is centred on the medal's bottom right corner and then moved 12 inwards both ways.
    // Half of its 84 is 42, so it sticks out 30 beyond the medal.
    engine::RectTransform& tick = Box(medal.node(), "Check", BOTTOM_RIGHT, CENTRE, glm::vec2(TICK), {-12, 12});
    Tinted(tick, theme.Sprite(Kit::Dot), Palette::Go);
    IconText(Fill(tick.node(), "Glyph"), theme, Icon::Tick, TICK * 0.6f, Palette::TextOnColour);
    // The award gets the node and not the image, so that the dot and its glyph can be switched
    // together.
    award.check = &tick.node();
    return {box, award};
}

// ---------------------------------------------------------------- shop

engine::RectTransform& ShopCard(engine::Node& page, std::string name, const Theme& theme, float top, float height) {
    // Unlike ContentCard, this card has a fixed height and hangs from the page's top, so the
    // caller works out `top` for each card from the heights of those above it.
    engine::RectTransform& card = engine::AddRectChild(page, std::move(name));
    card.SetAnchors({0.5f, 1}, {0.5f, 1});
    card.SetPivot(TOP);
    card.SetSizeDelta({COLUMN_WIDTH, height});
    card.SetAnchoredPosition({0, -top});
    Sliced(card, theme.Sprite(Kit::Card));
    return card;
}

// Adds a wrapping text across the card, `top` below its upper edge. With an empty key no lookup is
// attached, and the caller is left to fill the returned label.
engine::Label& CardText(engine::Node& card, std::string name, const Theme& theme, float top, float height, float size,
                        const engine::Color& colour, std::string_view key) {
    engine::RectTransform& box = engine::AddRectChild(card, std::move(name));
    box.SetAnchors({0, 1}, {1, 1});
    box.SetPivot(TOP);
    // The anchors stretch across the card, so the negative width takes one CardPadding off at
    // either side.
    box.SetSizeDelta({-2 * Metrics::CardPadding, height});
    box.SetAnchoredPosition({0, -top});
    engine::Label& label = popup_layout::Text(box, theme, size, colour, true);
    if (!key.empty()) Localize(label, key);
    return label;
}

// Builds one dot for each entry of VIDEO_REWARDS and hands the bar and the ticks to
// WatchAdsCoinsStreak. `bottom` is the height of the dots above the card's bottom; the rewards
// hang below that line.
void Streak(engine::Node& card, const Theme& theme, float bottom) {
    engine::RectTransform& streak = Box(card, "Streak", BOTTOM, BOTTOM, {STREAK_WIDTH, STREAK_DOT}, {0, bottom});
    auto& watch = streak.node().AddComponent<WatchAdsCoinsStreak>();
    // The track between the first dot and the last, and its fill.
    engine::RectTransform& track =
        Box(streak.node(), "Track", CENTRE, CENTRE, {STREAK_WIDTH - STREAK_DOT, Metrics::ProgressHeight / 2});
    Sliced(track, theme.Sprite(Kit::SignalBar), Palette::PaperShade);
    engine::Image& fill = Sliced(Fill(track.node(), "Fill"), theme.Sprite(Kit::SignalBar), Palette::Go);
    fill.SetType(engine::ImageType::Filled);
    // The bar starts empty, in step with the ticks, which start hidden.
    fill.SetFillAmount(0);
    watch.bar = fill;

    // The spacing divides by count - 1, so the table needs at least two entries; a single one
    // would give 0 / 0 for its position.
    const auto count = core::BillingManagement::VIDEO_REWARDS.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The dots are spread evenly from 0 to 1 of the streak's width. Five rewards, for example,
        // would stand at 0, 0.25, 0.5, 0.75 and 1. The end dots reach 36 inwards, and the track of
        // 760 - 72 = 688 runs exactly between those inner edges.
        const float x = static_cast<float>(i) / static_cast<float>(count - 1);
        engine::RectTransform& slot =
            Box(streak.node(), fmt::format("Step{0}", i), {x, 0.5f}, CENTRE, glm::vec2(STREAK_DOT));
        Tinted(slot, theme.Sprite(Kit::Dot), Palette::PaperShade);
        engine::RectTransform& tick = Fill(slot.node(), "Tick");
        Tinted(tick, theme.Sprite(Kit::Dot), Palette::Go);
        IconText(Fill(tick.node(), "Glyph"), theme, Icon::Tick, STREAK_DOT * 0.55f, Palette::TextOnColour);
        tick.node().SetActive(false);
        // Added in step order, so ticks[i] belongs to VIDEO_REWARDS[i].
        watch.ticks.emplace_back(&tick.node());
        // The coins of the video at this step, under it.
        engine::Label& coins = Text(Box(slot.node(), "Reward", BOTTOM, TOP, {STREAK_DOT * 2, 44}, {0, -6}), theme,
                                    Metrics::SmallText, Palette::GoldDark);
        coins.SetText(std::to_string(core::BillingManagement::VIDEO_REWARDS[i]));
    }
}

}  // namespace

// The text's bottom inset of 36 against 8 at the top lifts the caption 14 above the ribbon's
// middle.
void PageHeading(engine::Node& page, const Theme& theme, std::string_view key) {
    engine::RectTransform& ribbon =
        Box(page, "Heading", TOP, TOP, {HEADING_WIDTH, Metrics::RibbonHeight}, {0, -PageHeadingTop});
    Sliced(ribbon, theme.Sprite(Kit::Ribbon(RibbonColor::Action)));
    engine::RectTransform& text = popup_layout::Fill(ribbon.node(), "Text", 60, 36, 60, 8);
    Localize(popup_layout::ShadowedText(text, theme, Metrics::HeadingText, popup_layout::ON_COLOUR), key);
}

// Builds the page and wires the panel, but makes no rows: the panel gets the list's content, the
// row pitch and makeRow to build them with. `theme` is held by reference in makeRow, so it has to
// outlive the panel.
LeadersPanel& LeadersPage(engine::Node& pages, std::string name, const Theme& theme, std::string_view headingKey,
                          std::shared_ptr<engine::Blackboard> blackboard) {
    engine::Node& page = Page(pages, std::move(name));
    PageHeading(page, theme, headingKey);
    auto& panel = page.AddComponent<LeadersPanel>();
    panel.blackboard = std::move(blackboard);

    // Without a connection the page keeps only its heading.
    engine::RectTransform& window = ContentCard(page, "Leaderboard", PageContentTop, 0);
    // Switched off separately from the page, so opening the page shows the heading alone until the
    // window is made active through the panel's pointer.
    window.node().SetActive(false);
    Sliced(window, theme.Sprite(Kit::Card));
    panel.leaderboardWindow = &window.node();

    // The buttons hang from their top centres, each moved half a button and half a gap from the
    // middle. With a gap of 20 the offsets would be -230 and 230, so the left button would end at
    // -10 and the right one begin at 10.
    engine::RectTransform& top = Box(window.node(), "TopPlayers", TOP, TOP, {CHOICE_WIDTH, CHOICE_HEIGHT},
                                     {-(CHOICE_WIDTH + Metrics::Gap) / 2, -CARD_PADDING});
    Bind<LeadersPanel, &LeadersPanel::GetTop25Players>(
        CaptionButton(top, theme, ButtonColor::Action, "menu.leaderboard.top", Metrics::BodyText).button, panel);
    engine::RectTransform& mine = Box(window.node(), "MyPosition", TOP, TOP, {CHOICE_WIDTH, CHOICE_HEIGHT},
                                      {(CHOICE_WIDTH + Metrics::Gap) / 2, -CARD_PADDING});
    Bind<LeadersPanel, &LeadersPanel::GetMyPosition>(
        CaptionButton(mine, theme, ButtonColor::Gold, "menu.leaderboard.mine", Metrics::BodyText).button, panel);

    // The offsets down the card build on each other: buttons, reset date, list. A change to one
    // height moves what lies below it, and the list gives up the space.
    constexpr float resetsTop = CARD_PADDING + CHOICE_HEIGHT + Metrics::SmallGap;
    panel.leaderboardResetsDate = &CardText(window.node(), "ResetsDate", theme, resetsTop, RESETS_HEIGHT,
                                            Metrics::SmallText, Palette::TextMuted, {});
    // The date comes filled in by the lookup, in display order when it is Arabic: one line that shrinks.
    panel.leaderboardResetsDate->SetWrap(false);
    panel.leaderboardResetsDate->SetVisualOrder(true);

    constexpr float listTop = resetsTop + RESETS_HEIGHT + Metrics::SmallGap;
    engine::RectTransform& area =
        popup_layout::Fill(window.node(), "List", CARD_PADDING, CARD_PADDING, CARD_PADDING, listTop);
    // The same as COLUMN_WIDTH less the list's padding on both sides, which is the width of
    // `area`. If the card's width or the list's insets change, this has to follow.
    const float width = Metrics::CanvasWidth - 2 * (CARD_SIDE + CARD_PADDING);
    const List list = ScrollList(area, width);
    // `list` is a local, but its members are references, so these are the addresses of the
    // components on the nodes and stay good after the function returns.
    panel.leaderboardListContainer = &list.content;
    panel.scrollView = &list.scroll;
    panel.listWidth = width;
    panel.rowHeight = LEADER_STEP;
    panel.makeRow = [&theme](engine::Node& container, const LeadersPanel::Row& row) -> engine::RectTransform& {
        // Skips the one character in front of the number, so "#3" gives 3. Text that does not
        // start with a number after it gives 0, which LeaderRow treats as a place without a medal.
        return LeaderRow(container, theme, row, std::atoi(row.position.c_str() + 1));
    };
    return panel;
}

// Built like the leaderboard, except that the card is left switched on and so appears together
// with its page.
AchievementsAwardsPanel& GoalsPage(engine::Node& pages, std::string name, const Theme& theme,
                                   std::string_view headingKey) {
    engine::Node& page = Page(pages, std::move(name));
    PageHeading(page, theme, headingKey);
    engine::RectTransform& card = ContentCard(page, "Achievements", PageContentTop, 0);
    Sliced(card, theme.Sprite(Kit::Card));
    engine::RectTransform& area =
        popup_layout::Fill(card.node(), "List", CARD_PADDING, CARD_PADDING, CARD_PADDING, CARD_PADDING);
    const float width = Metrics::CanvasWidth - 2 * (CARD_SIDE + CARD_PADDING);
    const List list = ScrollList(area, width);

    // Achievements not yet granted show their pictures in grey.
    auto grey = engine::Material::Create(engine::BuiltinShader::SpriteHsbc, "achievement not granted");
    grey->SetFloat("_Hue", 0);
    grey->SetFloat("_Brightness", 0.12f);
    grey->SetFloat("_Contrast", 1);
    // Zero saturation is what takes the colour out of the pictures.
    grey->SetFloat("_Saturation", 0);

    auto& panel = page.AddComponent<AchievementsAwardsPanel>();
    panel.listContainer = &list.content;
    panel.rowHeight = AWARD_STEP;
    // `grey` is captured by value, so the shared pointer keeps the material alive as long as
    // makeRow exists. `theme` is a reference and must outlive the panel.
    panel.makeRow = [&theme, grey](engine::Node& container) { return AwardRow(container, theme, grey); };
    return panel;
}

// Stacks two cards of fixed height, with no scrolling. Their 420 + 640 = 1060 and the gap between
// them have to fit between PageContentTop and the tab bar, so a taller card needs room checked on
// the shortest canvas.
ShopPanel& ShopPage(engine::Node& pages, std::string name, const Theme& theme, std::string_view headingKey) {
    engine::Node& page = Page(pages, std::move(name));
    PageHeading(page, theme, headingKey);
    auto& panel = page.AddComponent<ShopPanel>();

    // The bonus: a gift, what it is, and the button with its countdown.
    engine::RectTransform& bonus = ShopCard(page, "Bonus", theme, PageContentTop, BONUS_CARD);
    IconText(Box(bonus.node(), "Gift", TOP_LEFT, TOP_LEFT, glm::vec2(SHOP_ICON), {CARD_PADDING, -CARD_PADDING}), theme,
             Icon::Gift, SHOP_ICON * 0.8f, Palette::GoldDark);
    // The bottom inset makes the title's box exactly as high as the icon beside it: the padding
    // above and 420 - padding - 120 below leave 120. The title therefore stays level with the gift
    // when the card's height changes.
    engine::RectTransform& bonusTitle =
        popup_layout::Fill(bonus.node(), "BonusTitle", CARD_PADDING + SHOP_ICON + Metrics::Gap,
                           BONUS_CARD - CARD_PADDING - SHOP_ICON, CARD_PADDING, CARD_PADDING);
    engine::Label& title = popup_layout::Text(bonusTitle, theme, Metrics::HeadingText, Palette::TextOnPaper, true);
    Localize(title, "menu.shop.bonus_title");
    CardText(bonus.node(), "Description", theme, CARD_PADDING + SHOP_ICON + Metrics::SmallGap, 80, Metrics::SmallText,
             Palette::TextMuted, "menu.shop.bonus_description");
    engine::RectTransform& collectBox =
        Box(bonus.node(), "CollectButton", BOTTOM, BOTTOM, SHOP_BUTTON, {0, CARD_PADDING});
    // The caption turns into the countdown while the bonus is not ready.
    const popup_layout::Button collect =
        CaptionButton(collectBox, theme, ButtonColor::Gold, PopupShop::COLLECT_KEY, Metrics::ButtonText);
    // `collect` holds references, so the panel gets the addresses of the button and the label on
    // the nodes, not of this local.
    panel.collectButton = &collect.button;
    panel.collectText = &collect.caption;
    Bind<ShopPanel, &ShopPanel::CollectCoins>(collect.button, panel);

    // Free coins: a video, what it pays, the streak and the button.
    const float videoTop = PageContentTop + BONUS_CARD + Metrics::Gap;
    engine::RectTransform& video = ShopCard(page, "FreeCoins", theme, videoTop, VIDEO_CARD);
    IconText(Box(video.node(), "Video", TOP_LEFT, TOP_LEFT, glm::vec2(SHOP_ICON), {CARD_PADDING, -CARD_PADDING}), theme,
             Icon::Video, SHOP_ICON * 0.8f, Palette::ActionDark);
    engine::RectTransform& videoTitle =
        popup_layout::Fill(video.node(), "VideoTitle", CARD_PADDING + SHOP_ICON + Metrics::Gap,
                           VIDEO_CARD - CARD_PADDING - SHOP_ICON, CARD_PADDING, CARD_PADDING);
    engine::Label& videoHeading =
        popup_layout::Text(videoTitle, theme, Metrics::HeadingText, Palette::TextOnPaper, true);
    Localize(videoHeading, "menu.shop.video_title");
    CardText(video.node(), "Description", theme, CARD_PADDING + SHOP_ICON + Metrics::SmallGap, 80, Metrics::SmallText,
             Palette::TextMuted, "menu.shop.video_description");
    // Puts the dots 90 above the top of the button. The rewards hang from 6 to 50 below the dots,
    // which leaves 40 clear above the button.
    Streak(video.node(), theme, CARD_PADDING + Metrics::ButtonHeight + 90);
    engine::RectTransform& watchBox = Box(video.node(), "WatchButton", BOTTOM, BOTTOM, SHOP_BUTTON, {0, CARD_PADDING});
    // The panel keeps no pointer to this button or its caption, unlike the bonus button, whose
    // caption changes.
    Bind<ShopPanel, &ShopPanel::FreeCoins>(
        CaptionButton(watchBox, theme, ButtonColor::Go, "menu.shop.watch", Metrics::ButtonText).button, panel);
    return panel;
}

}  // namespace ui::layout
