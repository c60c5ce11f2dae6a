// The fear of the enemies: how much each enemy piece has to fear from the acting side after its own next
// roll, averaged over the six faces. An enemy that captures or rolls a six plays on, so with extra moves the
// fear of the position after that move stands in for the plain one when it is smaller.

#include <span>

#include "rules/bots/fear_board.h"
#include "rules/bots/game_utils_ai.h"
#include "rules/bots/score_utils.h"

namespace LudoBot::Ludo {

using namespace Domain;

namespace {

// Larger than any sum of fear, so that the plain fear is taken when no alternative was simulated.
constexpr int NO_ALTERNATIVE_SUM = 1000000;

using Faces = std::array<bool, FACES>;

void AddFear(PieceList& result, const Piece& piece, int fear) {
    for (Piece& kept : result) {
        if (kept.SameAs(piece)) {
            kept.FearScore += fear;
            return;
        }
    }
    result.push_back(piece);
    result.back().FearScore = fear;
}

void AddFearOfRoll(PieceList& result, const PieceList& enemies, const RollDanger& danger, std::size_t face) {
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (danger[i][face] >= 1) AddFear(result, enemies[i], danger[i][face]);
}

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

// Every killing move of the enemies, and a six for each enemy that may roll one and has no killing six.
KillingMoves ExtraMoves(const FearBoard& board) {
    KillingMoves moves = GameUtilsAI::GetKillingMoves(board.enemyUnique, board.targets);
    for (const Piece& attacker : board.enemyUnique) {
        if (!GameUtilsAI::IsValidMove(attacker.Position, 6)) continue;
        bool killsWithSix = false;
        for (const KillingMove& move : moves)
            killsWithSix |= move.distance == 6 && move.attacker.Player == attacker.Player &&
                            move.attacker.Position == attacker.Position;
        if (!killsWithSix) moves.push_back({attacker, 6});
    }
    return moves;
}

// The pieces as ProcessMove leaves them after `attacker` moved by `die`.
struct ExtraMovePieces {
    std::array<std::uint8_t, 16> pieces;
    std::uint32_t moved = 0;  // bit 4 * seat + id
    bool targetCaptured = false;
    bool reachedHomePath = false;
};

ExtraMovePieces PlayExtraMove(const FearBoard& board, const Piece& attacker, int die) {
    const GameState& state = board.state;
    ExtraMovePieces after{state.Pieces};
    const int seat = attacker.Seat();
    const int newLocal = die == 6 && attacker.Position == JAIL_POSITION ? 0 : attacker.Position + die;
    after.pieces[static_cast<std::size_t>(4 * seat + attacker.Id)] = static_cast<std::uint8_t>(newLocal);
    after.moved = 1U << (4 * seat + attacker.Id);
    after.reachedHomePath = newLocal >= HEAVEN_PATH_START;
    const int cell = RingCell(seat, newLocal);
    if (BotRules::IsSafeCell(cell)) return after;
    for (int other = 0; other < PLAYERS_COUNT; ++other) {
        if (BotRules::SameSide(state.GameType, other, seat)) continue;
        for (int id = 0; id < PIECES_COUNT; ++id) {
            auto& position = after.pieces[static_cast<std::size_t>(4 * other + id)];
            if (RingCell(other, position) != cell) continue;
            position = JAIL_POSITION;
            after.moved |= 1U << (4 * other + id);
            after.targetCaptured |= other == board.acting;
        }
    }
    return after;
}

// The plain fear after an extra move: its sum, and its list when asked for. When the move captures none of the
// acting seat's pieces and changes no seat's win progress, only the pieces that moved, and those whose fireball
// paths the move opened or blocked, need their danger worked out again.
int FearAfterExtraMove(const FearBoard& board, const PlainFear& before, const Piece& attacker, int die,
                       PieceList* list) {
    const ExtraMovePieces after = PlayExtraMove(board, attacker, die);
    if (after.targetCaptured || after.reachedHomePath) {
        GameState state(board.state);
        state.Pieces = after.pieces;
        const FearBoard afterBoard(state);
        const RollDanger danger = afterBoard.DangerOfEveryRoll();
        const PlainFear fear(afterBoard.enemies, danger);
        if (list) *list = fear.List();
        return fear.sum;
    }

    // The moved pieces keep their places in the enemy list; a captured team mate of the acting seat is in
    // neither list and does not count.
    struct Changed {
        std::size_t index;
        DangerRow row;
    };
    std::array<Changed, 16> changedRows;  // filled up to `changedCount`
    std::size_t changedCount = 0;
    for (std::size_t slot = 0; slot < after.pieces.size(); ++slot) {
        if ((after.moved & (1U << slot)) == 0 || board.enemyIndex[slot] < 0) continue;
        const auto i = static_cast<std::size_t>(board.enemyIndex[slot]);
        Piece moved = board.enemies[i];
        moved.Position = after.pieces[slot];
        changedRows[changedCount++] = {i, board.DangerAfterRolls(moved, 0)};
    }
    const std::span<const Changed> changed(changedRows.data(), changedCount);

    if (!board.owned.fireball && !list) {
        std::array<int, FACES> faceSum = before.faceSum;
        for (const auto& [i, row] : changed)
            for (std::size_t face = 0; face < FACES; ++face) faceSum[face] += row[face] - before.danger[i][face];
        Faces counted{};
        for (std::size_t face = 0; face < FACES; ++face) counted[face] = faceSum[face] < NO_ALTERNATIVE_SUM;
        if (counted == before.counted) {
            int sum = before.sum;
            for (const auto& [i, row] : changed)
                sum += PlainFear::PieceFear(row, counted) - PlainFear::PieceFear(before.danger[i], counted);
            return sum;
        }
    }

    PieceList enemies = board.enemies;
    for (Piece& enemy : enemies) {
        const auto slot = static_cast<std::size_t>(4 * enemy.Seat() + enemy.Id);
        if ((after.moved & (1U << slot)) == 0) continue;
        enemy.Position = after.pieces[slot];
        enemy.Value = BotRules::PieceValue(enemy.Position, board.multiplier[static_cast<std::size_t>(enemy.Seat())]);
    }
    RollDanger danger = before.danger;
    for (const auto& [i, row] : changed) danger[i] = row;
    if (board.owned.fireball) {
        const FearBoard::Obstacles obstacles = board.ObstaclesFor(enemies);
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const auto slot = static_cast<std::size_t>(4 * enemies[i].Seat() + enemies[i].Id);
            const bool pathChanged = ((board.obstacles[i] ^ obstacles[i]) & board.FireballPaths(enemies[i])) != 0;
            if ((after.moved & (1U << slot)) != 0 || pathChanged)
                danger[i] = board.DangerAfterRolls(enemies[i], obstacles[i]);
        }
    }
    const PlainFear fear(enemies, danger);
    if (list) *list = fear.List();
    return fear.sum;
}

}  // namespace

PieceList ScoreUtils::CalculateOverallFear(const GameState& gameState, bool processExtraMoves) {
    const FearBoard board(gameState);
    const RollDanger danger = board.DangerOfEveryRoll();
    const PlainFear plain(board.enemies, danger);
    if (!processExtraMoves) return plain.List();

    const KillingMoves extraMoves = ExtraMoves(board);
    PieceList result;
    for (int die = 1; die <= FACES; ++die) {
        // The first extra move with the smallest fear; its list is only needed when it is chosen.
        const KillingMove* alternative = nullptr;
        int alternativeSum = NO_ALTERNATIVE_SUM;
        for (const KillingMove& move : extraMoves) {
            if (move.distance != die) continue;
            const int sum = FearAfterExtraMove(board, plain, move.attacker, die, nullptr);
            if (sum < alternativeSum) {
                alternative = &move;
                alternativeSum = sum;
            }
        }
        const auto face = static_cast<std::size_t>(die - 1);
        if (plain.faceSum[face] < alternativeSum) {
            AddFearOfRoll(result, board.enemies, danger, face);
        } else if (alternative) {
            PieceList after;
            FearAfterExtraMove(board, plain, alternative->attacker, die, &after);
            for (const Piece& piece : after) AddFear(result, piece, piece.FearScore);
        }
    }
    for (Piece& piece : result) piece.FearScore /= FACES;
    return result;
}

}  // namespace LudoBot::Ludo
