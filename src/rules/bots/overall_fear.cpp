// The fear of the enemies: how much each enemy piece has to fear from the acting side after its own next
// roll, averaged over the six faces. An enemy that captures or rolls a six plays on, so with extra moves the
// fear of the position after that move stands in for the plain one when it is smaller.

#include <algorithm>
#include <span>

#include "rules/bots/bot_memo.h"
#include "rules/bots/extra_move_fear.h"
#include "rules/bots/fear_board.h"
#include "rules/bots/fear_estimate.h"
#include "rules/bots/game_utils_ai.h"
#include "rules/bots/score_utils.h"

namespace LudoBot::Ludo {

using namespace Domain;

namespace {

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

// An extra move of one of `enemyUnique`.
struct ExtraMove {
    std::uint8_t attacker;
    std::uint8_t distance;
};
using ExtraMoveList = FixedList<ExtraMove, KillingMoves::capacity()>;

// Every killing move of the enemies, as GameUtilsAI::GetKillingMoves lists them, and a six for each enemy that
// may roll one and has no killing six.
ExtraMoveList ExtraMoves(const FearBoard& board) {
    ExtraMoveList moves;
    const PieceList& attackers = board.enemyUnique;
    for (std::size_t a = 0; a < attackers.size(); ++a) {
        const int from = attackers[a].GlobalPosition();
        if (from < 0) continue;
        // The reach keeps the attacker on the ring.
        const int reach = std::min(6, COMMON_PATH_SIZE - 1 - attackers[a].Position);
        for (const Piece& target : board.targets) {
            const int to = target.GlobalPosition();
            if (BotRules::IsSafeCell(to) || !BotRules::IsWithinReach(from, to, reach)) continue;
            moves.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(BotRules::CellsAhead(from, to))});
        }
    }
    const std::size_t killingMoves = moves.size();
    for (std::size_t a = 0; a < attackers.size(); ++a) {
        const Piece& attacker = attackers[a];
        if (!BotRules::CanMove(attacker.Position, 6)) continue;
        bool killsWithSix = false;
        for (std::size_t m = 0; m < killingMoves; ++m) {
            const Piece& killer = attackers[moves[m].attacker];
            killsWithSix |=
                moves[m].distance == 6 && killer.Player == attacker.Player && killer.Position == attacker.Position;
        }
        if (!killsWithSix) moves.push_back({static_cast<std::uint8_t>(a), 6});
    }
    return moves;
}

PieceList FearWithExtraMoves(const FearBoard& board, const RollDanger& danger, const PlainFear& plain) {
    const ExtraMoveList extraMoves = ExtraMoves(board);
    PieceList result;
    for (int die = 1; die <= FACES; ++die) {
        // The first extra move with the smallest fear; its list is only needed when it is chosen.
        const Piece* alternative = nullptr;
        int alternativeSum = NO_ALTERNATIVE_SUM;
        for (const ExtraMove& move : extraMoves) {
            if (move.distance != die) continue;
            const Piece& attacker = board.enemyUnique[move.attacker];
            const int sum = FearAfterExtraMove(board, plain, attacker, die, nullptr);
            if (sum < alternativeSum) {
                alternative = &attacker;
                alternativeSum = sum;
            }
        }
        const auto face = static_cast<std::size_t>(die - 1);
        if (plain.faceSum[face] < alternativeSum) {
            AddFearOfRoll(result, board.enemies, danger, face);
        } else if (alternative) {
            PieceList after;
            FearAfterExtraMove(board, plain, *alternative, die, &after);
            for (const Piece& piece : after) AddFear(result, piece, piece.FearScore);
        }
    }
    for (Piece& piece : result) piece.FearScore /= FACES;
    return result;
}

PieceList WorkOutOverallFear(const GameState& gameState, bool processExtraMoves) {
    const FearBoard board(gameState);
    const RollDanger danger = board.DangerOfEveryRoll();
    const PlainFear plain(board.enemies, danger);
    return processExtraMoves ? FearWithExtraMoves(board, danger, plain) : plain.List();
}

}  // namespace

const FearBoard& FearParent::Board() {
    if (!_board) {
        _board.Emplace(_state);
        _danger = _board->DangerOfEveryRoll();
    }
    return *_board;
}

const RollDanger& FearParent::Danger() {
    (void)Board();
    return _danger;
}

namespace {

// The danger table of a board derived from `parent`, without a fireball in play.
RollDanger DerivedDanger(const FearBoard& board, const FearBoard& parent, const RollDanger& parentDanger) {
    const auto holds = [](const SeatPieces& targets, int local) {
        return std::any_of(targets.begin(), targets.end(), [&](const Piece& t) { return t.Position == local; });
    };
    ThreatCounts change;
    for (const Piece& target : parent.targets)
        if (!holds(board.targets, target.Position)) change.Add(board.acting, target.Position, -1);
    for (const Piece& target : board.targets)
        if (!holds(parent.targets, target.Position)) change.Add(board.acting, target.Position, 1);
    RollDanger danger = parentDanger;
    if (change.touched == 0) return danger;
    for (std::size_t i = 0; i < board.enemies.size(); ++i)
        danger[i] = Plus(danger[i], FearBoard::CountedDanger(board.enemyLandings[i], change));
    return danger;
}

}  // namespace

FearEstimate::FearEstimate(const GameState& state, FearParent* parent) : _state(state) {
    if (BotMemo::Enabled()) {
        if (const BotMemo::FearAnswer* known = BotMemo::Fears().Find(BotMemo::MakeFearKey(state, true))) {
            _sum = known->Sum();
            _bound = *_sum;
            return;
        }
    }
    if (parent && parent->Board().SameEnemiesAs(state)) {
        const FearBoard& parentBoard = parent->Board();
        _board.Emplace(state, parentBoard);
        _danger = _board->owned.fireball ? _board->DangerOfEveryRoll()
                                         : DerivedDanger(*_board, parentBoard, parent->Danger());
    } else {
        _board.Emplace(state);
        _danger = _board->DangerOfEveryRoll();
    }
    _plain.Emplace(_board->enemies, _danger);
    // Per face the fear with extra moves takes the plain fear or a smaller alternative, and the sum of the
    // pieces' sixths is at most the sixth of their sum.
    int plainTotal = 0;
    for (const int faceSum : _plain->faceSum) plainTotal += faceSum;
    _bound = plainTotal / FACES;
}

int FearEstimate::Sum() {
    if (_sum) return *_sum;
    const PieceList scared = FearWithExtraMoves(*_board, _danger, *_plain);
    if (BotMemo::Enabled()) BotMemo::Fears().Store(BotMemo::MakeFearKey(_state, true), BotMemo::FearAnswer(scared));
    int sum = 0;
    for (const Piece& piece : scared) sum += piece.FearScore;
    _sum = sum;
    return sum;
}

PieceList ScoreUtils::CalculateOverallFear(const GameState& gameState, bool processExtraMoves) {
    if (!BotMemo::Enabled()) return WorkOutOverallFear(gameState, processExtraMoves);
    const BotMemo::FearKey key = BotMemo::MakeFearKey(gameState, processExtraMoves);
    BotMemo::FearTable& fears = BotMemo::Fears();
    if (const BotMemo::FearAnswer* known = fears.Find(key)) return known->ToList();
    PieceList scared = WorkOutOverallFear(gameState, processExtraMoves);
    fears.Store(key, BotMemo::FearAnswer(scared));
    return scared;
}

}  // namespace LudoBot::Ludo
