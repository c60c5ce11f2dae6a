// The general dialogs: the information dialog and the question under a blue ribbon, the coin notices under a
// gold one with a coin over their text, the small status card with its countdown and a close button, the pause,
// which shows nothing, and the plain leaderboard notice with the gold medal over its text.
#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_ad_rewarded.h"
#include "ui/dialogs/popup_delay.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_leaderboard.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_simple_status.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

using popup_layout::FrameShape;

// Sizes are portrait first, then landscape. The ribbon's width is 0.76 of the portrait width, so
// changing 920 changes the ribbon too.
constexpr FrameShape MESSAGE{{920, 760}, {1240, 700}, RibbonColor::Action};
constexpr FrameShape COINS{{920, 860}, {1240, 800}, RibbonColor::Gold};
// With nullopt MakeFrame draws no ribbon and leaves frame.title empty, so a builder using this
// shape must not dereference the title.
constexpr FrameShape STATUS{{780, 330}, {960, 330}, std::nullopt};

// The largest size, not a fixed one: Content asks for wrapping, so Text may shrink a long message
// from 46 down to 0.8 of Metrics::SmallText.
constexpr float CONTENT_TEXT = 46;

// The coin notices and the leaderboard: a picture (the coin, the medal) above the text.
constexpr float PICTURE_SIZE = 132;
constexpr float PICTURE_GAP = Metrics::SmallGap;

// The status card: its line above the countdown, and the close button on its top-right corner.
constexpr float STATUS_LINE_HEIGHT = 150;
constexpr float STATUS_SECONDS_HEIGHT = 56;
// From the card's corner the centre of the button's face moves 18 units left and 18 down.
constexpr glm::vec2 CLOSE_CORNER_OFFSET{-18, -18};

// Given to Box as both anchor and pivot, this hangs a box from the parent's top edge; y runs from
// 0 at the bottom to 1 at the top.
constexpr glm::vec2 TOP_CENTRE{0.5f, 1};
constexpr glm::vec2 BOTTOM_CENTRE{0.5f, 0};
constexpr glm::vec2 TOP_RIGHT{1, 1};

// Takes a pointer to a member function without arguments, unlike setup_layout::OnClick, which
// calls its action with the dialog. The lambda holds a plain pointer; passing `popup` to Connect
// as well ties the connection to the dialog's life.
template <typename Popup, typename Action>
void OnClick(UIOptionButton& button, Popup& popup, Action action) {
    button.onClick.Connect([target = &popup, action] { (target->*action)(); }, popup);
}

// The wrapped message text shared by these dialogs. The label fills `box`, so the caller decides
// the room it gets, and the label is returned to be kept by a dialog or given a fixed key.
engine::Label& Content(engine::RectTransform& box, const Theme& theme) {
    return popup_layout::Text(box, theme, CONTENT_TEXT, Palette::TextOnPaper, true);
}

// The picture `name` and, under it, the text's box.
engine::RectTransform& PictureAndText(const popup_layout::Frame& frame, const Theme& theme, std::string name,
                                      std::string_view sprite) {
    // A square box at the middle of the body's top edge. The sprite keeps its proportions inside
    // it, so a picture that is not square is not stretched.
    auto& box =
        popup_layout::Box(frame.body.node(), std::move(name), TOP_CENTRE, TOP_CENTRE, {PICTURE_SIZE, PICTURE_SIZE});
    auto& picture = box.node().AddComponent<engine::Image>();
    picture.SetSprite(theme.Sprite(sprite));
    picture.SetPreserveAspect(true);
    // The picture is decoration and must not take the pointer.
    picture.SetRaycastTarget(false);
    // The insets run left, bottom, right, top, so just the top is cut: the text starts 132 units
    // plus the gap below the body's top and takes the rest of the body.
    return popup_layout::Fill(frame.body.node(), "Text", 0, 0, 0, PICTURE_SIZE + PICTURE_GAP);
}

engine::RectTransform& CoinAndText(const popup_layout::Frame& frame, const Theme& theme) {
    return PictureAndText(frame, theme, "Coin", Kit::Coin);
}

}  // namespace

// Sets up the root itself first, its drawing order and the queue component, then lets each builder
// add its dialog below it. A new dialog needs its builder called here.
void BuildPopups(engine::Node& root, const Theme& theme) {
    // A root without a canvas is accepted; the sorting order is then simply not set.
    if (auto* canvas = root.GetComponent<engine::Canvas>()) canvas->sortingOrder = PopupsLayout::SORTING_ORDER;
    root.AddComponent<Popups>();
    BuildGenericInfo(root, theme);
    BuildGenericConfirm(root, theme);
    BuildDelay(root);
    BuildSimpleStatus(root, theme);
    BuildNotEnoughCoins(root, theme);
    BuildAdRewarded(root, theme);
    BuildLocalGame(root, theme);
    BuildCreateGame(root, theme);
    BuildSettings(root, theme);
    BuildShop(root, theme);
    BuildProfile(root, theme);
    BuildFollowers(root, theme);
    BuildLeaderboard(root, theme);
}

// Title, message and button caption get no fixed key here: the labels are handed to the component,
// which holds them as fields.
void BuildGenericInfo(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupGenericInfo", theme, MESSAGE, true);
    // Button 0 of 1 is the wide, centred one. It stands in the strip that `true` in MakeFrame kept
    // free below the body.
    auto ok = popup_layout::FootButton(frame, "OkButton", theme, ButtonColor::Go, 0, 1);
    auto& popup = frame.dialog.AddComponent<PopupGenericInfo>();
    popup.titleField = frame.title;
    popup.contentField = Content(popup_layout::Fill(frame.body.node(), "Text"), theme);
    popup.okButtonField = ok.caption;
    OnClick(ok.button, popup, &PopupGenericInfo::dismiss);
}

void BuildGenericConfirm(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupGenericConfirm", theme, MESSAGE, true);
    // Index 0 of 2 is the left place and index 1 the right, so No stands left of Yes. The handlers
    // are joined by name below, so a swap of places does not swap the answers.
    auto no = popup_layout::FootButton(frame, "NoButton", theme, ButtonColor::Action, 0, 2);
    auto yes = popup_layout::FootButton(frame, "YesButton", theme, ButtonColor::Go, 1, 2);
    auto& popup = frame.dialog.AddComponent<PopupGenericConfirm>();
    popup.titleField = frame.title;
    popup.contentField = Content(popup_layout::Fill(frame.body.node(), "Text"), theme);
    popup.yesButtonField = yes.caption;
    popup.noButtonField = no.caption;
    OnClick(yes.button, popup, &PopupGenericConfirm::onConfirmYes);
    OnClick(no.button, popup, &PopupGenericConfirm::onConfirmNo);
}

// Does without MakeFrame, so there is no veil, window or animator, and no theme is needed. It
// therefore has to make its object inactive itself, before the component is added, as MakeFrame
// does for the others.
void BuildDelay(engine::Node& root) {
    engine::Node& dialog = root.AddChild("PopupDelay");
    dialog.SetActive(false);
    dialog.AddComponent<PopupDelay>();
}

void BuildSimpleStatus(engine::Node& root, const Theme& theme) {
    // Without foot buttons the body reaches down to the card's padding, which leaves this low card
    // room for both lines.
    auto frame = popup_layout::MakeFrame(root, "PopupSimpleStatus", theme, STATUS, false);
    auto& popup = frame.dialog.AddComponent<PopupSimpleStatus>();
    auto& line = popup_layout::Box(frame.body.node(), "Text", TOP_CENTRE, TOP_CENTRE, {0, STATUS_LINE_HEIGHT});
    // Box pins the line to one point, where a width of 0 would be no width at all. Anchors spread
    // from the left edge to the right turn that 0 into "as wide as the body"; the height stays
    // 150.
    line.SetAnchors({0, 1}, {1, 1});
    popup.contentField = popup_layout::Text(line, theme, Metrics::HeadingText, Palette::TextOnPaper, true);
    auto& seconds =
        popup_layout::Box(frame.body.node(), "Seconds", BOTTOM_CENTRE, BOTTOM_CENTRE, {0, STATUS_SECONDS_HEIGHT});
    // The same widening along the body's bottom edge, so the countdown stays at the foot while the
    // line above hangs from the top.
    seconds.SetAnchors({0, 0}, {1, 0});
    popup.secondsField = popup_layout::Text(seconds, theme, Metrics::BodyText, Palette::TextMuted, false);
    // A child of the card rather than of the body, so that the corner it is placed from is the
    // card's own.
    auto& close = popup_layout::IconButton(frame.card.node(), "CloseButton", theme, IconButtonColor::Dark, Icon::Close,
                                           TOP_RIGHT, CLOSE_CORNER_OFFSET);
    OnClick(close, popup, &PopupSimpleStatus::dismiss);
}

void BuildNotEnoughCoins(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupNotEnoughCoins", theme, COINS, true);
    // Dereferencing the title is fine because COINS has a ribbon.
    popup_layout::Localized(*frame.title, "dialog_not_enough_coins_title");
    auto later = popup_layout::FootButton(frame, "LaterButton", theme, ButtonColor::Action, 0, 2);
    popup_layout::Localized(later.caption, "dialog_later_option");
    auto shop = popup_layout::FootButton(frame, "ShopButton", theme, ButtonColor::Go, 1, 2);
    popup_layout::Localized(shop.caption, "dialog_shop_option");
    auto& popup = frame.dialog.AddComponent<PopupNotEnoughCoins>();
    // Works from the inside out: the coin is placed, the box left under it is returned, and the
    // message label fills that box. The component keeps the label, as its text is not fixed here.
    popup.content = Content(CoinAndText(frame, theme), theme);
    OnClick(later.button, popup, &PopupNotEnoughCoins::dismiss);
    OnClick(shop.button, popup, &PopupNotEnoughCoins::openShop);
}

void BuildAdRewarded(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupAdRewarded", theme, COINS, true);
    auto ok = popup_layout::FootButton(frame, "OkButton", theme, ButtonColor::Action, 0, 2);
    popup_layout::Localized(ok.caption, "dialog_ok_option");
    auto again = popup_layout::FootButton(frame, "WatchAgainButton", theme, ButtonColor::Go, 1, 2);
    popup_layout::Localized(again.caption, "freecoins_watch_again_option");
    auto& popup = frame.dialog.AddComponent<PopupAdRewarded>();
    // The title goes to the component without a key, unlike the two captions, which are fixed
    // texts.
    popup.title = frame.title;
    popup.content = Content(CoinAndText(frame, theme), theme);
    OnClick(ok.button, popup, &PopupAdRewarded::dismiss);
    OnClick(again.button, popup, &PopupAdRewarded::watchAgain);
}

void BuildLeaderboard(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupLeaderboard", theme, MESSAGE, true);
    popup_layout::Localized(*frame.title, "menu.tab.leaderboards");
    auto ok = popup_layout::FootButton(frame, "OkButton", theme, ButtonColor::Go, 0, 1);
    popup_layout::Localized(ok.caption, "dialog_ok_option");
    auto& popup = frame.dialog.AddComponent<PopupLeaderboard>();
    // All texts of this notice are fixed, so the component is given no labels and is used here
    // just for its key and for closing.
    popup_layout::Localized(Content(PictureAndText(frame, theme, "Medal", Kit::Medals[0]), theme),
                            std::string(PopupLeaderboard::TEXT_KEY));
    OnClick(ok.button, popup, &PopupLeaderboard::dismiss);
}

}  // namespace ui
