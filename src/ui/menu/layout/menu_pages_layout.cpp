// The menu's pages around the lobby: the title, the top bar (coins, link quality, sound, settings), the tab
// bar of five tabs with the play tab in the middle, the empty pages of the tabs that come later, and the
// menu's behaviour graph.
//
// The graph: the city is coloured first, then the menu opens on the lobby; a tab button switches the page and
// repaints the bar; the back key goes from another tab to the play tab, from the play tab to the title, and
// from the title out of the game, unless a dialog is up (the key is then the dialog's); a tap on the title
// goes back to the menu, and the title's mail button writes to support.
#include <fmt/format.h>

#include "core/localization/localized_text.h"
#include "engine/graph/graph_owner.h"
#include "ui/avatar/coins_player.h"
#include "ui/dialogs/layout/popup_parts.h"
#include "ui/menu/layout/menu_pages_layout.h"
#include "ui/menu/layout/menu_tabs_layout.h"
#include "ui/menu/menu_graph_tasks.h"
#include "ui/widgets/counter_text.h"
#include "ui/widgets/layout/parts.h"
#include "ui/widgets/layout/widgets_layout.h"

namespace ui::layout {

namespace {

using kavrex::Actions::ContactSupport;
using kavrex::Actions::QuitApplication;
using kavrex::Actions::RefreshBackgroundImage;
using kavrex::Actions::RefreshBottomOptionsState;
using kavrex::Actions::SetVariable;
using kavrex::Actions::ShowPanelOf;
using kavrex::Conditions::AndroidBackButtonPressed;
using kavrex::Conditions::IsBottomOption;
using kavrex::Conditions::IsBottomOptionSet;
using kavrex::Conditions::IsDialogShown;
using kavrex::Conditions::IsMenuSection;
using kavrex::Conditions::UIOptionButtonClicked;
using Section = BTMainMenuSections;
using Tab = BTBottomOptions;

constexpr std::string_view MENU_SECTION = "MenuSection";

constexpr glm::vec2 TOP_LEFT{0, 1};
constexpr glm::vec2 LOGO_SIZE{900, 450};
constexpr float LOGO_RISE = 260;

// The top bar: the coins on the left, the link, sound and settings on the right.
constexpr float BAR_MIDDLE = Metrics::TopBarHeight / 2 + 8;
constexpr glm::vec2 COINS_SIZE{330, 88};
constexpr float COINS_ICON = 64;
constexpr float COINS_INSET = 14;
constexpr float BUTTON_STEP = 136;
constexpr float FIRST_BUTTON = Metrics::ScreenMargin + Metrics::IconButtonSize / 2;
constexpr float ICON_GLYPH = 52;

// The tab bar: five equal tabs; the chosen one stands up out of the bar as a raised button.
constexpr float TAB_ICON = 60;
constexpr float TAB_TEXT = 32;
constexpr glm::vec2 RAISED_SIZE{196, 236};
constexpr float RAISED_DROP = 10;
constexpr engine::Color TAB_MUTED{0.62f, 0.66f, 0.85f, 1};
constexpr float BADGE = 34;
// The glint on the coin of the top bar.
constexpr float COIN_GLINT = 40;

constexpr float HEADING_TOP = Metrics::TopBarHeight + 40;
constexpr float HEADING_WIDTH = 640;

struct TabEntry {
    Tab option;
    Icon icon;
    std::string_view key;
    std::string_view name;
};
// Left to right; the play tab (the lobby) in the middle.
constexpr std::array<TabEntry, 5> TABS = {{
    {Tab::Shop, Icon::Shop, "menu.tab.shop", "Shop"},
    {Tab::PlayerProfile, Icon::Profile, "menu.tab.profile", "Profile"},
    {Tab::Buildings, Icon::Play, "menu.tab.play", "Play"},
    {Tab::Goals, Icon::Goals, "menu.tab.goals", "Goals"},
    {Tab::Leaderboards, Icon::Leaders, "menu.tab.leaderboards", "Leaders"},
}};

engine::RectTransform& Panel(engine::Node& parent, std::string name) { return Fill(parent, std::move(name)); }

void LocalizedKey(engine::Label& label, std::string_view key) {
    auto& text = label.node().AddComponent<core::LocalizedText>(std::string(key));
    text.textObj = label;
}

// A clear box that takes the touch, as a button.
UIOptionButton& TapArea(engine::RectTransform& box) {
    auto& hit = box.node().AddComponent<engine::Image>();
    hit.SetColor(engine::Color::Clear());
    auto& button = box.node().AddComponent<UIOptionButton>();
    button.img = hit;
    button.animateScale = false;
    return button;
}

// An icon glyph on a round icon button's face (the face stands on the button's lip).
engine::Node& FaceGlyph(UIOptionButton& button, std::string name, const Theme& theme, Icon icon) {
    engine::RectTransform& box = popup_layout::Fill(button.node(), std::move(name), 0, Metrics::IconButtonLip, 0, 0);
    IconText(box, theme, icon, ICON_GLYPH, Palette::TextOnColour);
    return box.node();
}

UIOptionButton& BarButton(engine::Node& bar, std::string name, const Theme& theme, int slot) {
    return popup_layout::IconButton(bar, std::move(name), theme, IconButtonColor::Dark, Icon::Settings, TOP_RIGHT,
                                    {-FIRST_BUTTON - static_cast<float>(slot) * BUTTON_STEP, -BAR_MIDDLE});
}

// Returns the coins pill, which is a way into the shop.
UIOptionButton& TopBar(engine::Node& menu, const Theme& theme, MenuController& controller) {
    engine::Node& bar = Panel(menu, "TopBar").node();

    engine::RectTransform& coins =
        Box(bar, "Coins", TOP_LEFT, TOP_LEFT, COINS_SIZE, {Metrics::ScreenMargin, -(BAR_MIDDLE - COINS_SIZE.y / 2)});
    Sliced(coins, theme.Sprite(Kit::PillDark));
    auto& coinIcon = layout::Picture(Box(coins.node(), "Coin", LEFT, LEFT, glm::vec2(COINS_ICON), {COINS_INSET, 0}),
                                     theme.Sprite(Kit::Coin));
    engine::RectTransform& amountBox = Fill(coins.node(), "Amount");
    amountBox.SetSizeDelta({-(COINS_ICON + 3 * COINS_INSET), 0});
    amountBox.SetAnchoredPosition({(COINS_ICON + COINS_INSET) / 2, 0});
    engine::Label& amount = Text(amountBox, theme, Metrics::BodyText, Palette::TextOnColour);
    auto& counter = amountBox.node().AddComponent<CounterText>();
    counter.field = amount;
    auto& player = coins.node().AddComponent<CoinsPlayer>();
    player.icon = coinIcon;
    player.amount = counter;
    player.connectToData();
    Sparkle(Box(coinIcon.node(), "Glint", TOP_RIGHT, CENTRE, glm::vec2(COIN_GLINT)), theme);
    UIOptionButton& coinsTap = TapArea(Fill(coins.node(), "CoinsTap"));

    UIOptionButton& settings = BarButton(bar, "Settings", theme, 0);
    controller.settingsOption = settings;
    UIOptionButton& sound = BarButton(bar, "Sound", theme, 1);
    if (engine::Node* glyph = sound.node().Find("Icon")) glyph->SetActive(false);
    controller.soundIconAll = FaceGlyph(sound, "All", theme, Icon::Sound);
    controller.soundIconNoMusic = FaceGlyph(sound, "EffectsOnly", theme, Icon::SoundLow);
    controller.soundMute = FaceGlyph(sound, "Mute", theme, Icon::SoundOff);
    controller.soundOption = sound;

    engine::RectTransform& link = Box(bar, "Connection", TOP_RIGHT, CENTRE, glm::vec2(Metrics::IconButtonSize),
                                      {-FIRST_BUTTON - 2 * BUTTON_STEP, -BAR_MIDDLE});
    ConnectionStatusSign(link, theme);
    return coinsTap;
}

// The tab bar; fills the click condition and the painter with its buttons and looks.
void TabBar(engine::Node& menu, const Theme& theme, IsBottomOptionSet& watch, RefreshBottomOptionsState& paint,
            engine::Node*& leadersBadge) {
    engine::RectTransform& bar = engine::AddRectChild(menu, "TabBar");
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetSizeDelta({0, Metrics::TabBarHeight});
    bar.node().AddComponent<engine::Image>().SetColor(Palette::Ink);

    const auto slots = static_cast<float>(TABS.size());
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        const TabEntry& entry = TABS[i];
        engine::RectTransform& slot = engine::AddRectChild(bar.node(), fmt::format("Tab{0}", entry.name));
        slot.SetAnchors({static_cast<float>(i) / slots, 0}, {static_cast<float>(i + 1) / slots, 1});
        slot.SetSizeDelta({0, 0});
        UIOptionButton& button = TapArea(slot);

        engine::Node& plain = Fill(slot.node(), "Plain").node();
        engine::Label& icon = IconText(Box(plain, "Icon", CENTRE, CENTRE, glm::vec2(TAB_ICON + 20), {0, 24}), theme,
                                       entry.icon, TAB_ICON, TAB_MUTED);
        engine::Label& caption =
            Text(Box(plain, "Caption", BOTTOM, BOTTOM, {200, 50}, {0, 28}), theme, TAB_TEXT, TAB_MUTED);
        LocalizedKey(caption, entry.key);

        engine::RectTransform& raised = Box(slot.node(), "Raised", BOTTOM, BOTTOM, RAISED_SIZE, {0, RAISED_DROP});
        Sliced(raised, theme.Sprite(Kit::Button(ButtonColor::Action)));
        engine::RectTransform& face = popup_layout::Fill(raised.node(), "Face", 0, Metrics::ButtonLip, 0, 0);
        IconText(Box(face.node(), "Icon", CENTRE, CENTRE, glm::vec2(TAB_ICON + 28), {0, 30}), theme, entry.icon,
                 TAB_ICON * 1.2f, Palette::TextOnColour);
        engine::Label& raisedCaption = Text(Box(face.node(), "Caption", BOTTOM, BOTTOM, {190, 50}, {0, 22}), theme,
                                            TAB_TEXT, Palette::TextOnColour);
        LocalizedKey(raisedCaption, entry.key);

        const std::size_t at = RefreshBottomOptionsState::TabOf(entry.option);
        paint.white[at] = raised.node();
        paint.black[at] = plain;
        // The red dot that blinks on a plain tab while something waits there to be collected.
        const auto marker = [&](FlashingType type) {
            RewardMarker(Box(icon.node(), "Marker", TOP_RIGHT, CENTRE, glm::vec2(BADGE)), theme, type);
        };
        switch (entry.option) {
            case Tab::Shop:
                watch.shopOption = button;
                marker(FlashingType::COINS_REWARD);
                break;
            case Tab::PlayerProfile:
                watch.profileOption = button;
                break;
            case Tab::Buildings:
                watch.playOption = button;
                break;
            case Tab::Goals:
                watch.goalsOption = button;
                marker(FlashingType::ACHIEVEMENT_REWARD);
                break;
            case Tab::Leaderboards: {
                watch.boardsOption = button;
                engine::RectTransform& badge = Box(icon.node(), "Badge", TOP_RIGHT, CENTRE, glm::vec2(BADGE));
                Tinted(badge, theme.Sprite(Kit::NotifyDot), engine::Color::White());
                leadersBadge = &badge.node();
                break;
            }
            case Tab::MatchMaking:
                break;
        }
    }
}

// A page of a tab that has no content yet: its name on a ribbon.
engine::Node& EmptyPage(engine::Node& pages, const Theme& theme, const TabEntry& entry) {
    engine::Node& page = Panel(pages, fmt::format("Page{0}", entry.name)).node();
    engine::RectTransform& ribbon =
        Box(page, "Heading", TOP, TOP, {HEADING_WIDTH, Metrics::RibbonHeight}, {0, -HEADING_TOP});
    Sliced(ribbon, theme.Sprite(Kit::Ribbon(RibbonColor::Action)));
    engine::RectTransform& text = popup_layout::Fill(ribbon.node(), "Text", 60, 36, 60, 8);
    LocalizedKey(popup_layout::ShadowedText(text, theme, Metrics::HeadingText, popup_layout::ON_COLOUR), entry.key);
    return page;
}

}  // namespace

MenuPages MainMenuPages(engine::Node& canvas, const Theme& theme, const MenuArt& art,
                        MainMenuCommunicationProxy& listener) {
    engine::Node& title = Panel(canvas, "Title").node();
    title.SetActive(false);
    layout::Picture(Box(title, "Logo", CENTRE, CENTRE, LOGO_SIZE, {0, LOGO_RISE}), art.logo);
    UIOptionButton& titleTap = TapArea(Panel(title, "TitleTap"));
    // Over the tap area, where the menu has its settings.
    UIOptionButton& supportButton = popup_layout::IconButton(title, "SupportButton", theme, IconButtonColor::Dark,
                                                             Icon::Mail, TOP_RIGHT, {-FIRST_BUTTON, -BAR_MIDDLE});

    engine::Node& menu = Panel(canvas, "Menu").node();
    engine::Node& pages = Panel(menu, "Pages").node();
    // The graph's variables exist before the pages, which some of them set.
    engine::Node& brain = canvas.AddChild("MenuGraph");
    auto& owner = brain.AddComponent<engine::GraphOwner>();
    std::array<engine::Handle<engine::Node>, 6> pagePanels;
    ZeScroller* lobby = nullptr;
    for (const TabEntry& entry : TABS) {
        const auto at = static_cast<std::size_t>(entry.option);
        const std::string name = fmt::format("Page{0}", entry.name);
        switch (entry.option) {
            case Tab::Buildings: {
                engine::Node& page = Panel(pages, "PagePlay").node();
                lobby = &Lobby(page, theme, art.buildings, listener);
                pagePanels[at] = page;
                break;
            }
            case Tab::Leaderboards:
                pagePanels[at] = LeadersPage(pages, name, theme, entry.key, owner.sharedBlackboard()).node();
                break;
            case Tab::Goals:
                pagePanels[at] = GoalsPage(pages, name, theme, entry.key).node();
                break;
            case Tab::Shop:
                pagePanels[at] = ShopPage(pages, name, theme, entry.key).node();
                break;
            case Tab::PlayerProfile: {
                engine::Node& page = EmptyPage(pages, theme, entry);
                ProfilePage(page, theme, art.resources);
                pagePanels[at] = page;
                break;
            }
            default:
                pagePanels[at] = EmptyPage(pages, theme, entry);
                break;
        }
    }

    auto& controller = brain.AddComponent<MenuController>();
    controller.blackboard = owner.sharedBlackboard();
    UIOptionButton& coinsTap = TopBar(menu, theme, controller);

    const auto section = engine::BBParameter<Section>::Variable(std::string(MENU_SECTION), Section::OnlineMenu);
    const auto tab = engine::BBParameter<Tab>::Variable(std::string(MenuController::BOTTOM_OPTION), Tab::Buildings);
    engine::Blackboard& variables = owner.blackboard();
    variables.Set(MENU_SECTION, Section::OnlineMenu);
    variables.Set(MenuController::BOTTOM_OPTION, Tab::Buildings);

    auto watch = std::make_unique<IsBottomOptionSet>();
    watch->current_option = tab;
    watch->coinsOption = coinsTap;
    auto paint = std::make_unique<RefreshBottomOptionsState>();
    paint->current_option = tab;
    engine::Node* leadersBadge = nullptr;
    TabBar(menu, theme, *watch, *paint, leadersBadge);
    lobby->leadersNotification = leadersBadge;

    auto showSection = [&] {
        auto show = std::make_unique<ShowPanelOf<Section, 8>>(section);
        show->panels[static_cast<std::size_t>(Section::TitleScreen)] = title;
        show->panels[static_cast<std::size_t>(Section::OnlineMenu)] = menu;
        return show;
    };
    auto showPage = [&] {
        auto show = std::make_unique<ShowPanelOf<Tab, 6>>(tab);
        show->panels = pagePanels;
        return show;
    };
    auto clickOf = [](UIOptionButton& button, std::string name) {
        auto clicked = std::make_unique<UIOptionButtonClicked>();
        clicked->button = button;
        clicked->text = std::move(name);
        return clicked;
    };
    auto colour = std::make_unique<RefreshBackgroundImage>();
    colour->backgroundMaterial = art.background;
    colour->MenuSection = section;

    engine::BehaviourGraph graph;
    graph.State("Colour").Do(std::move(colour));
    graph.State("Title").Do<SetVariable<Section>>(section, Section::TitleScreen).Do(showSection());
    graph.State("Menu")
        .Do<SetVariable<Section>>(section, Section::OnlineMenu)
        .Do(showSection())
        .Do(showPage())
        .Do(std::move(paint));
    // The menu state shows the page again and repaints the bar when the graph comes back to it.
    graph.State("Tab").Do(showPage());
    graph.State("PlayTab").Do<SetVariable<Tab>>(tab, Tab::Buildings);
    graph.State("Quit").Do<QuitApplication>();
    graph.State("Support").Do<SetVariable<Section>>(section, Section::Support).Do<ContactSupport>();

    graph.Transition("Colour", "Title").When<IsMenuSection>(section, Section::TitleScreen);
    graph.Transition("Colour", "Menu").OnFinish();
    // While a dialog is up the back key is the dialog's.
    graph.Transition("Title", "Menu").When(clickOf(titleTap, "TitleTap"));
    graph.Transition("Title", "Support").When(clickOf(supportButton, "SupportButton"));
    graph.Transition("Support", "Title").OnFinish();
    graph.Transition("Title", "Quit").When<AndroidBackButtonPressed>().WhenNot<IsDialogShown>();
    graph.Transition("Menu", "Tab").When(std::move(watch));
    graph.Transition("Menu", "PlayTab")
        .When<AndroidBackButtonPressed>()
        .WhenNot<IsDialogShown>()
        .WhenNot<IsBottomOption>(tab, Tab::Buildings);
    graph.Transition("Menu", "Title").When<AndroidBackButtonPressed>().WhenNot<IsDialogShown>();
    graph.Transition("Tab", "Menu").OnFinish();
    graph.Transition("PlayTab", "Menu").OnFinish();
    owner.SetGraph(std::move(graph));

    return MenuPages{title, controller, *lobby};
}

}  // namespace ui::layout
