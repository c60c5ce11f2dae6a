// The coins shop under a gold ribbon: the bonus and the free-coins video, each a line of text over its
// button (the bonus button's caption turns into the countdown), and a close button on the card's corner.
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_shop.h"

namespace ui {

namespace {

constexpr popup_layout::FrameShape SHOP{{920, 980}, {1240, 860}, RibbonColor::Gold};

// Each offer: its text over its button, the two one above the other in the card's body.
constexpr float OFFER_TEXT_HEIGHT = 170;
constexpr glm::vec2 OFFER_BUTTON{560, 150};
constexpr float OFFER_GAP = Metrics::Gap;
constexpr float OFFER_TEXT = 44;
constexpr glm::vec2 CLOSE_CORNER_OFFSET{-18, -18};

constexpr glm::vec2 TOP_CENTRE{0.5f, 1};
constexpr glm::vec2 TOP_RIGHT{1, 1};

// One offer whose top sits `top` units under the body's top: its text and its button.
popup_layout::Button Offer(engine::RectTransform& body, const std::string& name, const Theme& theme, float top,
                           std::string textKey, ButtonColor color, std::string captionKey) {
    auto& text =
        popup_layout::Box(body.node(), name + "Text", TOP_CENTRE, TOP_CENTRE, {0, OFFER_TEXT_HEIGHT}, {0, -top});
    text.SetAnchors({0, 1}, {1, 1});
    popup_layout::Localized(popup_layout::Text(text, theme, OFFER_TEXT, Palette::TextOnPaper, true),
                            std::move(textKey));
    auto& box = popup_layout::Box(body.node(), name + "Button", TOP_CENTRE, TOP_CENTRE, OFFER_BUTTON,
                                  {0, -(top + OFFER_TEXT_HEIGHT)});
    const popup_layout::Button button = popup_layout::CaptionButton(box, theme, color);
    popup_layout::Localized(button.caption, std::move(captionKey));
    return button;
}

}  // namespace

void BuildShop(engine::Node& root, const Theme& theme) {
    auto frame = popup_layout::MakeFrame(root, "PopupShop", theme, SHOP, false);
    popup_layout::Localized(*frame.title, "menu.tab.shop");
    auto& popup = frame.dialog.AddComponent<PopupShop>();

    const popup_layout::Button collect = Offer(frame.body, "Bonus", theme, 0, "menu.shop.bonus_description",
                                               ButtonColor::Gold, std::string(PopupShop::COLLECT_KEY));
    popup.collectButton = &collect.button;
    popup.collectText = &collect.caption;
    collect.button.onClick.Connect([target = &popup] { target->CollectCoins(); }, popup);

    const popup_layout::Button watch = Offer(frame.body, "Video", theme, OFFER_TEXT_HEIGHT + OFFER_BUTTON.y + OFFER_GAP,
                                             "menu.shop.video_description", ButtonColor::Go, "menu.shop.watch");
    watch.button.onClick.Connect([target = &popup] { target->WatchRewardedVideo(); }, popup);

    auto& close = popup_layout::IconButton(frame.card.node(), "CloseButton", theme, IconButtonColor::Dark, Icon::Close,
                                           TOP_RIGHT, CLOSE_CORNER_OFFSET);
    close.onClick.Connect([target = &popup] { target->dismiss(); }, popup);
}

}  // namespace ui
