// Buying: question marks collected turn into purchases of power-ups, made by the seat, by the engine for its
// army bots, or by the engine for a person's seat it has been playing for a while.
#include <algorithm>
#include <chrono>

#include <fmt/ranges.h>

#include "rules/bots/ludo_bot.h"
#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;

namespace {

using PowerUp = Domain::PowerUp;

constexpr auto EXPERIENCE_AFTER_HAND_OVER = std::chrono::minutes(2);
// Ids a seat can buy into a slot, each under its own rule bit. Experience is always for sale and takes no slot.
constexpr std::array<PowerUp, 5> PURCHASABLE{PowerUp::AllOnBoard, PowerUp::Fireball, PowerUp::DieNumber,
                                             PowerUp::Teleport, PowerUp::Kamikaze};

}  // namespace

std::vector<int> LudoLogic::GetAvailablePowerups() const {
    std::vector<int> offered;
    for (const auto powerUp : PURCHASABLE)
        if (_config.hasRule(LudoLogicConfiguration::FromPowerUpToRule(powerUp)))
            offered.push_back(static_cast<int>(powerUp));
    return offered;
}

int LudoLogic::FirstEmptySlot(int seat) const {
    for (int j = 0; j < Domain::POWERUP_COUNT; ++j)
        if (_gameState.Slot(seat, j) == 0) return j;
    return -1;
}

bool LudoLogic::BuyPowerUp(int player, int powerup) {
    if (player < 0 || player >= Domain::PLAYERS_COUNT) return false;
    auto& owed = _gameState.AllowBuyPowerUp[static_cast<std::size_t>(player)];
    const bool buying = player == _gameState.ActingPlayer && _gameState.RoomStatus == RoomStatus::BUYING_POWERUP;

    if (powerup == DO_NOT_BUY) {
        // The pending decision is the acting seat's: no other seat may close its buying.
        if (player != _gameState.ActingPlayer) return false;
        // The engine may have spent a handed-over seat's last purchase itself; its buying still has to close.
        if (owed == 0 && !buying) return false;
        _currentTurnDecision = PlayerDecision::DO_NOT_BUY_NOW;
        return true;
    }
    if (owed == 0) return false;

    const auto id = static_cast<PowerUp>(powerup);
    if (id != PowerUp::Experience) {
        if (std::find(PURCHASABLE.begin(), PURCHASABLE.end(), id) == PURCHASABLE.end()) return false;
        if (!_config.hasRule(LudoLogicConfiguration::FromPowerUpToRule(id))) return false;
        const int slot = FirstEmptySlot(player);
        if (slot < 0) return false;
        _gameState.Slot(player, slot) = powerup;
    }
    --owed;
    _powerUpsBoughtHistory.emplace_back(static_cast<std::uint8_t>(player), id);
    if (buying && owed == 0) EndBuying();
    return true;
}

void LudoLogic::ProcessBuyingStep() {
    const int seat = _gameState.ActingPlayer;
    if (IsBotArmy(seat)) {
        BuyForArmyBot(seat);
        EndBuying();
    } else if (_currentTurnDecision == PlayerDecision::DO_NOT_BUY_NOW) {
        EndBuying();
    } else {
        BuyExperienceAfterHandOver(seat);
    }
}

void LudoLogic::BuyForArmyBot(int seat) {
    const auto offered = GetAvailablePowerups();
    auto& owed = _gameState.AllowBuyPowerUp[static_cast<std::size_t>(seat)];
    while (owed > 0) {
        Log("<color=#0000FF>Player {0} choose power-up from list: {1}</color>", seat, fmt::join(offered, ","));
        const int chosen = AskBot("AI", [&] { return LudoBot::ChoosePowerUp(_gameState, offered); });

        const int slot = FirstEmptySlot(seat);
        if (slot < 0) {
            Log("<color=#0000FF>CRITICAL ERROR, cannot buy powerup. Player {0} power-up {1}</color>", seat, chosen);
            return;
        }
        _gameState.Slot(seat, slot) = chosen;
        Log("<color=#0000FF>Player {0} bought power-up {1}</color>", seat, chosen);
        --owed;
        _powerUpsBoughtHistory.emplace_back(static_cast<std::uint8_t>(seat), static_cast<PowerUp>(chosen));
    }
}

// A seat the engine took over from a person buys Experience, one purchase per tick, once it has been in the
// engine's hands for a while; the host still closes its buying.
void LudoLogic::BuyExperienceAfterHandOver(int seat) {
    const auto type = GetPlayerType(seat);
    if (type != PlayerType::HOT_SWAPPED && type != PlayerType::AUTOPLAY) return;
    const auto& since = _lastTimeWhenHotSwapped[static_cast<std::size_t>(seat)];
    auto& owed = _gameState.AllowBuyPowerUp[static_cast<std::size_t>(seat)];
    if (!since || owed == 0 || Now() - *since < EXPERIENCE_AFTER_HAND_OVER) return;

    Log("<color=#0000FF>Player {0} bought experience</color>", seat);
    --owed;
    _powerUpsBoughtHistory.emplace_back(static_cast<std::uint8_t>(seat), PowerUp::Experience);
}

void LudoLogic::EndBuying() {
    ++_gameState.Counter;
    if (_pendingRollAgain) {
        _currentTurnDecision = PlayerDecision::NONE;
        _gameState.RoomStatus = RoomStatus::ROLL_AGAIN;
        _pendingRollAgain = false;
    } else {
        StartNextTurn();
    }
}
