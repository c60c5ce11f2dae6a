/*
 * Runs a carousel of table cards held as a linked chain, keeping the middle card's index in the
 * preferences so the next start opens on it. A change of middle card updates the dots, the visible
 * neighbours and the player text, and restarts the timer that leads to a new availability request.
 * Requests go out through the menu proxy and the answers come back by its signal, which is hooked
 * on demand and dropped on disable. CreateScroller has to run before the cards can be counted or
 * the arrows bounded.
 */
#include "ui/menu/ze_scroller.h"

#include <cstdint>
#include <functional>

#include "core/prefs/stored_preferences.h"
#include "core/sound/sound_events.h"
#include "core/sound/sound_manager.h"
#include "core/utils/table_rules.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/local_time.h"
#include "net/client/app_connection.h"

namespace ui {

namespace {

constexpr std::string_view LOG_SOURCE = "ZeScroller";

// The days the leaderboard badge shows on: Sunday, Monday, Friday and Saturday.
bool IsBadgeDay(int weekday) { return weekday == 0 || weekday == 1 || weekday == 5 || weekday == 6; }

}  // namespace

// The scroller constructed last is the shared instance, until another one runs CreateScroller.
ZeScroller::ZeScroller() { _instance = this; }

MainMenuCommunicationProxy* ZeScroller::Listener() const {
    return comm ? comm.get() : MainMenuCommunicationProxy::instance();
}

BuildingMenuOption* ZeScroller::OptionOf(IZeSimpleScrollableItem* card) {
    auto* item = dynamic_cast<ZeScrollableItem*>(card);
    return item ? item->node().GetComponent<BuildingMenuOption>() : nullptr;
}

// Visits the cards in chain order. While CreateScroller is still running the total is not yet
// trusted, so MAX_CHAIN_INDEX is the bound.
void ZeScroller::ForEachCard(const std::function<void(ZeScrollableItem&)>& visit) const {
    // No more cards than the carousel counted, so a chain linked into a cycle cannot hold the frame.
    const int cards = initialised ? total : static_cast<int>(MAX_CHAIN_INDEX);
    int visited = 0;
    for (ZeScrollableItem* card = first.get(); card != nullptr && visited < cards;
         card = card->nextItem.get(), ++visited)
        visit(*card);
}

void ZeScroller::Start() {
    CreateScroller();
    if (engine::Node* badge = leadersNotification.get()) {
        badge->SetActive(false);
        // The check is used up here, so the weekday is looked at once and the badge otherwise
        // stays hidden.
        if (leadersNotificationCheck) {
            leadersNotificationCheck = false;
            badge->SetActive(IsBadgeDay(engine::LocalCalendar(engine::Clock::Current().Now()).weekday));
        }
    }
}

void ZeScroller::CreateScroller() {
    // Makes a repeated call harmless: the saved position and the chain are read only the first
    // time.
    if (initialised) return;
    _instance = this;
    selected = core::StoredPreferences::GetInt(BUILDINGS_INDEX_KEY, -1);
    // -1 stands for nothing saved yet; the first card is chosen and stored at once.
    if (selected == -1) {
        selected = 0;
        SaveSelected();
    }

    int count = 0;
    float start = 0;
    for (ZeScrollableItem* card = first.get(); card != nullptr && count < static_cast<int>(MAX_CHAIN_INDEX);
         card = card->nextItem.get(), ++count) {
        card->init();
        // Cards sit SPACING apart and the row moves left to reach later ones, so saved index 2
        // starts at -2 * SPACING. An index beyond the chain leaves the start at 0, on the first
        // card.
        if (count == selected) start = static_cast<float>(count) * -SPACING;
    }
    total = count;
    BOUNDARY = SPACING;
    if (ZeScrollableItem* head = first.get()) {
        head->setPosition(start);
        // The head is positioned before initialize receives it, and the visibility pass follows
        // because it reads middleItem.
        initialize(head);
        updateObjectsVisibility(middleItem);
    }

    timer = 0;
    refreshTotalPlayer = true;
    tounament_counter = 0;
    isPlayButtonEnabled = false;
    refreshTicks();
    refreshDots();
    initialised = true;
}

void ZeScroller::SaveSelected() const { core::StoredPreferences::SetInt(BUILDINGS_INDEX_KEY, selected); }

// The arrows are hidden for the length of the scroll; onStopMoving decides which of them return.
void ZeScroller::scrollToIndex(std::uint32_t i) {
    ShowArrow(arrowLeft, false);
    ShowArrow(arrowRight, false);
    scrollToPosition(static_cast<float>(i) * -SPACING);
}

// Steps from the selected index, which follows the middle card. With 5 cards the right arrow acts
// on 0 to 3 and the left one on 1 to 4; beyond either end the click does nothing.
void ZeScroller::OnArrowClick(bool left) {
    if (left) {
        if (selected > 0) scrollToIndex(static_cast<std::uint32_t>(selected - 1));
    } else if (selected < total - 1) {
        scrollToIndex(static_cast<std::uint32_t>(selected + 1));
    }
}

void ZeScroller::refreshDots() {
    for (std::size_t k = 0; k < dots.size(); ++k)
        if (engine::Node* dot = dots[k].get()) dot->SetActive(k == _currentIndex);
}

void ZeScroller::ShowArrow(const engine::Handle<UIOptionButton>& arrow, bool shown) {
    if (UIOptionButton* button = arrow.get()) button->node().SetActive(shown);
}

void ZeScroller::onMiddleChange(IZeSimpleScrollableItem* before, IZeSimpleScrollableItem* after) {
    // The sound, the saved index and the new player count belong to a real change of index; the
    // visibility pass below runs either way.
    if (_currentIndex != after->index()) {
        _currentIndex = after->index();
        selected = static_cast<int>(_currentIndex);
        refreshDots();
        SaveSelected();
        if (core::SoundManager* sound = core::SoundManager::instance()) {
            sound->play(core::SoundEvents::SOUND_UI_SCROLL);
            sound->vibrate();
        }
        // Counting starts again at zero, so quick swipes past several cards do not send a request
        // for each one.
        timer = 0;
        refreshTotalPlayer = true;
        ResetAvailablePlayersText(before);
        // The new middle card must be reset last, because the reset also makes its card the
        // current building that the next request asks about.
        ResetAvailablePlayersText(after);
    }
    updateObjectsVisibility(after);
}

void ZeScroller::ResetAvailablePlayersText(IZeSimpleScrollableItem* card) {
    // A null card or one without a BuildingMenuOption is skipped and leaves the current building
    // as it was.
    if (BuildingMenuOption* option = OptionOf(card)) {
        option->setPlayersAmountText(std::string(BuildingMenuOption::NO_PLAYERS_TEXT));
        _currentBuilding = option;
    }
}

// Hides the whole chain, then shows the middle card and up to VISIBLE_NEIGHBOURS on each side. At
// an end of the chain the walk turns null on that side, and show ignores null.
void ZeScroller::updateObjectsVisibility(IZeSimpleScrollableItem* middle) {
    ForEachCard([](ZeScrollableItem& card) { card.node().SetActive(false); });
    auto show = [](IZeSimpleScrollableItem* card) {
        if (auto* item = dynamic_cast<ZeScrollableItem*>(card)) item->node().SetActive(true);
    };
    show(middle);
    IZeSimpleScrollableItem* before = middle;
    IZeSimpleScrollableItem* after = middle;
    for (int k = 0; k < VISIBLE_NEIGHBOURS; ++k) {
        before = before ? before->prev() : nullptr;
        after = after ? after->next() : nullptr;
        show(before);
        show(after);
    }
}

void ZeScroller::onStartMoving() {
    ShowArrow(arrowLeft, false);
    ShowArrow(arrowRight, false);
}

void ZeScroller::onStopMoving() {
    ShowArrow(arrowLeft, _currentIndex != 0);
    // The comparison is signed on purpose of the empty carousel: with total 0 it reads 0 < -1 and
    // the arrow stays hidden, where unsigned arithmetic would wrap.
    ShowArrow(arrowRight, static_cast<int>(_currentIndex) < total - 1);
}

void ZeScroller::Update(float dt) {
    updateFrame();
    // Both refresh timers stand still while the carousel moves, so counts are requested only for a
    // card at rest.
    if (!isMoving()) {
        if (refreshTotalPlayer) {
            timer += dt;
            if (timer > FIRST_REFRESH_SECONDS) {
                refreshTotalPlayer = false;
                refreshOnlinePlayers();
            }
        }
        // The timer advances a second time in the same frame, so the first count goes out after about half
        // of FIRST_REFRESH_SECONDS.
        timer += dt;
        if (timer > REFRESH_SECONDS) {
            timer = 0;
            refreshOnlinePlayers();
        }
    }
    RefreshWeekendTable();

    if (isPlayButtonEnabled && tounament_counter <= MAX_TICK_BLINKS) {
        if (engine::Node* tick = lastTick.get()) {
            tick_timer += dt;
            // The longer limit is tested first. The tick goes dark once TICK_HIDE_SECONDS is
            // reached and lights again at TICK_SHOW_SECONDS, which also restarts the cycle.
            if (tick_timer >= TICK_SHOW_SECONDS) {
                tick->SetActive(true);
                tick_timer = 0;
            } else if (tick_timer >= TICK_HIDE_SECONDS) {
                tick->SetActive(false);
            }
        }
    }
}

// Room answers no longer reach a disabled scroller; the next request hooks the signal again.
void ZeScroller::OnDisable() { _roomAvailability.Reset(); }

void ZeScroller::refreshOnlinePlayers() {
    if (!net::AppConnection::isConnected()) return;
    const std::uint32_t table = _currentBuilding ? _currentBuilding->index : _currentIndex;
    const std::vector<int>& buyins = BuildingMenuOption::GetBuyIns();
    MainMenuCommunicationProxy* listener = Listener();
    // The index may come from a card or from the carousel, so it is checked against the buy-in
    // list before use.
    if (table >= buyins.size() || listener == nullptr) return;
    // Hooked before the request is made, so that its answer finds a listener.
    hookRoomAvailabilityCallback();
    const int buyin = buyins[table];
    const std::uint8_t mode = core::TableRules::IsFull4PiecesMode(buyin) ? 4 : 2;
    listener->checkRoomAvailability(mode, static_cast<std::uint16_t>(buyin));
}

void ZeScroller::hookRoomAvailabilityCallback() {
    // Keeps a single connection however many requests are sent; a second one would handle each
    // answer twice.
    if (_roomAvailability.Connected()) return;
    MainMenuCommunicationProxy* listener = Listener();
    if (listener == nullptr) return;
    _roomAvailability = listener->OnRoomAvailability.Connect(
        [this](std::uint8_t mode, std::uint16_t buyin, std::uint16_t available, std::uint16_t count) {
            OnOnRoomAvailability(mode, buyin, available, count);
        });
}

void ZeScroller::OnOnRoomAvailability(std::uint8_t mode, std::uint16_t buyin, std::uint16_t available,
                                      std::uint16_t count) {
    engine::Log::Info(LOG_SOURCE, "OnRoomAvailability, mode:{0}, buyin:{1}, available:{2}/{3}", mode, buyin, available,
                      count);
    MainMenuCommunicationProxy* listener = Listener();
    const bool weekendOpen = listener != nullptr && listener->IsWeekendTableOpen();
    // Cards are matched by buy-in, not by being in the middle, so an answer that arrives after a
    // swipe still lands on the right card.
    ForEachCard([&](ZeScrollableItem& card) {
        BuildingMenuOption* option = card.node().GetComponent<BuildingMenuOption>();
        if (option == nullptr || option->GetBuyin() != buyin) return;
        // A closed weekend table keeps its text even when its buy-in equals that of the answer.
        if (option == weekendBuilding.get() && !weekendOpen) return;
        option->setPlayersAmountText(available, count);
    });
}

void ZeScroller::RefreshWeekendTable() {
    BuildingMenuOption* weekend = weekendBuilding.get();
    MainMenuCommunicationProxy* listener = Listener();
    if (weekend == nullptr) return;
    engine::Label* countdown = weekend->secondsLeft.get();
    // The flag is read before the call that may update it: the card opens one frame after the countdown ends.
    if (listener != nullptr && listener->IsWeekendTableOpen()) {
        weekend->SetLocked(false);
        if (countdown) countdown->node().SetActive(false);
        return;
    }
    weekend->SetLocked(true);
    if (countdown) {
        countdown->node().SetActive(true);
        // Without a proxy the card stays locked and the countdown is blank.
        countdown->SetText(listener ? listener->GetSecondsToWeekendTable() : std::string());
    }
}

void ZeScroller::refreshTicks() {
    if (!watchTicks.empty()) {
        lastTick.reset();
        for (std::size_t k = 0; k < watchTicks.size(); ++k) {
            engine::Node* tick = watchTicks[k].get();
            if (tick == nullptr) continue;
            // With the button enabled and a counter of 2, ticks 0 to 2 show and tick 2 becomes the
            // one that Update blinks. With it disabled all are hidden and lastTick stays empty.
            const bool shown = isPlayButtonEnabled && (k == 0 || k <= tounament_counter);
            tick->SetActive(shown);
            if (shown) lastTick = tick;
        }
    }
    tick_timer = 0;
}

void ZeScroller::ShowCreateGameDIalog() {
    if (MainMenuCommunicationProxy* listener = Listener()) listener->ShowCreateGameDialog();
}

void ZeScroller::ShowCreateOfflineGameDialog() {
    MainMenuCommunicationProxy* listener = Listener();
    if (listener != nullptr) listener->CreateOfflineGame(false);
}

}  // namespace ui
