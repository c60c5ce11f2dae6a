// Which offered power-up an army-bot seat buys after collecting a question mark.

#include <algorithm>
#include <array>
#include <vector>

#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/powerup_ai.h"
#include "rules/bots/score_utils.h"

namespace LudoBot::Ludo {
namespace {

using Domain::PowerUp;

// Bounds the table of held ids. ChoosePowerUp counts an id only within 0 to 15, so a slot value
// outside that range never indexes it.
constexpr int ID_COUNT = 16;
// A piece this far along is a die number away from the home path or home.
constexpr int NEAR_HOME_FIRST = 42;

bool Offers(const std::vector<int>& offers, PowerUp powerUp) {
    return std::find(offers.begin(), offers.end(), static_cast<int>(powerUp)) != offers.end();
}

// The comparison is strict, so a score equal to the threshold does not count. ScorePowerUpForPiece
// returns 0 for ids other than fireball and kamikaze, so asking about another id tells nothing. It
// also gives a kamikaze 0 off a safe square, which is why that caller sets onSafeOnly.
bool AnyPieceScoresAbove(const GameState& gameState, const SeatPieces& pieces, PowerUp powerUp, bool onSafeOnly) {
    for (const Piece& piece : pieces) {
        if (onSafeOnly && !GameUtilsAI::IsSafeSquare(piece.GlobalPosition())) continue;
        int tag = 0;
        if (PowerUpAI::ScorePowerUpForPiece(gameState, piece, static_cast<int>(powerUp), tag) >
            USE_POWER_UP_THRESHOLD) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Trims the offers against the seat's slots, then tries fixed rules in order; the first that
// matches decides, and importance ranks the offers only when none does.
int PowerUpAI::ChoosePowerUp(GameState& gameState, std::span<const int> availablePowerUps) {
    const int seat = gameState.ActingPlayer;
    // Purchases are rare; the offer list is small and copied once.
    std::vector<int> offers(availablePowerUps.begin(), availablePowerUps.end());

    // While a choice remains the bot does not buy again what it holds; a teleport always counts as held.
    std::array<int, ID_COUNT> owned{};
    for (int slot = 0; slot < Domain::POWERUP_COUNT; ++slot) {
        const int id = gameState.Slot(seat, slot);
        const bool inRange = id >= 0 && id < ID_COUNT;
        // Slot order matters here. Until one offer is left, a held id strikes one matching offer
        // and is not counted; after that, held ids are counted and nothing more is struck, so a
        // non-empty list never runs empty. With offers {10, 11} and two slots holding 10, the
        // first slot leaves {11} and the second sets owned[10] to 1. A teleport is never struck.
        if (id == static_cast<int>(PowerUp::Teleport) || offers.size() < 2) {
            if (inRange) ++owned[static_cast<std::size_t>(id)];
        } else {
            if (const auto at = std::find(offers.begin(), offers.end(), id); at != offers.end()) offers.erase(at);
            if (inRange) owned[static_cast<std::size_t>(id)] = 0;
        }
    }
    const auto holds = [&](PowerUp powerUp) { return owned[static_cast<std::size_t>(powerUp)] > 0; };

    const SeatPieces pieces = GameUtilsAI::GetActingPieces(gameState);
    const bool nearHome = std::any_of(pieces.begin(), pieces.end(), [](const Piece& piece) {
        return piece.Position >= NEAR_HOME_FIRST && piece.Position <= Domain::HEAVEN_PATH_END;
    });

    if (Offers(offers, PowerUp::DieNumber) && nearHome) return static_cast<int>(PowerUp::DieNumber);
    // An id can be both offered and held once a single offer is left. With {9} offered and 9 held
    // this rule is passed over, yet the ranking below still returns 9 as the sole offer.
    if (Offers(offers, PowerUp::Fireball) && !holds(PowerUp::Fireball) &&
        AnyPieceScoresAbove(gameState, pieces, PowerUp::Fireball, false)) {
        return static_cast<int>(PowerUp::Fireball);
    }
    if (Offers(offers, PowerUp::Kamikaze) && !holds(PowerUp::Kamikaze) &&
        AnyPieceScoresAbove(gameState, pieces, PowerUp::Kamikaze, true)) {
        return static_cast<int>(PowerUp::Kamikaze);
    }
    if (Offers(offers, PowerUp::Teleport) && holds(PowerUp::DieNumber)) return static_cast<int>(PowerUp::Teleport);
    if (holds(PowerUp::Teleport)) {
        // A list shorter than PIECES_COUNT is taken to mean that a piece is home; the die number
        // then goes ahead of another teleport.
        const bool somePieceHome = pieces.size() < Domain::PIECES_COUNT;
        if (somePieceHome && Offers(offers, PowerUp::DieNumber)) return static_cast<int>(PowerUp::DieNumber);
        if (Offers(offers, PowerUp::Teleport)) return static_cast<int>(PowerUp::Teleport);
    }

    int choice = static_cast<int>(PowerUp::None);
    int bestImportance = 0;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const int importance = ScoreUtils::GetPowerUpImportance(offers[i]);
        // The i == 0 test accepts the first offer even at importance 0, so None comes back only
        // for an empty list or if it was itself offered. Ties keep the earlier offer.
        if (i == 0 || importance > bestImportance) {
            choice = offers[i];
            bestImportance = importance;
        }
    }
    return choice;
}

}  // namespace LudoBot::Ludo
