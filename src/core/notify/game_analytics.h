#pragma once
// The game's analytics: the named events it reports, in one place, over the phone's analytics service.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/analytics.h"

namespace core {

class GameAnalytics {
public:
    explicit GameAnalytics(std::shared_ptr<platform::Analytics> service) : _service(std::move(service)) {}

    // The registry's analytics; null before the registry exists, so that reporting never creates it.
    [[nodiscard]] static GameAnalytics* Current();

    // Checks the service's dependencies and switches collection on once the check answers, whatever it says.
    void StartCollection();
    void SetUserId(const std::string& uid);

    // "level_end": a game completed, with the player's completed-games count.
    void LogGameCompleted(int gamesPlayed);
    // "spend_virtual_currency" for a game started at a table of `buyIn`.
    void LogGameStarted(std::int64_t buyIn);
    // "spend_virtual_currency" for a power-up bought in a game of `buyIn` for `price` coins.
    void LogPowerUpBought(std::int64_t buyIn, int powerUp, std::int64_t price);
    // "earn_virtual_currency": coins won.
    void LogCoinsEarned(std::int64_t coins);
    // "ad_impression": a coin video claimed.
    void LogAdImpression();
    // "login": the verified start-up reply.
    void LogLogin();

    void LogEvent(const std::string& name, const platform::AnalyticsParameters& parameters = {});

private:
    std::shared_ptr<platform::Analytics> _service;
};

}  // namespace core
