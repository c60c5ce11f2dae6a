#pragma once
// The fear of a position in two steps. The plain fear, without the enemies' extra moves, bounds the sum of the
// whole fear from above and costs a fraction of it; a comparison that the bound settles never needs the rest.

#include <array>
#include <optional>

#include "rules/bots/fear_board.h"
#include "rules/bots/in_place.h"
#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo {

// Larger than any sum of fear, so that the plain fear is taken when no alternative was simulated.
inline constexpr int NO_ALTERNATIVE_SUM = 1000000;

using Faces = std::array<bool, FACES>;

// A danger table with the sums that the fear without extra moves is made of. A face whose danger adds up to
// NO_ALTERNATIVE_SUM or more is left out, as nothing stands in for it.
struct PlainFear {
    PlainFear(const PieceList& pieces, const RollDanger& table) : enemies(pieces), danger(table) {
        for (std::size_t i = 0; i < enemies.size(); ++i)
            for (std::size_t face = 0; face < FACES; ++face) faceSum[face] += danger[i][face];
        for (std::size_t face = 0; face < FACES; ++face) counted[face] = faceSum[face] < NO_ALTERNATIVE_SUM;
        for (std::size_t i = 0; i < enemies.size(); ++i) sum += PieceFear(danger[i], counted);
    }

    static int PieceFear(const DangerRow& row, const Faces& faces) {
        int fear = 0;
        for (std::size_t face = 0; face < FACES; ++face)
            if (faces[face]) fear += row[face];
        return fear / FACES;
    }

    [[nodiscard]] PieceList List() const {
        PieceList result;
        std::array<int, 16> slot{};
        slot.fill(-1);
        for (std::size_t face = 0; face < FACES; ++face) {
            if (!counted[face]) continue;
            for (std::size_t i = 0; i < enemies.size(); ++i) {
                const int fear = danger[i][face];
                if (fear < 1) continue;
                if (slot[i] < 0) {
                    slot[i] = static_cast<int>(result.size());
                    result.push_back(enemies[i]);
                    result.back().FearScore = 0;
                }
                result[static_cast<std::size_t>(slot[i])].FearScore += fear;
            }
        }
        for (Piece& piece : result) piece.FearScore /= FACES;
        return result;
    }

    const PieceList& enemies;
    const RollDanger& danger;
    std::array<int, FACES> faceSum{};
    Faces counted{};
    int sum = 0;  // of the FearScores in List()
};

// The board and danger table of a state, read when first asked for. The states one move of the acting seat
// away share its enemies, so their boards are derived from it, and without a fireball in play their danger
// tables too: the danger changes only by what the moved target adds and takes away.
class FearParent {
public:
    explicit FearParent(const GameState& state) : _state(state) {}
    FearParent(const FearParent&) = delete;
    FearParent& operator=(const FearParent&) = delete;

    [[nodiscard]] const FearBoard& Board();
    [[nodiscard]] const RollDanger& Danger();

private:
    const GameState& _state;
    InPlace<FearBoard> _board;
    RollDanger _danger;  // written with the board
};

// The sum of the FearScores of ScoreUtils::CalculateOverallFear(state, true), or a bound of it. Keeps a
// reference to the state and to its own parts, so it stays where it was made.
class FearEstimate {
public:
    // With a parent, the state's board is derived from the parent's when they share their enemies.
    explicit FearEstimate(const GameState& state, FearParent* parent = nullptr);
    FearEstimate(const FearEstimate&) = delete;
    FearEstimate& operator=(const FearEstimate&) = delete;

    // At least the sum; the sum itself when it is already known.
    [[nodiscard]] int UpperBound() const { return _bound; }
    [[nodiscard]] int Sum();

private:
    const GameState& _state;
    std::optional<int> _sum;
    int _bound = 0;
    InPlace<FearBoard> _board;
    RollDanger _danger;  // written with the board
    InPlace<PlainFear> _plain;
};

}  // namespace LudoBot::Ludo
