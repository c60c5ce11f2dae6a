// The profile tab's page: a card with the player's avatar, the public switch and the statistics, the two
// buttons that open the follower list and the die shop, those two windows over dimmers, and the account's
// buttons (link to the social network, ask for deletion). The die shop
// draws its dice with a camera of its own over the interface, within the window's band of the screen.
//
//   PageProfile
//     Profile            ProfilePanel
//       Card             avatar, "Public" switch, one row per statistic
//       FollowersButton, DiceButton
//       LinkButton, DeleteButton
//       FollowersDimmer, FollowersWindow (List: the rows)
//       DiceDimmer, DiceWindow (Price, Buy)
//     DiceCamera         the shop's camera and light, over the interface
//     DiceCarousel       ZeDiceShopScroller over one bare die per design; Arrows round the middle one
#include <array>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "core/localization/localized_text.h"
#include "core/utils/table_rules.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "ui/avatar/layout/seat_avatar_layout.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/dice/layout/die_view_layout.h"
#include "ui/menu/dice_shop_scroller.h"
#include "ui/menu/layout/menu_layout.h"
#include "ui/menu/layout/menu_pages_layout.h"
#include "ui/menu/profile_panel.h"
#include "ui/widgets/view_port_correction.h"

namespace ui::layout {

namespace {

constexpr glm::vec2 TOP_LEFT{0, 1};
constexpr float CARD_TOP = Metrics::TopBarHeight + 40 + Metrics::RibbonHeight + Metrics::Gap;
constexpr glm::vec2 CARD_SIZE{980, 1010};
constexpr float STAT_TOP = 300;
constexpr float STAT_HEIGHT = 88;
constexpr float STAT_STEP = STAT_HEIGHT + Metrics::SmallGap;
// The share of a statistic's row its value takes: the names are the longer texts.
constexpr float VALUE_SHARE = 0.36f;
constexpr glm::vec2 TICK_SIZE{Metrics::TickBoxSize, Metrics::TickBoxSize};
constexpr glm::vec2 PAIR_SIZE{460, Metrics::SmallButtonHeight};
constexpr float PAIR_TOP = CARD_TOP + CARD_SIZE.y + Metrics::Gap;
// The account's row: linking to the social network and asking for the account's deletion.
constexpr float ACCOUNT_TOP = PAIR_TOP + PAIR_SIZE.y + Metrics::Gap;

constexpr glm::vec2 WINDOW_SIZE{980, 1300};
constexpr float WINDOW_RISE = 40;
constexpr float LIST_TOP = 180;
constexpr glm::vec2 ROW_SIZE{900, 160};
constexpr glm::vec2 ROW_PICTURE{120, 120};

// The shop's window: its dice stand across the middle of the screen, the price and the button below them.
constexpr glm::vec2 SHOP_SIZE{980, 1040};
constexpr float SHOP_RISE = -120;
constexpr glm::vec2 DICE_BAND{900, 360};
constexpr float DICE_BAND_RISE = -SHOP_RISE;
constexpr glm::vec2 PRICE_SIZE{420, 90};
constexpr float PRICE_RISE = 300;
constexpr glm::vec2 BUY_SIZE{460, Metrics::ButtonHeight};
constexpr float BUY_RISE = 110;

// The dice in world units (the carousel's spacing between dice is 50), far from anything else; the camera
// sees the full screen height, about 384 units at the dice, so a unit comes to about five canvas units.
constexpr float DIE_EDGE = 30;
constexpr glm::vec3 CAROUSEL_AT{0, -5000, 0};
constexpr glm::vec3 EYE_OFFSET{0, 300, -1050};
constexpr float FIELD_OF_VIEW = 20;
constexpr float NEAR_CLIP = 200;
constexpr std::uint8_t SIX = 5;  // the value whose face is the six
const glm::quat DIE_LEAN =
    glm::angleAxis(glm::radians(-55.0f), glm::vec3(1, 0, 0)) * glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
constexpr float FAR_CLIP = 3000;
constexpr float RING_RADIUS = 25;
constexpr float RING_HEIGHT = 2;

struct Stat {
    std::string_view key;
    engine::Handle<engine::Label> ProfilePanel::*field;
};
constexpr std::array<Stat, 7> STATS = {{
    {"menu.profile.xp", &ProfilePanel::xp},
    {"menu.profile.games_played", &ProfilePanel::games_played},
    {"menu.profile.games_won", &ProfilePanel::games_won},
    {"menu.profile.followers", &ProfilePanel::followers},
    {"menu.profile.create_date", &ProfilePanel::create_date},
    {"menu.profile.last_update", &ProfilePanel::last_update},
    {"menu.profile.likes", &ProfilePanel::likes},
}};

void LocalizedKey(engine::Label& label, std::string_view key) {
    auto& text = label.node().AddComponent<core::LocalizedText>(std::string(key));
    text.textObj = label;
}

engine::Label& Caption(engine::RectTransform& box, const Theme& theme, float size, const engine::Color& colour,
                       engine::HorizontalAlign align) {
    engine::Label& label = Text(box, theme, size, colour);
    label.SetAlignment(align, engine::VerticalAlign::Middle);
    return label;
}

// A kit button with a localised caption on its face.
UIOptionButton& CaptionButton(engine::RectTransform& box, const Theme& theme, ButtonColor colour, std::string_view key,
                              engine::Label** caption = nullptr) {
    const KitButtonParts parts = KitButton(box, theme, colour);
    engine::Label& text =
        popup_layout::ShadowedText(Fill(parts.face, "Caption"), theme, Metrics::ButtonText, popup_layout::ON_COLOUR);
    if (caption != nullptr) {
        // The panel writes the caption from the lookup, which gives Arabic in display order already.
        text.SetVisualOrder(true);
        *caption = &text;
    } else {
        LocalizedKey(text, key);
    }
    return parts.button;
}

UIOptionButton& CloseButton(engine::Node& window, const Theme& theme) {
    return popup_layout::IconButton(window, "Close", theme, IconButtonColor::Dark, Icon::Close, TOP_RIGHT,
                                    {-Metrics::IconButtonSize / 2, -Metrics::IconButtonSize / 2});
}

engine::Node& Dimmer(engine::Node& parent, std::string name) {
    engine::RectTransform& dim = Fill(parent, std::move(name));
    Plain(dim, Palette::Dim);
    dim.node().SetActive(false);
    return dim.node();
}

engine::RectTransform& Window(engine::Node& parent, std::string name, const Theme& theme, glm::vec2 size, float rise,
                              std::string_view titleKey) {
    engine::RectTransform& window = Box(parent, std::move(name), CENTRE, CENTRE, size, {0, rise});
    Sliced(window, theme.Sprite(Kit::Card));
    engine::RectTransform& ribbon =
        Box(window.node(), "Heading", TOP, CENTRE, {640, Metrics::RibbonHeight}, {0, -Metrics::Gap});
    Sliced(ribbon, theme.Sprite(Kit::Ribbon(RibbonColor::Action)));
    LocalizedKey(popup_layout::ShadowedText(popup_layout::Fill(ribbon.node(), "Text", 60, 36, 60, 8), theme,
                                            Metrics::HeadingText, popup_layout::ON_COLOUR),
                 titleKey);
    window.node().SetActive(false);
    return window;
}

void StatisticsCard(engine::Node& profile, const Theme& theme, ProfilePanel& panel) {
    engine::RectTransform& card = Box(profile, "Card", TOP, TOP, CARD_SIZE, {0, -CARD_TOP});
    Sliced(card, theme.Sprite(Kit::Card));

    engine::RectTransform& seat =
        Box(card.node(), "Avatar", TOP_LEFT, TOP_LEFT, SeatCardSize, {Metrics::CardPadding, -64});
    panel.slot = SeatAvatarOnPaper(seat, theme, PlayerAvatar::Colour::BLUE, SeatEdge::Top);

    engine::RectTransform& toggle =
        Box(card.node(), "Public", TOP_RIGHT, TOP_RIGHT, {360, Metrics::TickBoxSize}, {-Metrics::CardPadding, -118});
    engine::RectTransform& box = Box(toggle.node(), "Box", RIGHT, RIGHT, TICK_SIZE);
    Sliced(box, theme.Sprite(Kit::TickBox));
    engine::Image& tick = Sliced(Fill(box.node(), "Tick"), theme.Sprite(Kit::TickBoxOn));
    tick.SetEnabled(false);
    panel.publicTick = tick;
    LocalizedKey(Caption(Box(toggle.node(), "Caption", LEFT, LEFT, {260, Metrics::TickBoxSize}), theme,
                         Metrics::BodyText, Palette::TextOnPaper, engine::HorizontalAlign::Right),
                 "menu.profile.public");
    auto& hit = toggle.node().AddComponent<engine::Image>();
    hit.SetColor(engine::Color::Clear());
    auto& press = toggle.node().AddComponent<UIOptionButton>();
    press.img = hit;
    press.animateScale = false;
    press.onClick.Connect([target = &panel] { target->TogglePublicProfileOnOff(); }, panel);

    const float width = CARD_SIZE.x - 2 * Metrics::CardPadding;
    for (std::size_t i = 0; i < STATS.size(); ++i) {
        engine::RectTransform& row = Box(card.node(), fmt::format("Stat{0}", i), TOP, TOP, {width, STAT_HEIGHT},
                                         {0, -(STAT_TOP + static_cast<float>(i) * STAT_STEP)});
        Sliced(row, theme.Sprite(Kit::ListRow));
        LocalizedKey(Caption(popup_layout::Fill(row.node(), "Name", 32, 0, width * VALUE_SHARE, 0), theme,
                             Metrics::BodyText, Palette::TextMuted, engine::HorizontalAlign::Left),
                     STATS[i].key);
        engine::Label& value = Caption(popup_layout::Fill(row.node(), "Value", width * (1 - VALUE_SHARE), 0, 32, 0),
                                       theme, Metrics::BodyText, Palette::TextOnPaper, engine::HorizontalAlign::Right);
        value.SetText("- - -");
        panel.*(STATS[i].field) = value;
    }
}

// One row of the follower list: picture, name, the profile button, the follow switch and the remove button.
PlayerSlotRow& FollowerRow(engine::RectTransform& container, const Theme& theme) {
    engine::RectTransform& box = engine::AddRectChild(container.node(), "Row");
    box.SetAnchors(TOP_LEFT, TOP_LEFT);
    box.SetPivot(TOP_LEFT);
    box.SetSizeDelta(ROW_SIZE);
    auto& row = box.node().AddComponent<PlayerSlotRow>();
    row.frame = Sliced(box, theme.Sprite(Kit::ListRow));
    row.followingFrame = theme.Sprite(Kit::ListRowSelected);
    row.followerFrame = theme.Sprite(Kit::ListRow);

    auto& avatar = box.node().AddComponent<PlayerAvatar>();
    if (const engine::Sprite* none = theme.Sprite(Kit::AvatarDefault)) avatar.defaultPicture = *none;
    avatar.picture =
        Picture(Box(box.node(), "Picture", LEFT, LEFT, ROW_PICTURE, {24, 0}), theme.Sprite(Kit::AvatarDefault));
    avatar.nickname = Caption(Box(box.node(), "Name", LEFT, LEFT, {350, 80}, {170, 0}), theme, Metrics::BodyText,
                              Palette::TextOnPaper, engine::HorizontalAlign::Left);
    row.avatar = avatar;

    engine::RectTransform& marker = Box(box.node(), "Following", LEFT, CENTRE, {40, 40}, {150, 44});
    IconText(marker, theme, Icon::Followers, 30, Palette::Action);
    row.notificationTick = marker.node();

    // The switch stands clear of the remove button at the row's right end.
    constexpr float toggleInset = 150;
    engine::RectTransform& toggle = Box(box.node(), "Toggle", RIGHT, RIGHT, TICK_SIZE, {-toggleInset, 0});
    Sliced(toggle, theme.Sprite(Kit::TickBox));
    engine::Image& tick = Sliced(Fill(toggle.node(), "Tick"), theme.Sprite(Kit::TickBoxOn));
    row.tick = tick;
    auto& press = toggle.node().AddComponent<UIOptionButton>();
    press.img = *toggle.node().GetComponent<engine::Image>();
    press.onClick.Connect([target = &row] { target->ToggleActive(); }, row);

    UIOptionButton& remove = popup_layout::IconButton(box.node(), "Remove", theme, IconButtonColor::Dark, Icon::Close,
                                                      RIGHT, {-Metrics::IconButtonSize / 2 - 12, 0});
    remove.onClick.Connect([target = &row] { target->RemoveClick(); }, row);

    // The player's public profile, left of the switch.
    UIOptionButton& info =
        popup_layout::IconButton(box.node(), "Info", theme, IconButtonColor::Action, Icon::Info, RIGHT,
                                 {-(toggleInset + TICK_SIZE.x + Metrics::Gap + Metrics::IconButtonSize / 2), 0});
    info.onClick.Connect([target = &row] { target->InfoClick(); }, row);
    return row;
}

void FollowersWindow(engine::Node& profile, const Theme& theme, ProfilePanel& panel) {
    panel.followersDimmer = Dimmer(profile, "FollowersDimmer");
    engine::RectTransform& window =
        Window(profile, "FollowersWindow", theme, WINDOW_SIZE, WINDOW_RISE, "gameplay_ui_followers");
    panel.followersWindow = window.node();
    // The panel puts each row's top-left corner ROW_X from the list's origin: the origin stands that far in
    // from the list's left edge, so the rows fill the list's width.
    constexpr float width = ProfilePanel::LIST_WIDTH;
    engine::RectTransform& list =
        Box(window.node(), "List", TOP, {-ProfilePanel::ROW_X / width, 1}, {width, ProfilePanel::EMPTY_LIST_HEIGHT},
            {-width / 2 - ProfilePanel::ROW_X, -LIST_TOP});
    panel.followersListContainer = list;
    // Rows hang from the list's top-left corner; the panel places each one below the last.
    panel.rowTemplate = [&theme](engine::RectTransform& container) -> PlayerSlotRow& {
        PlayerSlotRow& row = FollowerRow(container, theme);
        return row;
    };
    CloseButton(window.node(), theme)
        .onClick.Connect([target = &panel] { target->ToggleFollowerPanelVisibility(false); }, panel);
}

void DiceShop(const engine::Node& page, engine::Node& profile, const Theme& theme, const engine::Resources& resources,
              ProfilePanel& panel) {
    panel.diceDimmer = Dimmer(profile, "DiceDimmer");
    engine::RectTransform& window = Window(profile, "DiceWindow", theme, SHOP_SIZE, SHOP_RISE, "menu.profile.dice");
    panel.diceWindow = window.node();

    engine::RectTransform& priceBox = Box(window.node(), "Price", BOTTOM, BOTTOM, PRICE_SIZE, {0, PRICE_RISE});
    Sliced(priceBox, theme.Sprite(Kit::PillLight));
    Picture(Box(priceBox.node(), "Coin", LEFT, LEFT, glm::vec2(64), {16, 0}), theme.Sprite(Kit::Coin));
    engine::Label& price = Caption(popup_layout::Fill(priceBox.node(), "Amount", 96, 0, 24, 0), theme,
                                   Metrics::HeadingText, Palette::TextOnPaper, engine::HorizontalAlign::Center);
    engine::Label* buyCaption = nullptr;
    UIOptionButton& buy = CaptionButton(Box(window.node(), "Buy", BOTTOM, BOTTOM, BUY_SIZE, {0, BUY_RISE}), theme,
                                        ButtonColor::Go, "", &buyCaption);
    buy.onClick.Connect([target = &panel] { target->BuyDie(); }, panel);
    CloseButton(window.node(), theme)
        .onClick.Connect([target = &panel] { target->ToggleDiceShopVisibility(false); }, panel);

    // The dice stand far from anything else in the scene's world, seen by their own camera: roots of their
    // own, for the canvas's scale would bend the view.
    engine::Node& eye = page.scene().CreateRoot("DiceCamera");
    eye.transform().SetLocalPosition(CAROUSEL_AT + EYE_OFFSET);
    eye.transform().SetLocalRotation(engine::LookRotation(glm::vec3(0, DIE_EDGE / 2, 0) - EYE_OFFSET));
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = FIELD_OF_VIEW;
    camera.clear = engine::CameraClear::DepthOnly;
    camera.drawOverScreen = true;
    camera.nearClip = NEAR_CLIP;
    camera.farClip = FAR_CLIP;
    // Only the columns of the window's dice band are drawn, whatever the screen's shape.
    engine::RectTransform& band = Box(window.node(), "DiceBand", CENTRE, CENTRE, DICE_BAND, {0, DICE_BAND_RISE});
    auto& fit = eye.AddComponent<ViewPortCorrection>();
    fit.cam = camera;
    fit.MaskArea = band;
    engine::Node& sun = eye.AddChild("Sun");
    sun.transform().SetLocalRotation(engine::LookRotation({0.3f, -0.8f, 0.5f}));
    sun.AddComponent<engine::Light>(engine::LightType::Directional).intensity = 0.9f;
    eye.SetActive(false);
    panel.diceCamera = eye;

    engine::Node& carousel = page.scene().CreateRoot("DiceCarousel");
    carousel.transform().SetLocalPosition(CAROUSEL_AT);
    engine::Node& track = carousel.AddChild("Dice");
    auto& shop = carousel.AddComponent<ZeDiceShopScroller>();
    shop.price = price;
    shop.buttonLabel = *buyCaption;
    DieViewLook look;
    look.withMat = false;
    look.sizes.die = DIE_EDGE;
    look.sizes.lift = 0;
    ZeScrollableDie* previous = nullptr;
    for (int design = 1; design < static_cast<int>(core::TableRules::DicePrices.size()); ++design) {
        DieView& die = BuildDieView(track, fmt::format("Design{0}", design), resources, look);
        die.refreshSkin(design - 1);
        // The design's picture is on the six, turned up and leaned towards the camera.
        die.SetNumber(SIX);
        die.ForceSetDieFaceRotation();
        die.node().transform().SetLocalRotation(DIE_LEAN);
        die.node().transform().SetLocalPosition({static_cast<float>(design - 1) * ZeDiceShopScroller::SPACING, 0, 0});
        auto& item = die.node().AddComponent<ZeScrollableDie>();
        item.die = die;
        if (previous != nullptr) {
            previous->nextItem = item;
        } else {
            shop.first = item;
        }
        previous = &item;
    }
    // A gold ring under the middle die while it is the equipped design.
    engine::Node& arrows = carousel.AddChild("Arrows");
    arrows.transform().SetLocalPosition({0, -RING_HEIGHT / 2, 0});
    auto ring = engine::Material::Create(engine::BuiltinShader::Unlit, "equipped ring");
    ring->SetColor(Palette::Gold);
    arrows.AddComponent<engine::MeshRenderer>(engine::meshes::Cylinder(RING_RADIUS, RING_HEIGHT), ring);
    arrows.SetActive(false);
    shop.arrows = arrows;
    carousel.SetActive(false);
    panel.diceCarousel = carousel;
    panel.shop = shop;
}

}  // namespace

ProfilePanel& ProfilePage(engine::Node& page, const Theme& theme, const engine::Resources* resources) {
    engine::Node& profile = Fill(page, "Profile").node();
    auto& panel = profile.AddComponent<ProfilePanel>();
    StatisticsCard(profile, theme, panel);

    UIOptionButton& followersButton = CaptionButton(
        Box(profile, "FollowersButton", TOP, TOP, PAIR_SIZE, {-(PAIR_SIZE.x + Metrics::Gap) / 2, -PAIR_TOP}), theme,
        ButtonColor::Action, "gameplay_ui_followers");
    followersButton.onClick.Connect([target = &panel] { target->FollowersClick(); }, panel);
    UIOptionButton& diceButton =
        CaptionButton(Box(profile, "DiceButton", TOP, TOP, PAIR_SIZE, {(PAIR_SIZE.x + Metrics::Gap) / 2, -PAIR_TOP}),
                      theme, ButtonColor::Gold, "menu.profile.dice");
    engine::Label* linkCaption = nullptr;
    UIOptionButton& linkButton = CaptionButton(
        Box(profile, "LinkButton", TOP, TOP, PAIR_SIZE, {-(PAIR_SIZE.x + Metrics::Gap) / 2, -ACCOUNT_TOP}), theme,
        ButtonColor::Go, ProfilePanel::LINK_KEY, &linkCaption);
    panel.linkCaption = linkCaption;
    linkButton.onClick.Connect([target = &panel] { target->FacebookButtonClick(); }, panel);
    UIOptionButton& deleteButton = CaptionButton(
        Box(profile, "DeleteButton", TOP, TOP, PAIR_SIZE, {(PAIR_SIZE.x + Metrics::Gap) / 2, -ACCOUNT_TOP}), theme,
        ButtonColor::Action, ProfilePanel::DELETE_TITLE);
    deleteButton.onClick.Connect([target = &panel] { target->DeleteAccountClick(); }, panel);
    FollowersWindow(profile, theme, panel);
    if (resources != nullptr) {
        DiceShop(page, profile, theme, *resources, panel);
        diceButton.onClick.Connect([target = &panel] { target->ToggleDiceShopVisibility(true); }, panel);
    }
    return panel;
}

}  // namespace ui::layout
