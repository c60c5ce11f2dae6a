// What the engine does with a roll: the die, the legal moves, the move itself, captures and question marks.
#include <algorithm>

#include "rules/bots/move_ai.h"
#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;

namespace {

constexpr int QUARTER = 12;  // ring cells per seat; seat s starts on ring cell 12·s
constexpr int SIX = 6;
// Counts the first draw too, so AddMoreQuestionMarksOnBoard redraws at most 11 times.
constexpr int MAX_QUESTION_MARK_DRAWS = 12;
constexpr std::uint8_t MAX_OWED_PURCHASES = 4;
// A stored die value keeps its face (value mod 6) and moves its block of six, so every roll changes it.
constexpr int DIE_VALUE_STEP = 12;
// A multiple of 6, so wrapping round keeps value mod 6, and with it the face, intact.
constexpr int DIE_VALUE_RANGE = 30;
// Reads as face 2, since 13 % 6 + 1 is 2.
constexpr std::uint8_t RECORDED_DIE_WITHOUT_SOURCE = 13;

bool IsStartCell(int ringCell) { return ringCell % QUARTER == 0; }

}  // namespace

// Takes the acting seat's new die value from the debug queue first, then from a recording, then
// from chance. The first two are stored as given, without the block step; GetActingPlayerDieNumber
// works out the face later.
void LudoLogic::ProcessRollDie() {
    const int seat = _gameState.ActingPlayer;
    auto& value = _gameState.DieValue[static_cast<std::size_t>(seat)];
    if (!_debugDice.empty()) {
        value = _debugDice.front();
        _debugDice.erase(_debugDice.begin());
    } else if (_config.DebugPlayFromRecordedState) {
        value = DebugGetNextDie ? DebugGetNextDie() : RECORDED_DIE_WITHOUT_SOURCE;
    } else {
        const int block = value / SIX * SIX;
        // From 20 the block is 18; a randomDie result of 3 gives 18 + 3 + 12 = 33, which wraps to
        // 3 and reads as face 4. Had the old face come up again, the result would be 2, still
        // different from 20.
        value = static_cast<std::uint8_t>((block + randomness.randomDie() + DIE_VALUE_STEP) % DIE_VALUE_RANGE);
    }
    Log("Roll die number {0}, ActingPlayer: {1}", static_cast<int>(value), seat);
    ++_gameState.Counter;
}

std::uint8_t LudoLogic::GetActingPlayerDieNumber() const {
    return static_cast<std::uint8_t>(_gameState.DieValue[static_cast<std::size_t>(_gameState.ActingPlayer)] % SIX + 1);
}

// Home must not be overshot: a piece 3 short of HEAVEN_POSITION can take a 3 but not a 4. Pieces
// already home or out of play are passed over first. For a person's seat, an empty list makes
// movePiece pass the turn.
std::vector<int> LudoLogic::GetValidMoves(const State& state, int dieValue) {
    std::vector<int> moves;
    for (int id = 0; id < Domain::PIECES_COUNT; ++id) {
        const int position = state.Position(state.ActingPlayer, id);
        if (position == Domain::HEAVEN_POSITION || position == Domain::NOT_IN_PLAY) continue;
        const bool leavesJail = position == Domain::JAIL_POSITION && dieValue == SIX;
        if (leavesJail || position + dieValue <= Domain::HEAVEN_POSITION) moves.push_back(id);
    }
    return moves;
}

bool LudoLogic::IsValidMove(int localPos, int dieValue) {
    return (localPos == Domain::JAIL_POSITION && dieValue == SIX) || localPos + dieValue < Domain::JAIL_POSITION;
}

// Gets the move for a seat that no person has to decide. A null result means a pass, and movePiece
// still checks whatever else comes back against the board.
ActionPtr LudoLogic::NextMoveAction(int face) {
    const int seat = _gameState.ActingPlayer;
    if (IsBotPlayer(seat)) {
        return AskBot("move", [&] { return MoveAI::GetNextMoveAction(_gameState, face, 0); });
    }
    if (_config.DebugPlayFromRecordedState) {
        _gameState.ActionReason = 0;
        // A recorded pass is the code 0, which means no action to every consumer.
        const std::uint32_t code = DebugGetNextDecision ? DebugGetNextDecision() : 0;
        if (code == 0) return nullptr;
        int player = 0;
        return DeserializeAction(code, player);
    }
    return nullptr;
}

// Returns false only while a person still has to choose among legal moves; ProcessMoveTick then
// leaves the status alone and asks again next tick. A pass returns true, with an empty action and
// 0 in ActionReason.
bool LudoLogic::movePiece(bool& qTaken) {
    qTaken = false;
    const int seat = _gameState.ActingPlayer;
    const int face = GetActingPlayerDieNumber();

    ActionPtr action;
    if (IsBotPlayer(seat) || _config.DebugPlayFromRecordedState) {
        action = NextMoveAction(face);
    } else {
        Log("Waiting for move from human player {0}", seat);
        const auto moves = GetValidMoves(_gameState, face);
        Log("Die={0} Human valid moves {1}", face, moves.size());
        if (!moves.empty()) {
            const int id = PieceToIndex(_currentDecisionPiece);
            const bool chosen = _currentTurnDecision == PlayerDecision::MOVE &&
                                std::find(moves.begin(), moves.end(), id) != moves.end();
            // Choosing a piece that cannot move counts as no choice yet, so the seat keeps
            // waiting.
            if (!chosen) return false;
            const int position = _gameState.Position(seat, id);
            const Piece piece(static_cast<Domain::Player>(seat), id, position, 0);
            if (position == Domain::JAIL_POSITION) {
                action = std::make_unique<OutOfJailAction>(piece);
            } else {
                action = std::make_unique<MoveAction>(piece, face);
            }
        }
    }

    Landing landing;
    const bool playable =
        action != nullptr && action->ActingPiece().has_value() && action->Type() != ActionType::PowerUp;
    if (!playable) {
        Log("move action is null for player {0}", seat);
        action.reset();
    } else if (!IsLegalMoveAction(*action, face)) {
        // A bot's answer or a recorded move that the board cannot take would push the piece past home or
        // off its cell; the turn passes instead.
        const int id = action->ActingPiece()->Id;
        Log("ERROR: illegal move action for player {0}: piece {1} with die {2}", seat, id, face);
        action.reset();
    }
    if (action) {
        const int id = action->ActingPiece()->Id;
        if (action->Type() == ActionType::OutOfJail) {
            // The start cell is safe and holds no question mark.
            _gameState.Position(seat, id) = 0;
        } else {
            landing = MoveActingPiece(id, _gameState.Position(seat, id) + face);
        }
    }

    // Buying comes before the extra roll, so a six is remembered here until EndBuying turns it
    // into ROLL_AGAIN.
    if (landing.questionMarkTaken && face == SIX) _pendingRollAgain = true;
    qTaken = landing.questionMarkTaken;
    _gameState.RepeatTurn = face == SIX || landing.captured;
    // A person's action holds the piece as it stood before the move, so the code records the
    // starting cell although the board has already changed.
    SerializeAction(action.get(), seat, _gameState.ActionReason);
    return true;
}

// The acting seat's piece may make this move with this face: leaving jail only from jail, moving only off it.
bool LudoLogic::IsLegalMoveAction(const ILudoAction& action, int face) const {
    const int id = action.ActingPiece()->Id;
    if (id < 0 || id >= Domain::PIECES_COUNT) return false;
    const auto moves = GetValidMoves(_gameState, face);
    if (std::find(moves.begin(), moves.end(), id) == moves.end()) return false;
    const bool jailed = _gameState.Position(_gameState.ActingPlayer, id) == Domain::JAIL_POSITION;
    // Both sides must agree: a jailed piece needs OutOfJail, and a piece on the board needs
    // another type.
    return jailed == (action.Type() == ActionType::OutOfJail);
}

// Puts the piece down and applies what the landing cell brings. The position is stored without a
// check, so callers must first make sure it does not pass HEAVEN_POSITION, as ProcessDieNumber and
// ProcessTeleport do.
LudoLogic::Landing LudoLogic::MoveActingPiece(int id, int position) {
    const int seat = _gameState.ActingPlayer;
    _gameState.Position(seat, id) = static_cast<std::uint8_t>(position);
    // Past the common path there is no shared ring cell, so nobody can be captured and no question
    // mark taken.
    if (position >= Domain::COMMON_PATH_SIZE) return {};
    const int cell = Domain::RingCell(seat, position);
    Landing landing;
    landing.captured = ProcessKills(cell);
    landing.questionMarkTaken = TakeQuestionMarkIfPossible(cell);
    return landing;
}

// Sends every enemy on `globalPos` to jail. Start cells are safe, and team mates share cells freely.
bool LudoLogic::ProcessKills(int globalPos) {
    if (globalPos < 0 || globalPos >= Domain::COMMON_PATH_SIZE || IsStartCell(globalPos)) return false;

    const int acting = _gameState.ActingPlayer;
    const bool teams = IsTeamGame(GameType);
    bool captured = false;
    for (int seat = 0; seat < Domain::PLAYERS_COUNT; ++seat) {
        // In a team game seats 0 and 2 play together, as do 1 and 3, so equal parity means a
        // friend.
        if (seat == acting || (teams && seat % 2 == acting % 2)) continue;
        for (int id = 0; id < Domain::PIECES_COUNT; ++id) {
            auto& position = _gameState.Position(seat, id);
            // Positions are local to each seat, so they are compared as ring cells: seat 0 at
            // local 17 and seat 1 at local 5 both stand on ring cell 17.
            if (Domain::RingCell(seat, position) != globalPos) continue;
            position = Domain::JAIL_POSITION;
            captured = true;
        }
    }
    return captured;
}

bool LudoLogic::TakeQuestionMarkIfPossible(int globalPos) {
    if (globalPos < 0) return false;
    auto& questionMarks = _gameState.QuestionMarks;
    const auto found = std::find(questionMarks.begin(), questionMarks.end(), globalPos);
    if (found == questionMarks.end()) return false;

    *found = Domain::NOT_IN_PLAY;
    const int seat = _gameState.ActingPlayer;
    auto& owed = _gameState.AllowBuyPowerUp[static_cast<std::size_t>(seat)];
    // The mark is gone and true is returned even at the limit: a seat already owed 4 goes to 5, is
    // set back to 4, and still enters buying.
    if (++owed > MAX_OWED_PURCHASES) {
        owed = MAX_OWED_PURCHASES;
        Log("Player {0} can not buy more than {1} power-ups.", seat, static_cast<int>(MAX_OWED_PURCHASES));
    }
    return true;
}

// All three conditions must hold, so a single unspent purchase at any seat holds new marks back.
bool LudoLogic::ReplenishIsDue() const {
    const auto& marks = _gameState.QuestionMarks;
    const auto& owed = _gameState.AllowBuyPowerUp;
    return std::all_of(marks.begin(), marks.end(), [](auto cell) { return cell == Domain::NOT_IN_PLAY; }) &&
           std::all_of(owed.begin(), owed.end(), [](auto count) { return count == 0; }) &&
           _gameState.HowManyImportantPowerupsOwnByPlayers() <= 1;
}

bool LudoLogic::IsCellOccupied(int ringCell) const {
    for (int seat = 0; seat < Domain::PLAYERS_COUNT; ++seat)
        for (int id = 0; id < Domain::PIECES_COUNT; ++id)
            if (Domain::RingCell(seat, _gameState.Position(seat, id)) == ringCell) return true;
    return false;
}

// Gives each seat still playing a new mark in its own part of the ring. The offset starts at 1, so
// seat 2 draws from cell 25 upward and its start cell 24 stays free.
void LudoLogic::AddMoreQuestionMarksOnBoard() {
    std::array<std::uint8_t, 4> recorded{};
    recorded.fill(Domain::NOT_IN_PLAY);
    if (_config.DebugPlayFromRecordedState && DebugGetQuestionMarks) recorded = DebugGetQuestionMarks();

    for (int seat = 0; seat < Domain::PLAYERS_COUNT; ++seat) {
        auto& questionMark = _gameState.QuestionMarks[static_cast<std::size_t>(seat)];
        if (!IsStillPlaying(seat)) {
            questionMark = Domain::NOT_IN_PLAY;
        } else if (_config.DebugPlayFromRecordedState) {
            questionMark = recorded[static_cast<std::size_t>(seat)];
        } else {
            // A free cell if one comes up within the draws; the last draw stands either way.
            int cell = QUARTER * seat + randomness.randomRange(1, QUARTER);
            for (int draws = 1; draws < MAX_QUESTION_MARK_DRAWS && IsCellOccupied(cell); ++draws)
                cell = QUARTER * seat + randomness.randomRange(1, QUARTER);
            questionMark = static_cast<std::uint8_t>(cell);
        }
    }
}
