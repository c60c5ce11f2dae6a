/*
 * Sells one power-up per request and holds the game's automatic mode on meanwhile. OnDisplay reads
 * the table, marks the tiles that cannot be bought and selects experience. The flashing tile is
 * the current choice: SelectPowerUp moves it and Confirm copies it into selected. After closing,
 * Complete restores the automatic mode, checks the choice against a fresh table, and either opens
 * the shop again or reports the purchase and answers the callback.
 */
#include "gameplay/dialogs/popup_power_up_shop.h"

#include <algorithm>

#include "core/notify/game_analytics.h"
#include "core/sound/sound_events.h"
#include "engine/core/log.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"
#include "rules/configuration.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dialogs/popups.h"

namespace gameplay {

namespace {

constexpr std::string_view kLog = "PopupPowerUpShop";

using LudoBot::Ludo::LudoLogicConfiguration;

}  // namespace

void PopupPowerUpShop::show(Callback callback) {
    PopupPowerUpShop* popup = ui::Popups::Get<PopupPowerUpShop>();
    if (popup == nullptr) return;
    // A shop closed without Confirm then answers NONE rather than an earlier purchase.
    popup->selected = NONE;
    auto params = std::make_shared<ui::PopupParams>();
    (*params)[std::string(ui::PopupTask::ON_COMPLETE)] =
        ui::PopupAction([self = engine::Handle<PopupPowerUpShop>(popup), callback = std::move(callback)] {
            if (self) self->Complete(callback);
        });
    popup->AddToQueue(PRIORITY, false, std::move(params));
}

bool PopupPowerUpShop::CanBuy(const InGameTable& table, int powerup) {
    const auto id = static_cast<PowerUp>(powerup);
    // Experience passes before the room, rule and slot tests, so it can be chosen even with no
    // current room.
    if (id == PowerUp::Experience) return true;
    if (std::find(FOR_SALE.begin(), FOR_SALE.end(), id) == FOR_SALE.end()) return false;
    return table.inRoom && (table.rules & LudoLogicConfiguration::FromPowerUpToRule(id)) != 0 && !table.SlotsFull();
}

void PopupPowerUpShop::OnDisplay(const ui::PopupTask& /*popupTask*/) {
    _table = InGameTables::Read();
    for (const auto& handle : options) {
        PowerUpOption* option = handle.get();
        if (option == nullptr) continue;
        const auto id = static_cast<PowerUp>(option->PowerUpIndex);
        option->disabled = !CanBuy(_table, option->PowerUpIndex);
        option->flashing = false;
        option->ResetImage();
        option->SetPrice(_table.Price(id));
    }
    if (engine::Label* note = slotsFullNote.get()) {
        note->node().SetActive(_table.SlotsFull());
        if (_table.SlotsFull()) ui::popup_text::ShowKey(slotsFullNote, SLOTS_FULL_KEY);
    }
    // Must follow the loop above, since SelectPowerUp lights a tile only when its disabled flag is
    // clear.
    SelectPowerUp(static_cast<int>(PowerUp::Experience));

    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    // The flag is set only when this shop turned the mode on, so a mode the player already had
    // stays on afterwards. When the display runs again the mode is already on, and the flag keeps
    // its value.
    if (registry != nullptr && !registry->IsAutoModeEnabled()) {
        registry->SetAutoMode(true, true);
        _disableAutoMode = true;
    }
}

void PopupPowerUpShop::SelectPowerUp(int powerup) {
    for (const auto& handle : options) {
        PowerUpOption* option = handle.get();
        if (option == nullptr) continue;
        // Choosing a disabled tile still puts out the others, so nothing flashes and Confirm
        // leaves selected at NONE.
        if (option->PowerUpIndex == powerup && !option->disabled) {
            option->flashing = true;
            option->SetGlowImage();
        } else {
            option->flashing = false;
            option->ResetImage();
        }
    }
    refreshDescription(powerup);
    PlaySound(core::SoundEvents::SOUND_POWERUP_USE);
}

void PopupPowerUpShop::refreshDescription(int powerup) {
    const auto first = static_cast<int>(FOR_SALE.front());
    // The text number is the distance from experience's enum value, not a search in FOR_SALE. The
    // two agree only while the enum values run consecutively in the order of that list.
    const int index = powerup - first;
    if (index < 0 || index >= static_cast<int>(FOR_SALE.size())) return;
    ui::popup_text::ShowKey(powerupDescription, fmt::format(fmt::runtime(DESCRIPTION_KEY), index));
}

void PopupPowerUpShop::Confirm() {
    selected = NONE;
    for (const auto& handle : options)
        if (const PowerUpOption* option = handle.get(); option != nullptr && option->flashing) {
            selected = option->PowerUpIndex;
            break;
        }
    hide();
}

void PopupPowerUpShop::RestoreAutoMode() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    // If something else has switched the mode off meanwhile, it is left alone; the flag is cleared
    // either way, so a second call does nothing.
    if (_disableAutoMode && registry != nullptr && registry->IsAutoModeEnabled()) registry->SetAutoMode(false, true);
    _disableAutoMode = false;
}

void PopupPowerUpShop::Complete(const Callback& callback) {
    // Done before a possible reopening, so the next display switches the mode on again and records
    // that itself.
    RestoreAutoMode();

    // The board may have moved on while the shop slid out: a purchase the rules would now refuse is not sent,
    // and the seat chooses again.
    if (selected != NONE && !CanBuy(InGameTables::Read(), selected)) {
        engine::Log::Info(kLog, "power-up {0} cannot be bought now: the shop opens again", selected);
        // show resets selected to NONE, so the log line has to come first. The callback is copied
        // into the new request and is not called for this one.
        show(callback);
        return;
    }
    // Reads the table again for the price, so it runs before the callback gets a chance to change
    // the game.
    ReportPurchase();
    if (callback) callback(selected);
}

std::int64_t PopupPowerUpShop::SpentCoins(const InGameTable& table, int powerup) {
    if (!table.inRoom || powerup < 0) return 0;
    // An offline game's buy-in is a stake among the seats on this phone: nothing is spent.
    return std::max<std::int64_t>(table.Price(static_cast<PowerUp>(powerup)), 0);
}

void PopupPowerUpShop::ReportPurchase() const {
    if (selected == NONE || !net::AppConnection::isConnected()) return;
    const InGameTable table = InGameTables::Read();
    const std::int64_t price = SpentCoins(table, selected);
    // Free power-ups are not reported; SpentCoins gives 0 with no room and raises a negative price
    // to 0.
    if (price <= 0) return;
    if (core::GameAnalytics* analytics = core::GameAnalytics::Current())
        analytics->LogPowerUpBought(table.buyin, selected, price);
}

}  // namespace gameplay
