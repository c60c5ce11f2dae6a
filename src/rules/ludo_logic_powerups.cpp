// Power-ups played instead of a roll: which uses a seat has and what each one does.
#include <algorithm>

#include "rules/ludo_logic.h"

using namespace LudoBot::Ludo;

namespace {

using Decision = LudoLogic::PlayerDecision;
using PowerUp = Domain::PowerUp;

constexpr int QUARTER = 12;
constexpr int SIX = 6;
constexpr int FIREBALL_REACH = 11;  // ring cells ahead of the shooter
constexpr int TELEPORT_DISTANCE = 11;

const char* PieceDecisionName(LudoLogic::PieceDecision piece) {
    // Indexed by the enum value, so the order must follow PieceDecision. A negative value becomes
    // a huge index in the cast and also ends as "?".
    static constexpr std::array<const char*, 5> names{"NONE", "MOVE_PIECE_A", "MOVE_PIECE_B", "MOVE_PIECE_C",
                                                      "MOVE_PIECE_D"};
    const auto index = static_cast<std::size_t>(piece);
    return index < names.size() ? names[index] : "?";
}

bool Holds(const GameState& state, int seat, PowerUp powerUp) {
    for (int j = 0; j < Domain::POWERUP_COUNT; ++j)
        if (state.Slot(seat, j) == static_cast<int>(powerUp)) return true;
    return false;
}

bool IsValidFace(int face) { return face >= 1 && face <= SIX; }

}  // namespace

// Builds the acting seat's possible uses without changing the state. VipOption is offered for
// jailed pieces without looking at the slots, while the other real power-ups must be held. Each
// entry with a piece copies its present position.
std::vector<PowerUpAction> LudoLogic::GetValidPowerUpActions(const State& state) {
    const int seat = state.ActingPlayer;
    const auto pieceAt = [&](int id) {
        return Piece(static_cast<Domain::Player>(seat), id, state.Position(seat, id), 0);
    };

    std::vector<PowerUpAction> uses;
    uses.emplace_back(std::nullopt, PowerUp::None, 0, 0);
    for (int id = 0; id < Domain::PIECES_COUNT; ++id)
        if (state.Position(seat, id) == Domain::JAIL_POSITION) uses.emplace_back(pieceAt(id), PowerUp::VipOption, 0, 0);
    for (const auto powerUp : {PowerUp::SkipMove, PowerUp::AllOnBoard})
        if (Holds(state, seat, powerUp)) uses.emplace_back(std::nullopt, powerUp, 0, 0);

    // The pieces each held power-up can act on: up to this local position.
    const struct {
        PowerUp powerUp;
        int lastPosition;
    } onPieces[] = {{PowerUp::Fireball, Domain::COMMON_PATH_SIZE - 1},
                    {PowerUp::DieNumber, Domain::HEAVEN_PATH_END},
                    {PowerUp::Teleport, Domain::HEAVEN_POSITION - TELEPORT_DISTANCE},
                    {PowerUp::Kamikaze, Domain::COMMON_PATH_SIZE - 1}};
    // The limits are inclusive, so Teleport may land exactly on HEAVEN_POSITION: a piece 11 cells
    // short can use it, one 10 short cannot.
    for (const auto& [powerUp, lastPosition] : onPieces) {
        if (!Holds(state, seat, powerUp)) continue;
        for (int id = 0; id < Domain::PIECES_COUNT; ++id)
            if (state.Position(seat, id) <= lastPosition) uses.emplace_back(pieceAt(id), powerUp, 0, 0);
    }
    return uses;
}

// Turns the person's stored decision, piece and tag into an action, or null if they do not fit the
// board. On null, FreshTurnDecision opens nothing and the seat stays on its turn, free to send
// another decision.
std::unique_ptr<PowerUpAction> LudoLogic::MatchPowerUpDecision() const {
    const auto uses = GetValidPowerUpActions(_gameState);
    const auto wanted = PowerUpForDecision(_currentTurnDecision);
    const int pieceIndex = PieceToIndex(_currentDecisionPiece);
    // Tells a bad choice of piece or face, which is logged below, from a power-up that has no use
    // at all, which returns null silently.
    const bool hasUse = std::any_of(uses.begin(), uses.end(), [&](const auto& use) { return use.PowerUp() == wanted; });

    // The listed uses carry tag 0, so the chosen face has to go into a new action instead of a
    // copied entry.
    if (wanted == PowerUp::DieNumber) {
        // The face is the person's choice; any of the seat's pieces may take it.
        if (hasUse && pieceIndex >= 0 && IsValidFace(_currentTag)) {
            const int seat = _gameState.ActingPlayer;
            const Piece piece(static_cast<Domain::Player>(seat), pieceIndex, _gameState.Position(seat, pieceIndex), 0);
            return std::make_unique<PowerUpAction>(piece, PowerUp::DieNumber, 0, _currentTag);
        }
    } else {
        const bool needsPiece = wanted != PowerUp::SkipMove && wanted != PowerUp::AllOnBoard;
        const auto match = std::find_if(uses.begin(), uses.end(), [&](const PowerUpAction& use) {
            if (use.PowerUp() != wanted) return false;
            // SkipMove and AllOnBoard entries have no piece, so needsPiece must be tested before
            // ActingPiece() is dereferenced.
            return !needsPiece || use.ActingPiece()->Id == pieceIndex;
        });
        if (match != uses.end()) return std::make_unique<PowerUpAction>(*match);
    }
    if (hasUse) {
        Log("ERROR: Invalid powerup action (decision={0} piece={1} tag={2})", PlayerDecisionName(_currentTurnDecision),
            PieceDecisionName(_currentDecisionPiece), _currentTag);
    }
    return nullptr;
}

// Empties one slot, the first that matches. With SkipMove in slots 1, 2 and 3, the first use
// clears slot 1 and leaves two. The 0 is what FirstEmptySlot looks for when the seat buys. Nothing
// happens if the power-up is not held.
void LudoLogic::ConsumePowerup(State& state, int seat, PowerUp powerUp) {
    for (int j = 0; j < Domain::POWERUP_COUNT; ++j) {
        if (state.Slot(seat, j) != static_cast<int>(powerUp)) continue;
        state.Slot(seat, j) = 0;
        return;
    }
}

// Carries out the action and returns true if a question mark was taken, which sends the room to
// buying. Only DieNumber and Teleport can do that, as they alone move a piece through
// MoveActingPiece.
bool LudoLogic::PlayPowerUp(const PowerUpAction& action) {
    switch (action.PowerUp()) {
        case PowerUp::VipOption:
            ProcessVip(&action);
            return false;
        case PowerUp::SkipMove:
            ProcessSkip();
            return false;
        case PowerUp::AllOnBoard:
            ProcessAllOnBoard();
            return false;
        case PowerUp::Fireball:
            ProcessFireball(&action);
            return false;
        case PowerUp::DieNumber:
            return ProcessDieNumber(&action);
        case PowerUp::Teleport:
            return ProcessTeleport(&action);
        case PowerUp::Kamikaze:
            ProcessKamikaze(&action);
            return false;
        default:
            Log("Unknown powerup value {0}", Domain::PowerUpName(action.PowerUp()));
            return false;
    }
}

// Free to play and never spent: a seat may always take a piece out of jail instead of rolling.
void LudoLogic::ProcessVip(const PowerUpAction* action) {
    _currentDecisionPiece = PieceDecision::NONE;
    if (action == nullptr || !action->ActingPiece()) return;
    auto& position = _gameState.Position(_gameState.ActingPlayer, action->ActingPiece()->Id);
    // The piece in the action is a copy, so the board itself is asked again; a piece that is not
    // jailed stays where it is.
    if (position != Domain::JAIL_POSITION) return;
    position = static_cast<std::uint8_t>(_config.DebugVipToHeavenPath ? Domain::HEAVEN_PATH_START : 0);
}

void LudoLogic::ProcessSkip() { ConsumePowerup(_gameState, _gameState.ActingPlayer, PowerUp::SkipMove); }

// Spends one power-up however many pieces it frees. They go straight to local position 0 without
// MoveActingPiece, since a start cell allows no capture and holds no mark.
void LudoLogic::ProcessAllOnBoard() {
    const int seat = _gameState.ActingPlayer;
    ConsumePowerup(_gameState, seat, PowerUp::AllOnBoard);
    for (int id = 0; id < Domain::PIECES_COUNT; ++id)
        if (_gameState.Position(seat, id) == Domain::JAIL_POSITION) _gameState.Position(seat, id) = 0;
}

// Flies ahead of the piece and burns the first occupied cell, whoever stands there, unless it is a start cell.
void LudoLogic::ProcessFireball(const PowerUpAction* action) {
    const int seat = _gameState.ActingPlayer;
    ConsumePowerup(_gameState, seat, PowerUp::Fireball);
    if (action == nullptr || !action->ActingPiece()) {
        Log("ERROR: null in fireball power-up action");
        return;
    }
    const int from = Domain::RingCell(seat, _gameState.Position(seat, action->ActingPiece()->Id));
    // A negative cell means the piece is not on the shared ring, so there is no path to fly along.
    if (from < 0) return;
    for (int step = 1; step <= FIREBALL_REACH; ++step) {
        // A piece on cell 5 reaches cells 6 to 16; the remainder carries a flight past the end of
        // the ring back to cell 0.
        const int cell = (from + step) % Domain::COMMON_PATH_SIZE;
        if (!IsCellOccupied(cell)) continue;
        // An occupied start cell still stops the fireball: with pieces on 12 and 14, a shot from 5
        // ends at 12 and burns nobody.
        if (cell % QUARTER != 0) SendToJailEveryPieceOn(cell);
        return;
    }
}

// Moves the piece by the chosen face. The power-up is spent before the checks, so a face that
// cannot be played still uses it up. A six here brings no extra roll, since the fresh-turn step
// does not look at the face.
bool LudoLogic::ProcessDieNumber(const PowerUpAction* action) {
    const int seat = _gameState.ActingPlayer;
    ConsumePowerup(_gameState, seat, PowerUp::DieNumber);
    if (action == nullptr || !action->ActingPiece()) {
        Log("ERROR: null in die number power-up action");
        return false;
    }
    const int id = action->ActingPiece()->Id;
    const int face = action->Tag();
    const int position = _gameState.Position(seat, id);
    if (!IsValidFace(face)) return false;
    if (position == Domain::JAIL_POSITION) {
        if (face == SIX) _gameState.Position(seat, id) = 0;
        return false;
    }
    if (position + face > Domain::HEAVEN_POSITION) return false;
    return MoveActingPiece(id, position + face).questionMarkTaken;
}

bool LudoLogic::ProcessTeleport(const PowerUpAction* action) {
    const int seat = _gameState.ActingPlayer;
    ConsumePowerup(_gameState, seat, PowerUp::Teleport);
    if (action == nullptr || !action->ActingPiece()) return false;
    const int id = action->ActingPiece()->Id;
    const int position = _gameState.Position(seat, id);
    if (position + TELEPORT_DISTANCE > Domain::HEAVEN_POSITION) return false;
    // A capture on the landing cell still takes effect inside MoveActingPiece; it is not reported
    // and earns no further roll.
    return MoveActingPiece(id, position + TELEPORT_DISTANCE).questionMarkTaken;
}

// Everything on the piece's cell goes to jail, the piece itself and its friends included, start cells too.
void LudoLogic::ProcessKamikaze(const PowerUpAction* action) {
    const int seat = _gameState.ActingPlayer;
    ConsumePowerup(_gameState, seat, PowerUp::Kamikaze);
    if (action == nullptr || !action->ActingPiece()) {
        Log("ERROR: null in kamikaze power-up action");
        return;
    }
    const int cell = Domain::RingCell(seat, _gameState.Position(seat, action->ActingPiece()->Id));
    // Off the ring the cell is negative. Without this test SendToJailEveryPieceOn could match
    // other off-ring pieces, those at home included.
    if (cell >= 0) SendToJailEveryPieceOn(cell);
}

// Makes no exception for seat, team or start cell; a caller that wants one must test before
// calling, as ProcessFireball does.
void LudoLogic::SendToJailEveryPieceOn(int ringCell) {
    for (int seat = 0; seat < Domain::PLAYERS_COUNT; ++seat)
        for (int id = 0; id < Domain::PIECES_COUNT; ++id)
            if (Domain::RingCell(seat, _gameState.Position(seat, id)) == ringCell)
                _gameState.Position(seat, id) = Domain::JAIL_POSITION;
}
