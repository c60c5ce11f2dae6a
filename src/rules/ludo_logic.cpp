// The room's life: construction, seats, start, pause, destruction, and the passing of turns.
#include "rules/ludo_logic.h"

#include <algorithm>

using namespace LudoBot::Ludo;

namespace {

// Matches no seat index, so passing it as `except` leaves nobody out of the count.
constexpr int NO_SEAT = -1;

// Seats that count as persons when DetachPlayer looks for the last one, including those the engine
// currently plays for.
bool IsPersonKind(PlayerType type) {
    return type == PlayerType::HOT_SWAPPED || type == PlayerType::CONNECTED || type == PlayerType::TIMEOUT_BOT ||
           type == PlayerType::AUTOPLAY;
}

// A room with nothing but its own bots and empty seats has nobody to play for.
bool IsBotOrEmptyKind(PlayerType type) {
    return type == PlayerType::ARMY_BOT || type == PlayerType::EMPTY || type == PlayerType::ABANDONED;
}

bool IsHandedToEngineKind(PlayerType type) { return type == PlayerType::HOT_SWAPPED || type == PlayerType::AUTOPLAY; }

}  // namespace

LudoLogic::LudoLogic(const LudoLogicConfiguration& config) { Construct(config); }

LudoLogic::LudoLogic(const LudoLogicConfiguration& config, std::uint64_t seed) : randomness(seed) { Construct(config); }

// SetConfig must come first, because placing the pieces depends on the seat kinds it stores.
void LudoLogic::Construct(const LudoLogicConfiguration& config) {
    SetConfig(config);
    _gameState.RoomStatus = RoomStatus::IDLE;
    PlacePiecesBySeatKind();
}

void LudoLogic::PlacePiecesBySeatKind() {
    for (int seat = 0; seat < Domain::PLAYERS_COUNT; ++seat) {
        const auto position = IsStillPlaying(seat) ? Domain::JAIL_POSITION : Domain::NOT_IN_PLAY;
        for (int id = 0; id < Domain::PIECES_COUNT; ++id)
            _gameState.Position(seat, id) = static_cast<std::uint8_t>(position);
    }
}

// Replaces the seat kinds without moving pieces; the constructors place them afterwards. The game
// type is written to the room and to the state, since CheckForGameOver reads the first and
// GetPlayerProgress the second.
void LudoLogic::SetConfig(const LudoLogicConfiguration& config) {
    _config.CopyFrom(config);
    _playerSlots = config.PlayerSlots;
    GameType = config.GameType;
    _gameState.GameType = GameType;
}

// The range test relies on the numeric order of the room statuses, so a status inserted between
// these two counts as running.
bool LudoLogic::IsGameRunning() const {
    const auto status = _gameState.RoomStatus;
    return (status >= RoomStatus::GAME_START && status <= RoomStatus::BREAK_TIME) ||
           status == RoomStatus::INSUFICIENT_PLAYERS;
}

// An index out of range reads as an empty seat, so the checks built on this need no bounds test of
// their own.
LudoLogic::PlayerType LudoLogic::GetPlayerType(int index) const {
    if (index < 0 || index >= Domain::PLAYERS_COUNT) return PlayerType::EMPTY;
    return _playerSlots[static_cast<std::size_t>(index)];
}

// Overlaps with the person kinds: a hot-swapped, timed-out or autoplay seat is both a person's
// seat and a bot player here.
bool LudoLogic::IsBotPlayer(int seat) const {
    const auto type = GetPlayerType(seat);
    return type == PlayerType::HOT_SWAPPED || type == PlayerType::ARMY_BOT || type == PlayerType::TIMEOUT_BOT ||
           type == PlayerType::AUTOPLAY;
}

bool LudoLogic::IsBotArmy(int seat) const { return GetPlayerType(seat) == PlayerType::ARMY_BOT; }

int LudoLogic::HowManyPiecesInHeaven(int seat) const {
    if (seat < 0 || seat >= Domain::PLAYERS_COUNT) return 0;
    int count = 0;
    for (int id = 0; id < Domain::PIECES_COUNT; ++id)
        if (_gameState.Position(seat, id) == Domain::HEAVEN_POSITION) ++count;
    return count;
}

// Counts army bots as well as persons. `except` is a seat to leave out, usually the one whose
// rivals are being counted.
int LudoLogic::HowManyPlayersStillPlaying(int except) const {
    int count = 0;
    for (int seat = 0; seat < Domain::PLAYERS_COUNT; ++seat)
        if (seat != except && IsStillPlaying(seat)) ++count;
    return count;
}

bool LudoLogic::AnySeatStillPlaying() const { return HowManyPlayersStillPlaying(NO_SEAT) > 0; }

// Looks at the acting seat only, and leaves it in ActingPlayer as the winner. It wins with enough
// pieces in heaven or with no rival still playing: in a four-to-win game, three pieces home and
// one rival left means the game goes on.
bool LudoLogic::CheckForGameOver() {
    const int seat = _gameState.ActingPlayer;
    const bool fourToWin = GameType == GameType::FREE_FOR_ALL_4_TO_WIN || GameType == GameType::TWO_TEAMS_4_TO_WIN;
    const int piecesToWin = fourToWin ? 4 : 2;
    if (HowManyPiecesInHeaven(seat) < piecesToWin && HowManyPlayersStillPlaying(seat) > 0) return false;

    _gameState.RoomStatus = RoomStatus::GAME_OVER;
    Log("GAMEOVER winner player = {0}", seat);
    return true;
}

void LudoLogic::StartNextTurn() {
    // Must run before the seat advances, or the wrong seat would be tested and named the winner.
    if (CheckForGameOver()) return;

    int seat = _gameState.ActingPlayer;
    // The check above has shown that a rival is still playing, so the search stops within three
    // steps. From seat 2 with seat 3 abandoned, it passes 3 and wraps to 0.
    for (int step = 0; step < Domain::PLAYERS_COUNT; ++step) {
        seat = (seat + 1) % Domain::PLAYERS_COUNT;
        if (IsStillPlaying(seat)) break;
    }
    _gameState.ActingPlayer = seat;
    _currentTag = 0;
    _gameState.FreshTurn = true;
    _gameState.RepeatTurn = false;
    _gameState.RoomStatus = RoomStatus::FRESH_TURN_DECISION;
    // Drops the decision left from the previous turn, so that it cannot be taken for one by the
    // new seat.
    _currentTurnDecision = PlayerDecision::NONE;
    _currentDecisionPiece = PieceDecision::NONE;
    // An extra roll belongs to the seat that earned it and never outlives its turn.
    _pendingRollAgain = false;
}

// Returns the index on success and -1 on refusal. It also changes the kind of a seat already
// taken, as when a person's seat is handed to the engine or taken back.
int LudoLogic::AttachPlayer(PlayerType type, int index) {
    if (!IsStillPlayingKind(type) || index < 0 || index >= Domain::PLAYERS_COUNT) return -1;
    if (type == PlayerType::TIMEOUT_BOT && !IsGameRunning()) return -1;

    auto& status = _gameState.RoomStatus;
    if (status == RoomStatus::IDLE || status == RoomStatus::WAITING_FOR_PLAYERS || status == RoomStatus::DESTROYED) {
        // A hot-swapped seat does not open the room: the status stays as it was.
        if (type != PlayerType::HOT_SWAPPED) status = RoomStatus::WAITING_FOR_PLAYERS;
        Log("ATTACH game not running. new CurrentRoomStatus={0}", RoomStatusName(status));
    }
    const auto slot = static_cast<std::size_t>(index);
    _playerSlots[slot] = type;
    Log("ATTACH index={0} type={1}", index, PlayerTypeName(type));

    // Pieces go to jail only outside a running game. During one, the new kind carries on with the
    // seat's pieces as they stand.
    if (!IsGameRunning()) {
        for (int id = 0; id < Domain::PIECES_COUNT; ++id) _gameState.Position(index, id) = Domain::JAIL_POSITION;
        ++_gameState.Counter;
        return index;
    }

    if (IsHandedToEngineKind(type)) {
        // The hand-over time restarts at each such attach, and any other kind clears it.
        _lastTimeWhenHotSwapped[slot] = Now();
    } else {
        _lastTimeWhenHotSwapped[slot].reset();
    }
    if (status == RoomStatus::INSUFICIENT_PLAYERS) {
        const bool person = std::any_of(_playerSlots.begin(), _playerSlots.end(), [](PlayerType kind) {
            return kind == PlayerType::CONNECTED || IsHandedToEngineKind(kind);
        });
        const bool bot =
            std::find(_playerSlots.begin(), _playerSlots.end(), PlayerType::ARMY_BOT) != _playerSlots.end();
        if (person && bot) {
            // The game takes up the step it was stopped at, such as FRESH_TURN_DECISION, with the
            // acting seat unchanged by this call.
            status = _savedRoomStatus;
            Log("ATTACH resumed status from INSUFICIENT_PLAYERS . new status={0}", RoomStatusName(status));
        }
    } else if (std::all_of(_playerSlots.begin(), _playerSlots.end(), IsBotOrEmptyKind)) {
        // Save before overwriting, since `status` refers to the live field. This branch is not
        // reached while already waiting, so the saved status is never the waiting one.
        _savedRoomStatus = status;
        status = RoomStatus::INSUFICIENT_PLAYERS;
        Log("ATTACH new status INSUFICIENT_PLAYERS . saved status={0}", RoomStatusName(_savedRoomStatus));
    }
    return index;
}

// The seat's pieces and power-ups go first, whatever the later outcome. After GAME_OVER the seat
// is emptied too, yet the result is false and the change counter stays.
bool LudoLogic::DetachPlayer(int index) {
    auto& status = _gameState.RoomStatus;
    if (index < 0 || index >= Domain::PLAYERS_COUNT) return false;
    if (status == RoomStatus::IDLE || status == RoomStatus::DESTROYED) return false;

    const auto slot = static_cast<std::size_t>(index);
    for (int id = 0; id < Domain::PIECES_COUNT; ++id) _gameState.Position(index, id) = Domain::NOT_IN_PLAY;
    for (int j = 0; j < Domain::POWERUP_COUNT; ++j) _gameState.Slot(index, j) = 0;
    _lastTimeWhenHotSwapped[slot].reset();

    if (status == RoomStatus::GAME_OVER) {
        _playerSlots[slot] = PlayerType::EMPTY;
        return false;
    }
    ++_gameState.Counter;

    if (status == RoomStatus::WAITING_FOR_PLAYERS || status == RoomStatus::GAME_STARTING) {
        _playerSlots[slot] = PlayerType::EMPTY;
        Log("DETACH CurrentRoomStatus={0} detaching index {1} to EMPTY", RoomStatusName(status), index);
        // Someone leaving during GAME_STARTING takes the room back to waiting, or to IDLE if the
        // last seat has gone.
        status = AnySeatStillPlaying() ? RoomStatus::WAITING_FOR_PLAYERS : RoomStatus::IDLE;
        return true;
    }

    // ABANDONED keeps a seat left in mid-game apart from one that was never filled. Neither takes
    // turns, and Reset turns the first into EMPTY.
    _playerSlots[slot] = PlayerType::ABANDONED;
    Log("DETACH CurrentRoomStatus={0} detaching index {1} to ABANDONED", RoomStatusName(status), index);

    int lastPerson = NO_SEAT;
    int persons = 0;
    for (int seat = 0; seat < Domain::PLAYERS_COUNT; ++seat) {
        if (IsPersonKind(GetPlayerType(seat))) {
            ++persons;
            lastPerson = seat;
        }
    }
    // The last person wins only if no army bot is playing either. One connected seat among empty
    // and abandoned ones ends the game; with an army bot present it goes on. ActingPlayer is set
    // because it names the winner at GAME_OVER.
    if (persons == 1 && HowManyPlayersStillPlaying(lastPerson) == 0) {
        _gameState.ActingPlayer = lastPerson;
        status = RoomStatus::GAME_OVER;
        Log("DETACH one human left new CurrentRoomStatus={0}", RoomStatusName(status));
        return true;
    }
    if (std::all_of(_playerSlots.begin(), _playerSlots.end(), IsBotOrEmptyKind)) {
        // Already waiting for persons: the status to resume stays the one saved first.
        if (status != RoomStatus::INSUFICIENT_PLAYERS) {
            _savedRoomStatus = status;
            status = RoomStatus::INSUFICIENT_PLAYERS;
        }
    } else if (_gameState.ActingPlayer == index) {
        Log("DETACH StartNextTurn with new CurrentRoomStatus={0}", RoomStatusName(status));
        PassTurnOfDetachedSeat();
    }
    Log("DETACH new CurrentRoomStatus={0}", RoomStatusName(status));
    return true;
}

// The set-up has not picked a starting seat yet in GAME_START, and a room waiting for persons passes the turn
// in the status it will resume.
void LudoLogic::PassTurnOfDetachedSeat() {
    auto& status = _gameState.RoomStatus;
    if (status == RoomStatus::GAME_START) return;
    if (status != RoomStatus::INSUFICIENT_PLAYERS) {
        StartNextTurn();
        return;
    }
    // StartNextTurn overwrites the status, so its result becomes the status to resume and the
    // waiting status is put back. A finished game returns before that, or the waiting status would
    // hide its GAME_OVER.
    StartNextTurn();
    if (status == RoomStatus::GAME_OVER) return;
    _savedRoomStatus = status;
    status = RoomStatus::INSUFICIENT_PLAYERS;
}

// Readies the room for another game with the same seats. Purchases, slots, question marks and
// pending decisions are cleared, while the change counter and acting player keep their values.
void LudoLogic::Reset() {
    _powerUpsBoughtHistory.clear();
    for (auto& type : _playerSlots)
        if (type == PlayerType::ABANDONED) type = PlayerType::EMPTY;
    PlacePiecesBySeatKind();
    _gameState.PowerUps.fill(0);
    _gameState.QuestionMarks.fill(Domain::NOT_IN_PLAY);
    _gameState.DieValue.fill(5);  // face six
    _gameState.AllowBuyPowerUp.fill(0);
    // Army bots count as seated here, so a room holding only bots waits instead of going idle.
    _gameState.RoomStatus = AnySeatStillPlaying() ? RoomStatus::WAITING_FOR_PLAYERS : RoomStatus::IDLE;
    _currentTurnDecision = PlayerDecision::NONE;
    _currentDecisionPiece = PieceDecision::NONE;
    _pendingRollAgain = false;
}

void LudoLogic::PrepareForStartingNewGame() {
    _gameState.RoomStatus = AnySeatStillPlaying() ? RoomStatus::GAME_STARTING : RoomStatus::IDLE;
}

// Only sets the status; nothing is dealt or placed here. A room with no seat playing falls back to
// IDLE.
void LudoLogic::StartGame() {
    _gameState.RoomStatus = AnySeatStillPlaying() ? RoomStatus::GAME_START : RoomStatus::IDLE;
}

// Outside a running game the request is ignored, whether it pauses or resumes.
void LudoLogic::SetPause(bool pause) {
    if (IsGameRunning()) _gamePaused = pause;
}

// DetachPlayer refuses from here on, but attaching any playing kind that is allowed, other than a
// hot-swapped seat, moves the room back to WAITING_FOR_PLAYERS.
void LudoLogic::PrepareToGetDestroyed() { _gameState.RoomStatus = RoomStatus::DESTROYED; }
