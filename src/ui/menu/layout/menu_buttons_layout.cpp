// The lower pair of the menu, over the city and above the tab bar: "Private room" on the left, "Offline" on
// the right, blue kit buttons with a pictogram before the caption. The pair stays centred on any screen.
#include "core/localization/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "ui/dialogs/popup_frame.h"
#include "ui/menu/layout/menu_layout.h"
#include "ui/widgets/layout/parts.h"

namespace ui::layout {

namespace {

constexpr float PAIR_HEIGHT = Metrics::SmallButtonHeight;
// The pair's bottom: clear of the tab bar and its margin.
constexpr float PAIR_BOTTOM = Metrics::TabBarHeight + Metrics::ScreenMargin;
constexpr float PAIR_OFFSET = (MenuPairButtonWidth + MenuPairGap) / 2;

// The face stands on the kit's lip; the pictogram and the caption sit on the face.
// The pictogram stands before the caption, which is centred in what is left; together they sit near the
// middle, as a caption of average length leaves little room either side.
// A caption that fills its room still keeps a gap from the pictogram.
constexpr float ICON_SIZE = 60;
constexpr float ICON_LEFT = 44;
constexpr float ICON_GAP = 16;
constexpr float CAPTION_LEFT = ICON_LEFT + ICON_SIZE + ICON_GAP;
constexpr float CAPTION_RIGHT = 40;
constexpr float SHADOW_DROP = 3;

// A button of the pair: `side` -1 for the left one, 1 for the right one.
UIOptionButton& PairButton(engine::Node& canvas, std::string name, const Theme& theme, float side, Icon icon,
                           std::string key) {
    engine::RectTransform& box = Box(canvas, std::move(name), BOTTOM, BOTTOM, {MenuPairButtonWidth, PAIR_HEIGHT},
                                     {side * PAIR_OFFSET, PAIR_BOTTOM});
    const KitButtonParts kit = KitButton(box, theme, ButtonColor::Action);
    UIOptionButton& button = kit.button;
    engine::Node& content = kit.face;

    IconText(Box(content, "Icon", LEFT, LEFT, glm::vec2(ICON_SIZE), {ICON_LEFT, 0}), theme, icon, ICON_SIZE,
             Palette::TextOnColour);
    engine::RectTransform& captionBox = engine::AddRectChild(content, "Caption");
    captionBox.Stretch();
    captionBox.SetSizeDelta({-(CAPTION_LEFT + CAPTION_RIGHT), 0});
    captionBox.SetAnchoredPosition({(CAPTION_LEFT - CAPTION_RIGHT) / 2, 0});
    engine::RectTransform& shadowBox = Fill(captionBox.node(), "Shadow");
    shadowBox.SetAnchoredPosition({0, -SHADOW_DROP});
    Text(shadowBox, theme, Metrics::ButtonText, Palette::TextShadow);
    engine::Label& caption = Text(Fill(captionBox.node(), "Text"), theme, Metrics::ButtonText, Palette::TextOnColour);
    shadowBox.node().AddComponent<TextShadow>().source = caption;
    auto& localized = caption.node().AddComponent<core::LocalizedText>(std::move(key));
    localized.textObj = caption;
    return button;
}

}  // namespace

KitButtonParts KitButton(engine::RectTransform& box, const Theme& theme, ButtonColor color) {
    const engine::Sprite* up = theme.Sprite(Kit::Button(color));
    const engine::Sprite* down = theme.Sprite(Kit::Button(color, true));
    auto& image = box.node().AddComponent<engine::Image>();
    image.SetSprite(up);
    image.SetType(engine::ImageType::Sliced);
    auto& button = box.node().AddComponent<UIOptionButton>();
    button.img = image;
    if (up != nullptr) button.imageUP = *up;
    if (down != nullptr) button.imageDown = *down;

    // Everything on the face rides down with it while the button is held.
    engine::RectTransform& content = engine::AddRectChild(box.node(), "Face");
    content.Stretch();
    content.SetSizeDelta({0, -Metrics::ButtonLip});
    content.SetAnchoredPosition({0, Metrics::ButtonLip / 2});
    auto& press = content.node().AddComponent<CaptionPress>();
    press.button = button;
    press.travel = Metrics::ButtonPressTravel;
    return {button, content.node()};
}

MainMenuCommunicationProxy& MenuListener(engine::Node& canvas) {
    return canvas.AddChild("MenuListener").AddComponent<MainMenuCommunicationProxy>();
}

UIOptionButton& PrivateRoomButton(engine::Node& canvas, const Theme& theme, MainMenuCommunicationProxy& listener) {
    UIOptionButton& button = PairButton(canvas, "PrivateRoomButton", theme, -1, Icon::Lock, "menu.private_room");
    button.onClick.Connect([target = &listener] { target->ShowCreateGameDialog(); }, listener);
    return button;
}

UIOptionButton& OfflineButton(engine::Node& canvas, const Theme& theme, MainMenuCommunicationProxy& listener) {
    UIOptionButton& button = PairButton(canvas, "OfflineButton", theme, 1, Icon::Phone, "menu.offline");
    button.onClick.Connect([target = &listener] { target->CreateOfflineGame(false); }, listener);
    return button;
}

}  // namespace ui::layout
