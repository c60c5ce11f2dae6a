// The tick: one step of the room per call, by its status, with the set-up of a game and the decision that
// opens every turn.
#include "rules/bots/powerup_ai.h"
#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;

namespace {

using Decision = LudoLogic::PlayerDecision;
using PowerUp = Domain::PowerUp;

constexpr int QUARTER = 12;  // ring cells per seat

bool IsPowerUpDecision(Decision decision) {
    // Relies on the power-up decisions standing together in the enum. One placed outside this
    // range would not reach MatchPowerUpDecision.
    return decision >= Decision::POWERUP_VIP && decision <= Decision::POWERUP_KAMIKAZE;
}

}  // namespace

// Only stores the decision; a later tick carries it out. The turn argument is a seat number and
// must be the acting one. In MOVE_PIECE, nothing but MOVE with a chosen piece is taken. A refused
// call leaves the stored decision as it was.
bool LudoLogic::ProcessPlayerDecision(int turn, PlayerDecision decision, PieceDecision pieceDecision, int tag) {
    if (turn != _gameState.ActingPlayer) return false;
    const auto status = _gameState.RoomStatus;
    const bool anyDecision = status == RoomStatus::FRESH_TURN_DECISION || status == RoomStatus::ROLL_AGAIN;
    const bool pieceMove =
        status == RoomStatus::MOVE_PIECE && decision == PlayerDecision::MOVE && pieceDecision != PieceDecision::NONE;
    if (!anyDecision && !pieceMove) return false;

    _currentTurnDecision = decision;
    _currentDecisionPiece = pieceDecision;
    // Keeps the low byte: 262 becomes 6, and -1 becomes 255, which IsValidFace then rejects for
    // DieNumber.
    _currentTag = tag & 0xFF;
    return true;
}

void LudoLogic::processNewSecond() {
    switch (_gameState.RoomStatus) {
        case RoomStatus::GAME_START:
            SetUpGame();
            // Must follow SetUpGame, because SetUpRecordedGame lowers a copied Counter by one to
            // make up for this step: 40 goes to 39 and back to 40.
            ++_gameState.Counter;
            _gameState.RoomStatus = RoomStatus::FRESH_TURN_DECISION;
            break;
        case RoomStatus::FRESH_TURN_DECISION:
            ProcessFreshTurnTick();
            break;
        case RoomStatus::ROLL_AGAIN:
            ProcessRollAgainTick();
            break;
        case RoomStatus::MOVE_PIECE:
            ProcessMoveTick();
            break;
        case RoomStatus::BUYING_POWERUP:
            ProcessBuyingStep();
            break;
        case RoomStatus::BREAK_TIME:
            if (!_gamePaused) _gameState.RoomStatus = RoomStatus::FRESH_TURN_DECISION;
            break;
        default:
            break;  // nothing to do before the game, after it and while waiting for persons
    }
}

// A pause takes hold only when the tick finds no decision to carry out: a decision made or pending sets the
// status it leads to over BREAK_TIME.
void LudoLogic::ProcessFreshTurnTick() {
    if (_gamePaused) _gameState.RoomStatus = RoomStatus::BREAK_TIME;
    const int seat = _gameState.ActingPlayer;
    if (!IsStillPlaying(seat)) {
        StartNextTurn();
        return;
    }

    const auto outcome = FreshTurnDecision();
    if (outcome.decision == PlayerDecision::NONE) return;
    Log("<color=#0000FF>Decision {0} made by player {1}</color>", PlayerDecisionName(outcome.decision), seat);
    if (outcome.decision == PlayerDecision::ROLL_DIE) {
        _gameState.FreshTurn = false;
        _gameState.ActionReason = 0;
        // ProcessRollDie has already raised Counter once, so opening a turn with a roll moves it
        // by two in total.
        ++_gameState.Counter;
        _gameState.RoomStatus = RoomStatus::MOVE_PIECE;
    } else if (outcome.questionMarkTaken) {
        _gameState.RoomStatus = RoomStatus::BUYING_POWERUP;
    } else {
        StartNextTurn();
    }
}

void LudoLogic::ProcessRollAgainTick() {
    // Bots and recorded games roll at once; a person's seat waits here until ROLL_DIE is stored.
    const bool rollNow = IsBotPlayer(_gameState.ActingPlayer) || _currentTurnDecision == PlayerDecision::ROLL_DIE ||
                         _config.DebugPlayFromRecordedState;
    if (!rollNow) return;
    ProcessRollDie();
    _currentTurnDecision = PlayerDecision::NONE;
    // Cleared before the move, because movePiece sets it anew from the new face.
    _gameState.RepeatTurn = false;
    _gameState.ActionReason = 0;
    ++_gameState.Counter;
    _gameState.RoomStatus = RoomStatus::MOVE_PIECE;
}

void LudoLogic::ProcessMoveTick() {
    bool questionMarkTaken = false;
    const bool moveMade = movePiece(questionMarkTaken);
    Log("MOVE_PIECE for player {0} moveMade={1}", _gameState.ActingPlayer, moveMade);
    // A person has not chosen yet: status and Counter stay, and the same step runs again next
    // tick.
    if (!moveMade) return;

    ++_gameState.Counter;
    if (questionMarkTaken) {
        _gameState.RoomStatus = RoomStatus::BUYING_POWERUP;
        _currentTurnDecision = PlayerDecision::NONE;
    } else if (_gameState.RepeatTurn) {
        _currentTurnDecision = PlayerDecision::NONE;
        _gameState.RoomStatus = RoomStatus::ROLL_AGAIN;
        // Runs after the status is set, so a status chosen by the check is not overwritten by
        // ROLL_AGAIN.
        CheckForGameOver();
    } else {
        StartNextTurn();
    }
}

// Finds what opens the turn, from the bot, the recording or the person's stored decision. An empty
// outcome tells ProcessFreshTurnTick to wait for the person. An action still empty after these
// branches means a roll.
LudoLogic::FreshTurnOutcome LudoLogic::FreshTurnDecision() {
    const int seat = _gameState.ActingPlayer;
    std::unique_ptr<PowerUpAction> action;
    if (IsBotPlayer(seat)) {
        action = AskBot("AI", [&] { return PowerUpAI::GetNextPowerUpAction(_gameState, IsBotArmy(seat)); });
    } else if (_config.DebugPlayFromRecordedState) {
        int player = 0;
        auto recorded = DeserializeAction(DebugGetNextDecision ? DebugGetNextDecision() : 0, player);
        if (dynamic_cast<PowerUpAction*>(recorded.get()) != nullptr) {
            // Ownership moves over from the base pointer; the cast is valid because dynamic_cast
            // has just confirmed the type. A recorded code for anything else leaves action empty,
            // and the seat rolls.
            action.reset(static_cast<PowerUpAction*>(recorded.release()));
        }
    } else if (IsPowerUpDecision(_currentTurnDecision)) {
        action = MatchPowerUpDecision();
        if (!action) return {};
    } else if (_currentTurnDecision != PlayerDecision::ROLL_DIE) {
        return {};
    }

    const auto decision = action ? DecisionForPowerUp(action->PowerUp()) : PlayerDecision::ROLL_DIE;
    if (decision == PlayerDecision::ROLL_DIE) {
        // Done before the roll, so the move that follows can already take a new mark. Roll-again
        // ticks do not come through here and add no marks.
        if (ReplenishIsDue()) AddMoreQuestionMarksOnBoard();
        ProcessRollDie();
        _currentTurnDecision = PlayerDecision::NONE;
        return {PlayerDecision::ROLL_DIE, false};
    }

    const bool questionMarkTaken = PlayPowerUp(*action);
    _currentTurnDecision = PlayerDecision::NONE;
    ++_gameState.Counter;
    // Uses the action's own copy of the piece, so a person's code holds the position from before
    // the power-up took effect.
    SerializeAction(action.get(), seat, _gameState.ActionReason);
    return {decision, questionMarkTaken};
}

void LudoLogic::SetUpGame() {
    if (_config.DebugPlayFromRecordedState) {
        SetUpRecordedGame();
        return;
    }
    _gameState.GameType = GameType;

    int seat = randomness.randomInt(Domain::PLAYERS_COUNT);
    // Steps at least once from the drawn seat: a draw of 1 with seat 2 out gives seat 3. If no
    // seat is playing, the loop comes round to the drawn seat.
    for (int step = 0; step < Domain::PLAYERS_COUNT; ++step) {
        seat = (seat + 1) % Domain::PLAYERS_COUNT;
        if (IsStillPlaying(seat)) break;
    }
    _gameState.ActingPlayer = seat;
    _gameState.FreshTurn = true;

    for (int s = 0; s < Domain::PLAYERS_COUNT; ++s) {
        auto& questionMark = _gameState.QuestionMarks[static_cast<std::size_t>(s)];
        questionMark = Domain::NOT_IN_PLAY;
        if (!IsStillPlaying(s)) {
            for (int id = 0; id < Domain::PIECES_COUNT; ++id) _gameState.Position(s, id) = Domain::NOT_IN_PLAY;
            continue;
        }
        for (int id = 0; id < Domain::PIECES_COUNT; ++id) _gameState.Position(s, id) = Domain::JAIL_POSITION;
        // Starting slots are fixed: VipOption in 0, SkipMove in 1 to 3, and the debug DieNumber in
        // 4. A rule that is off leaves its slots untouched.
        if (_config.hasRule(LudoLogicConfiguration::RULE_POWERUP_VIP))
            _gameState.Slot(s, 0) = static_cast<int>(PowerUp::VipOption);
        if (_config.hasRule(LudoLogicConfiguration::RULE_POWERUP_SKIP))
            for (int j = 1; j <= 3; ++j) _gameState.Slot(s, j) = static_cast<int>(PowerUp::SkipMove);
        // With this switch the board starts without marks, so ReplenishIsDue can be met early in
        // the game.
        if (_config.DebugQuestionMarksReplenish) {
            if (GetPlayerType(s) == PlayerType::CONNECTED) _gameState.Slot(s, 4) = static_cast<int>(PowerUp::DieNumber);
        } else {
            questionMark = static_cast<std::uint8_t>(QUARTER * s + randomness.randomRange(1, QUARTER));
        }
    }
}

void LudoLogic::SetUpRecordedGame() {
    _gameState.ActingPlayer = DebugGetStartingPlayer ? DebugGetStartingPlayer() : 0;
    if (DebugGetInitialState) {
        if (const auto initial = DebugGetInitialState()) {
            _gameState.CopyFrom(*initial);
            --_gameState.Counter;  // the set-up tick adds it back
        }
    }
    // Comes last so that recorded marks replace any that came with the initial state.
    if (DebugGetQuestionMarks) _gameState.QuestionMarks = DebugGetQuestionMarks();
}
