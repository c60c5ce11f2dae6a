/*
 * Turns the raw positions of a GameState into lists of pieces and answers questions about cells
 * and reach. Seats and ids are walked in ascending order, and the steps that drop duplicates keep
 * the first piece they meet, so the lists come out in a fixed order. The listing functions in
 * BotRules take the value multipliers as arguments, while the GameUtilsAI ones work them out from
 * the state and pass them on. Nothing is kept between calls, and only MovePiece and PutInPlayPiece
 * write to the state.
 */
#include "rules/bots/game_utils_ai.h"

#include <algorithm>

#include "rules/bots/bot_rules.h"
#include "rules/bots/score_utils.h"

namespace LudoBot::Ludo {

using namespace Domain;
using BotRules::SameSide;

namespace {

constexpr int MAX_KILLING_REACH = 6;
constexpr int LAST_RING_CELL = COMMON_PATH_SIZE - 1;

Piece MakePiece(int seat, int id, int position, int multiplier) {
    return Piece(static_cast<Player>(seat), id, position, BotRules::PieceValue(position, multiplier));
}

}  // namespace

int GameUtilsAI::GetTotalPiecesRequiredForWin(GameType gameType) {
    return gameType == GameType::FREE_FOR_ALL_2_TO_WIN || gameType == GameType::TWO_TEAMS_2_TO_WIN ? 2 : 4;
}

// Skips no enemy piece: those on the heaven path, at home or out of play, which PiecesOfSide
// drops, reach the callback too, so it has to sort them out by local position.
void GameUtilsAI::ForAllEnemyPieces(const GameState& gameState, int actingPlayer,
                                    const std::function<void(int, int, int, int)>& callback) {
    for (int seat = 0; seat < PLAYERS_COUNT; ++seat) {
        if (SameSide(gameState.GameType, seat, actingPlayer)) continue;
        for (int id = 0; id < PIECES_COUNT; ++id) {
            const int local = gameState.Position(seat, id);
            callback(seat, id, local, GetGlobalPosition(seat, local));
        }
    }
}

int GameUtilsAI::GetGlobalPosition(int player, int localPosition) { return RingCell(player, localPosition); }

std::optional<Piece> GameUtilsAI::GetPiece(const GameState& state, int player, int pieceId) {
    if (pieceId < 0 || pieceId >= PIECES_COUNT) return std::nullopt;
    const int position = state.Position(player, pieceId);
    return Piece(static_cast<Player>(player), pieceId, position,
                 ScoreUtils::CalculatePieceValue(state, position, player));
}

// Does not check the move, so IsValidMove should have accepted it first; a piece in jail leaves
// through PutInPlayPiece instead. The sum is narrowed to eight bits when stored.
void GameUtilsAI::MovePiece(GameState& state, const Piece& piece, int distance) {
    auto& cell = state.Position(piece.Seat(), piece.Id);
    cell = static_cast<std::uint8_t>(cell + distance);
}

void GameUtilsAI::PutInPlayPiece(GameState& state, const Piece& piece) { state.Position(piece.Seat(), piece.Id) = 0; }

bool GameUtilsAI::IsValidMove(const GameState& /*state*/, const Piece& piece, int dieValue) {
    if (piece.Position == JAIL_POSITION) return dieValue == 6;
    return piece.Position + dieValue < JAIL_POSITION;
}

bool GameUtilsAI::IsValidMove(int localPos, int dieValue) { return BotRules::CanMove(localPos, dieValue); }

// Compares the pieces near the end with the number still missing. With four needed and two home,
// both others must stand between 42 and the end of the heaven path; with three home, one is
// enough.
bool GameUtilsAI::IsPlayerAboutToWinNextTurn(int player, const GameState& state) {
    int home = 0, close = 0;
    for (int id = 0; id < PIECES_COUNT; ++id) {
        const int local = state.Position(player, id);
        if (local == HEAVEN_POSITION)
            ++home;
        else if (local >= 42 && local <= HEAVEN_PATH_END)
            ++close;
    }
    return close >= GetTotalPiecesRequiredForWin(state.GameType) - home;
}

bool GameUtilsAI::IsOnHeavenPath(int localPos) { return localPos >= HEAVEN_PATH_START && localPos <= HEAVEN_POSITION; }

// Cells 0, 12, 24 and 36 of a 48-cell ring are safe. Counting negative cells as safe lets callers
// drop targets off the ring with the same test.
bool GameUtilsAI::IsSafeSquare(int globalPos) { return globalPos < 0 || globalPos % 12 == 0; }

int GameUtilsAI::GetSegmentRank(int LocalPosition) { return LocalPosition / 12; }

int GameUtilsAI::GetSegmentPosition(int LocalPosition) { return LocalPosition % 12; }

bool GameUtilsAI::IsEnemyApproaching(int globalPos, int enemyGlobalPos) {
    return globalPos >= 0 && enemyGlobalPos >= 0 && BotRules::CellsAhead(enemyGlobalPos, globalPos) <= 6;
}

bool GameUtilsAI::AreEnemyPlayers(GameType gameType, int piecePlayer, int player) {
    return !SameSide(gameType, piecePlayer, player);
}

SeatPieces BotRules::ActingPieces(const GameState& gameState, int multiplier) {
    const int seat = gameState.ActingPlayer;
    SeatPieces pieces;
    for (int id = 0; id < PIECES_COUNT; ++id) {
        const int local = gameState.Position(seat, id);
        if (local != HEAVEN_POSITION) pieces.push_back(MakePiece(seat, id, local, multiplier));
    }
    return pieces;
}

// Compares local positions, which is enough within one seat. Several pieces in jail shrink to one,
// the lowest id when the list comes from ActingPieces.
SeatPieces BotRules::WithUniquePositions(const SeatPieces& pieces) {
    SeatPieces unique;
    for (const Piece& piece : pieces) {
        const bool seen = std::any_of(unique.begin(), unique.end(),
                                      [&](const Piece& kept) { return kept.Position == piece.Position; });
        if (!seen) unique.push_back(piece);
    }
    return unique;
}

PieceList BotRules::PiecesOfSide(const GameState& gameState, bool friendlySide, int evaluatedPlayer,
                                 const std::array<int, 4>& multipliers) {
    PieceList pieces;
    for (int seat = 0; seat < PLAYERS_COUNT; ++seat) {
        if (SameSide(gameState.GameType, seat, evaluatedPlayer) != friendlySide) continue;
        for (int id = 0; id < PIECES_COUNT; ++id) {
            const int local = gameState.Position(seat, id);
            const bool offBoard = (local >= HEAVEN_PATH_START && local <= HEAVEN_POSITION) || local == NOT_IN_PLAY;
            if (!offBoard) pieces.push_back(MakePiece(seat, id, local, multipliers[static_cast<std::size_t>(seat)]));
        }
    }
    return pieces;
}

SeatPieces GameUtilsAI::GetActingPieces(const GameState& gameState) {
    return BotRules::ActingPieces(gameState, BotRules::ValueMultiplier(gameState, gameState.ActingPlayer));
}

SeatPieces GameUtilsAI::GetActingPiecesWithUniquePositions(const GameState& gameState) {
    return BotRules::WithUniquePositions(GetActingPieces(gameState));
}

PieceList GameUtilsAI::GetAllPiecesForSide(const GameState& gameState, bool friendlySide, int evaluatedPlayer) {
    return BotRules::PiecesOfSide(gameState, friendlySide, evaluatedPlayer, BotRules::ValueMultipliers(gameState));
}

PieceList GameUtilsAI::GetEnemyPieces(const GameState& gameState, int player) {
    return GetAllPiecesForSide(gameState, false, player);
}

PieceList GameUtilsAI::GetFriendlyPieces(const GameState& gameState, int player) {
    return GetAllPiecesForSide(gameState, true, player);
}

// With A and B of seat 1 on cell 5, C of seat 1 on cell 9 and D of seat 2 on cell 5, given in that
// order, the result is A, D, C: B repeats a seat in its group, and D joins the group that A
// opened. A seat's pieces off the ring share one slot, so one of them remains.
PieceList GameUtilsAI::GetUniqueGlobalPositionsPerPlayer(std::span<const Piece> pieces) {
    // Groups by cell in order of first appearance, then by seat inside each group. A group holds at most one
    // piece per seat.
    constexpr std::size_t MAX_GROUPS = PieceList::capacity();
    constexpr std::uint8_t NO_GROUP = 0xFF;
    std::array<std::uint8_t, COMMON_PATH_SIZE + 1> groupOfCell;  // indexed by cell + 1, so that -1 has a slot
    groupOfCell.fill(NO_GROUP);
    // Not initialised: the loops at the end read just the entries counted in memberCount. A piece
    // opens at most one group, so the input must not hold more pieces than a PieceList can.
    std::array<std::array<std::uint8_t, PLAYERS_COUNT>, MAX_GROUPS> members;
    std::array<std::uint8_t, MAX_GROUPS> memberCount{};
    std::array<unsigned, MAX_GROUPS> seatsInGroup{};
    std::uint8_t groupCount = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const int cell = pieces[i].GlobalPosition() + 1;  // off the ring counts as cell 0
        std::uint8_t& group = groupOfCell[static_cast<std::size_t>(cell)];
        if (group == NO_GROUP) group = groupCount++;
        const unsigned seat = 1U << pieces[i].Seat();
        if ((seatsInGroup[group] & seat) != 0) continue;
        seatsInGroup[group] |= seat;
        members[group][memberCount[group]++] = static_cast<std::uint8_t>(i);
    }
    PieceList unique;
    for (std::size_t g = 0; g < groupCount; ++g)
        for (std::size_t m = 0; m < memberCount[g]; ++m) unique.push_back(pieces[members[g][m]]);
    return unique;
}

PieceList GameUtilsAI::GetEnemiesWithUniqueGlobalPositions(const GameState& gameState, int player) {
    const PieceList enemies = GetEnemyPieces(gameState, player);
    return GetUniqueGlobalPositionsPerPlayer(enemies);
}

PieceList GameUtilsAI::GetFriendlyWithUniqueGlobalPositions(const GameState& gameState, int player) {
    const PieceList friends = GetFriendlyPieces(gameState, player);
    return GetUniqueGlobalPositionsPerPlayer(friends);
}

// The first test covers a target past the end of the ring. With 48 cells, from 45 to 2 at range 6,
// d is -43, which is not above 6 - 48 = -42, so it counts; cell 4 gives -41 and is out of reach.
// The same cell, d = 0, is no hit.
bool GameUtilsAI::IsInKillingRange(int actingPos, int targetPos, int range) {
    const int d = targetPos - actingPos;
    return d <= range - COMMON_PATH_SIZE || (d > 0 && d <= range);
}

// The table holds POWERUP_COUNT slots per seat, one seat after the other, and 0 marks an empty
// slot. The same id in two slots is listed twice.
OwnedPowerUps GameUtilsAI::GetAvailablePowerUps(int player, const std::array<int, 32>& allPowerups) {
    OwnedPowerUps owned;
    for (int slot = 0; slot < POWERUP_COUNT; ++slot) {
        const int id = allPowerups[static_cast<std::size_t>(player) * POWERUP_COUNT + slot];
        if (id != 0) owned.push_back(id);
    }
    return owned;
}

KillingMoves GameUtilsAI::GetKillingMoves(std::span<const Piece> uniqueAttackers,
                                          std::span<const Piece> uniqueTargets) {
    KillingMoves moves;
    for (const Piece& attacker : uniqueAttackers) {
        const int from = attacker.GlobalPosition();
        if (from < 0) continue;
        // The reach keeps the attacker on the ring.
        const int reach = std::min(MAX_KILLING_REACH, LAST_RING_CELL - attacker.Position);
        // An attacker at local position 45 has a reach of 2 on a 48-cell ring, so a target 3 cells
        // ahead is not listed although a die could show 3. Two targets of different seats on one
        // cell give two entries.
        for (const Piece& target : uniqueTargets) {
            const int to = target.GlobalPosition();
            if (IsSafeSquare(to)) continue;
            if (BotRules::IsWithinReach(from, to, reach)) moves.push_back({attacker, BotRules::CellsAhead(from, to)});
        }
    }
    return moves;
}

}  // namespace LudoBot::Ludo
