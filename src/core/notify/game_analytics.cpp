/*
 * Reports game moments as named events with parameters to the phone's analytics service. The
 * helpers go through LogEvent, which drops the event when there is no service, so their callers
 * need not check for one. Current() itself may return null and has to be tested before use.
 */
#include "core/notify/game_analytics.h"

#include <fmt/format.h>

#include "core/startup/app_systems.h"

namespace core {

namespace {
constexpr std::string_view COINS = "coins";
}  // namespace

GameAnalytics* GameAnalytics::Current() {
    return AppSystems::initialized() ? AppSystems::instance().analytics() : nullptr;
}

void GameAnalytics::StartCollection() {
    if (!_service) return;
    // The callback holds only a weak reference, so an answer that comes after the service is gone
    // does nothing, and waiting for it does not keep the service alive.
    std::weak_ptr<platform::Analytics> service = _service;
    _service->CheckDependencies([service](bool) {
        if (auto live = service.lock()) live->SetCollectionEnabled(true);
    });
}

void GameAnalytics::SetUserId(const std::string& uid) {
    if (_service) _service->SetUserId(uid);
}

void GameAnalytics::LogEvent(const std::string& name, const platform::AnalyticsParameters& parameters) {
    if (_service) _service->LogEvent(name, parameters);
}

void GameAnalytics::LogGameCompleted(int gamesPlayed) {
    LogEvent("level_end", {{"level", std::int64_t{gamesPlayed}}, {"success", std::string("True")}});
}

// A table of 100 gives the item "start_game_100" with the value 100.
void GameAnalytics::LogGameStarted(std::int64_t buyIn) {
    LogEvent("spend_virtual_currency", {{"item_name", fmt::format("start_game_{0}", buyIn)},
                                        {"value", buyIn},
                                        {"virtual_currency_name", std::string(COINS)}});
}

// The value is the price, not the buy-in: power-up 3 bought for 50 at a table of 100 gives
// "buy_powerup_100_3" with the value 50.
void GameAnalytics::LogPowerUpBought(std::int64_t buyIn, int powerUp, std::int64_t price) {
    LogEvent("spend_virtual_currency", {{"item_name", fmt::format("buy_powerup_{0}_{1}", buyIn, powerUp)},
                                        {"value", price},
                                        {"virtual_currency_name", std::string(COINS)}});
}

void GameAnalytics::LogCoinsEarned(std::int64_t coins) {
    LogEvent("earn_virtual_currency", {{"value", coins}, {"virtual_currency_name", std::string(COINS)}});
}

void GameAnalytics::LogAdImpression() { LogEvent("ad_impression"); }

void GameAnalytics::LogLogin() { LogEvent("login"); }

}  // namespace core
