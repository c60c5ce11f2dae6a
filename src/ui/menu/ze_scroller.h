#pragma once
// The lobby: the first page of the main menu, a carousel of the public tables, one card (a building) for each.
// The card in the middle is the table the play button joins; the player swipes between cards or taps the
// arrows. The chosen card is kept across runs, the number of players waiting at the middle table is asked
// for shortly after the carousel settles and then every few seconds, the weekend table's card stays locked
// with a countdown until the server opens that table, and a badge on the leaderboard tab shows on some days.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "ui/menu/building_menu_option.h"
#include "ui/menu/main_menu_communication_proxy.h"
#include "ui/widgets/ui_option_button.h"
#include "ui/widgets/ze_simple_scroller.h"

namespace ui {

class ZeScroller : public ZeSimpleScroller {
public:
    static constexpr std::string_view BUILDINGS_INDEX_KEY = "Buildings_scroll_index";
    // The distance between two cards, canvas units.
    static constexpr float SPACING = 768;
    // After the carousel settles the first count is asked for, then one every REFRESH_SECONDS.
    static constexpr float FIRST_REFRESH_SECONDS = 0.4f;
    static constexpr float REFRESH_SECONDS = 5;
    // The tick marks' blink: hidden from the first time, shown again at the second.
    static constexpr float TICK_HIDE_SECONDS = 0.25f;
    static constexpr float TICK_SHOW_SECONDS = 0.5f;
    static constexpr std::uint32_t MAX_TICK_BLINKS = 6;
    // Cards shown either side of the middle one: two, for a landscape screen shows that much of the chain.
    static constexpr int VISIBLE_NEIGHBOURS = 2;

    ZeScroller();

    // The lobby of the loaded menu, or null.
    [[nodiscard]] static ZeScroller* instance() { return _instance.get(); }

    // Builds the carousel once: the stored card in the middle, then the usual push and snap.
    void CreateScroller();
    void SaveSelected() const;
    // Hides the arrows and scrolls to card `i`.
    void scrollToIndex(std::uint32_t i);
    // Bound to the arrows: one card to the left or to the right, when there is one.
    void OnArrowClick(bool left);
    // Lights the dot of the middle card.
    void refreshDots();
    void refreshOnlinePlayers();
    void hookRoomAvailabilityCallback();
    void OnOnRoomAvailability(std::uint8_t mode, std::uint16_t buyin, std::uint16_t available, std::uint16_t total);
    void ResetAvailablePlayersText(IZeSimpleScrollableItem* card);
    void RefreshWeekendTable();
    // Shows the middle card and VISIBLE_NEIGHBOURS cards either side of it only.
    void updateObjectsVisibility(IZeSimpleScrollableItem* middle);
    void refreshTicks();
    // The private-game and offline-game dialogs, through the menu's listener.
    void ShowCreateGameDIalog();
    void ShowCreateOfflineGameDialog();

    [[nodiscard]] std::uint32_t currentIndex() const { return _currentIndex; }
    [[nodiscard]] int selectedIndex() const { return selected; }
    [[nodiscard]] std::uint32_t totalCards() const { return static_cast<std::uint32_t>(total); }

    // Set by the builder.
    engine::Handle<ZeScrollableItem> first;
    engine::Handle<UIOptionButton> arrowLeft, arrowRight;
    std::vector<engine::Handle<engine::Node>> dots;
    engine::Handle<MainMenuCommunicationProxy> comm;
    engine::Handle<BuildingMenuOption> weekendBuilding;
    engine::Handle<engine::Node> leadersNotification;
    engine::Handle<UIOptionButton> tournamentPlayButton;
    std::vector<engine::Handle<engine::Node>> watchTicks;

    // The weekday badge is decided at the first start of a lobby in a run.
    static inline bool leadersNotificationCheck = true;

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

    void onMiddleChange(IZeSimpleScrollableItem* before, IZeSimpleScrollableItem* after) override;
    void onStartMoving() override;
    void onStopMoving() override;

private:
    // The menu's listener: the one set by the builder, else the scene's.
    [[nodiscard]] MainMenuCommunicationProxy* Listener() const;
    void ForEachCard(const std::function<void(ZeScrollableItem&)>& visit) const;
    [[nodiscard]] static BuildingMenuOption* OptionOf(IZeSimpleScrollableItem* card);
    void ShowArrow(const engine::Handle<UIOptionButton>& arrow, bool shown);

    static inline engine::Handle<ZeScroller> _instance;

    bool refreshTotalPlayer = false;
    float timer = 0;
    std::uint32_t _currentIndex = 0;
    engine::Handle<engine::Node> lastTick;
    float tick_timer = 0;
    std::uint32_t tounament_counter = 0;
    bool isPlayButtonEnabled = false;
    int selected = -1;
    bool initialised = false;
    int total = 0;
    engine::Connection _roomAvailability;
    engine::Handle<BuildingMenuOption> _currentBuilding;
};

}  // namespace ui
