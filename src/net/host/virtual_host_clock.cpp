// The offline host's clock: one step per second of board time starts games, paces turns, lets the bots act and
// ends the game; with it, the game states, die counters and ranks that the host sends.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/host/virtual_host.h"
#include "net/host/virtual_host_packages.h"
#include "net/wire/package_formatter.h"

namespace net {

namespace {

using Decision = LudoLogic::PlayerDecision;
using PieceDecision = LudoLogic::PieceDecision;
using LudoBot::Ludo::Domain::JAIL_POSITION;
using LudoBot::Ludo::Domain::PIECES_COUNT;
using LudoBot::Ludo::Domain::PLAYERS_COUNT;

constexpr std::string_view LOG_SOURCE = "VirtualHost";
constexpr int SIX = 6;
constexpr int MIN_BOT_PAUSE = 2;
constexpr int MAX_BOT_PAUSE_EXCLUDED = 4;

// JAIL_POSITION is both the value of a jailed piece and the limit of the path, so the second test
// fails for a jailed piece with any die. A piece 3 short of it can go 1 or 2 steps but not 3.
bool CanMove(int position, int dieNumber) {
    return (dieNumber == SIX && position == JAIL_POSITION) || position + dieNumber < JAIL_POSITION;
}

}  // namespace

// The array holds the pieces seat by seat: with four pieces each, seat 2 reads indices 8 to 11.
// The die comes in as a face index, so 5 becomes a six, the one roll that also counts jailed
// pieces.
int VirtualHost::HowManyPiecesCanBeMoved(int seat, const std::array<std::uint8_t, 16>& pieces, int die) {
    if (seat < 0 || seat >= PLAYERS_COUNT) return 0;
    const int dieNumber = die % SIX + 1;
    int count = 0;
    for (int piece = 0; piece < PIECES_COUNT; ++piece)
        if (CanMove(pieces[static_cast<std::size_t>(PIECES_COUNT) * seat + piece], dieNumber)) ++count;
    return count;
}

// An acting player outside the seats gives seat 0, so the result can index the per-seat arrays
// without a further check.
int VirtualHost::actingSeat() const {
    const int seat = ludoLogic.GameState().ActingPlayer;
    return seat >= 0 && seat < PLAYERS_COUNT ? seat : 0;
}

// A seat of any other type counts as not in the game: it gets an empty seat text, no rank and no
// place in the player counts.
bool VirtualHost::isUsed(int seat) const {
    const auto type = ludoLogic.GetPlayerType(seat);
    return type == PlayerType::ARMY_BOT || type == PlayerType::CONNECTED;
}

void VirtualHost::refreshPlayersAmount() {
    // Counted from zero, so the method can be called again at each game start. One person against
    // three bots gives 4 and 1.
    playersAmountIncludingBOTS = 0;
    connectedRealPlayersAmount = 0;
    for (int seat = 0; seat < PLAYERS_COUNT; ++seat) {
        if (!isUsed(seat)) continue;
        ++playersAmountIncludingBOTS;
        if (ludoLogic.GetPlayerType(seat) == PlayerType::CONNECTED) ++connectedRealPlayersAmount;
    }
}

// ---- The clock step ---------------------------------------------------------------------------------------

void VirtualHost::processNewSecond() {
    // Runs under the host lock that Read holds and must not take it again, because std::mutex is
    // not recursive. The counter holds steps since its last reset and rises before the switch, so
    // after a reset a limit of 4 is reached on the fourth step.
    ++seconds_counter;
    const auto status = ludoLogic.CurrentRoomStatus();
    switch (status) {
        case RoomStatus::IDLE:
            startNewGame();
            break;
        case RoomStatus::WAITING_FOR_PLAYERS:
        case RoomStatus::DESTROYED:
        case RoomStatus::INSUFICIENT_PLAYERS:
            engine::Log::Error(LOG_SOURCE, "FatalError! VirtualHost has been set to ({0})", RoomStatusName(status));
            break;
        case RoomStatus::GAME_STARTING:
            if (seconds_counter >= SECS_MAX_STARTING_NEW_GAME) {
                ludoLogic.StartGame();
                // Handles GAME_START within this step, so NEWGAME_STARTED goes out as soon as the
                // countdown ends and not a second later.
                if (ludoLogic.CurrentRoomStatus() == RoomStatus::GAME_START) processNewSecond();
                seconds_counter = 0;
            }
            break;
        case RoomStatus::GAME_START:
            onGameStart();
            break;
        case RoomStatus::FRESH_TURN_DECISION:
        case RoomStatus::ROLL_AGAIN:
        case RoomStatus::MOVE_PIECE:
            turnStep();
            break;
        case RoomStatus::BUYING_POWERUP:
            // A person's purchase waits for the person.
            if (ludoLogic.GetPlayerType(actingSeat()) != PlayerType::CONNECTED &&
                seconds_counter >= SECS_MAX_WAIT_FOR_BUYING_POWERUP) {
                // A bot declines after its wait, so its purchase cannot hold up the room.
                ludoLogic.BuyPowerUp(actingSeat(), LudoLogic::DO_NOT_BUY);
                tickAndBroadcast();
                seconds_counter = 0;
            }
            break;
        case RoomStatus::GAME_OVER:
            onGameOverSecond();
            break;
        case RoomStatus::BREAK_TIME:
            // The host never asks for a break; should the rules engine take one, its end resumes the turns.
            if (seconds_counter >= SECS_BREAK_LIMIT) {
                seconds_counter = 0;
                seconds_left_till_break = SECS_WAIT_FOR_BREAK;
                tickAndBroadcast();
            }
            break;
    }
}

void VirtualHost::startNewGame() {
    seconds_counter = 0;
    addToWriteBuffer(PackageFormatter::make(RequestFactory::STARTING_NEWGAME_COUNTDOWN,
                                            static_cast<std::uint8_t>(SECS_MAX_STARTING_NEW_GAME)),
                     false);
    // The previous game's ranks and die counts are cleared here, or they would run on into the
    // packages of the next one.
    rankPosition.fill(0);
    dice.Clear();
    ludoLogic.PrepareForStartingNewGame();
}

void VirtualHost::onGameStart() {
    is_break_available = true;
    seconds_left_till_break = SECS_WAIT_FOR_BREAK;
    start_time = engine::Clock::Current().Now();
    justFinished = false;
    refreshPlayersAmount();
    // Set before roomInformation, which copies it into the header. The count is refreshed just
    // above because the seats may have changed since the last one.
    totalPlayersBuyIn = playersAmountIncludingBOTS;

    Bytes block = roomInformation(RequestFactory::NEWGAME_STARTED);
    host_bytes::Append(
        block, PackageFormatter::make(RequestFactory::PLAYER_PROFILE_DOUBLE,
                                      std::uint8_t{RequestFactory::PLAYER_PROFILE_CURRENT_COINS}, OFFLINE_COINS));
    addToWriteBuffer(std::move(block), false);
    seconds_counter = 0;
    tickAndBroadcast();
    addToWriteBuffer(dice.HistoryPackage(), false);
}

void VirtualHost::turnStep() {
    // Pacing: fresh turns and repeated rolls are ticked, and so is a move that leaves no choice.
    if (seconds_counter % ai_action_cycle_secs == 0) {
        const auto& state = ludoLogic.GameState();
        const int seat = actingSeat();
        bool sent = false;
        if (state.FreshTurn || state.RepeatTurn) {
            sent = tickAndBroadcast();
        } else {
            const int die = state.DieValue[static_cast<std::size_t>(seat)];
            // With two or more movable pieces nothing is played in this block: a person's choice
            // comes through onPlayerDecision, and a bot's turn is taken at the end of the method.
            const int movable = HowManyPiecesCanBeMoved(seat, state.Pieces, die);
            if (movable <= 1) {
                // The rules engine waits for a person's move even when only one piece can go: play it for them.
                if (movable == 1 && state.RoomStatus == RoomStatus::MOVE_PIECE && !ludoLogic.IsBotPlayer(seat)) {
                    const int dieNumber = die % SIX + 1;
                    for (int piece = 0; piece < PIECES_COUNT; ++piece) {
                        if (!CanMove(state.Position(seat, piece), dieNumber)) continue;
                        // Piece decisions count from 1, so piece 0 is passed as 1.
                        ludoLogic.ProcessPlayerDecision(seat, Decision::MOVE, static_cast<PieceDecision>(piece + 1), 0);
                        break;
                    }
                }
                sent = tickAndBroadcast();
            }
        }
        // This also keeps the bot branch below from acting in the same second, since 0 is less
        // than the pause.
        if (sent) seconds_counter = 0;
    }

    // The break countdown is kept for the developer dump; no break is ever asked for or announced.
    if (is_break_available && seconds_left_till_break > 0) --seconds_left_till_break;

    // The bot's own turn, after its pause.
    const int seat = actingSeat();
    if (seconds_counter >= ai_action_cycle_secs && isUsed(seat) &&
        ludoLogic.GetPlayerType(seat) == PlayerType::ARMY_BOT) {
        tickAndBroadcast();
        // The upper bound is excluded, so the next pause is 2 or 3 seconds. This also ends the
        // longer pause set after a person's power-up.
        ai_action_cycle_secs = static_cast<std::uint32_t>(_rng.randomRange(MIN_BOT_PAUSE, MAX_BOT_PAUSE_EXCLUDED));
        seconds_counter = 0;
    }
}

void VirtualHost::onGameOverSecond() {
    // `justFinished` lets the result out once per game; onGameStart clears it for the next one.
    if (!justFinished) {
        notifyGameOver();
        seconds_counter = 0;
    } else if (seconds_counter >= SECS_WINNER_SHOW_DURATION) {
        seconds_counter = 0;
    }
}

// The result tells whether a new state went out. The turn pacing and the client handlers for
// decisions and rolls restart the seconds only then, so a tick without effect does not delay the
// next one.
bool VirtualHost::tickAndBroadcast() {
    ludoLogic.processNewSecond();
    return broadcastNewGameState();
}

// ---- Game states ------------------------------------------------------------------------------------------

bool VirtualHost::broadcastNewGameState() {
    const auto& state = ludoLogic.GameState();
    // Compared for equality and not for order, so a counter that wraps round to 0 still counts as
    // a change.
    if (state.Counter == gameStateCounter) return false;

    Bytes block;
    if (state.RoomStatus == RoomStatus::MOVE_PIECE) {
        // The die packages go into the block ahead of the state, so the client learns of the roll
        // before it sees the state that waits for a move. Modulo 6 gives the face index that Count
        // expects.
        const auto face = static_cast<std::uint8_t>(state.DieValue[static_cast<std::size_t>(actingSeat())] % SIX);
        host_bytes::Append(block, dice.Count(face));
    }
    calculatePlayersPositions();
    gameStateCounter = state.Counter;
    host_bytes::Append(block, gameStatePackage());
    addToWriteBuffer(std::move(block), false);
    return true;
}

void VirtualHost::calculatePlayersPositions() {
    // The present winnerSlot is passed as the fallback, so it survives when no seat is in the
    // game. Renewed with each broadcast, it names the leading seat during play and the winner in
    // notifyGameOver.
    winnerSlot = room_packages::RankSeats(
        ludoLogic, [this](int seat) { return isUsed(seat); }, rankPosition, winnerSlot);
}

void VirtualHost::notifyGameOver() {
    Bytes block = PackageFormatter::make(RequestFactory::PLAYER_PROFILE_DOUBLE,
                                         std::uint8_t{RequestFactory::PLAYER_PROFILE_CURRENT_COINS}, OFFLINE_COINS);
    const auto& config = ludoLogic.GetConfiguration();
    RequestGameOverFields info;
    info.mode = room_packages::ModeOf(config.GameType);
    info.totalPlayersBuyIn = totalPlayersBuyIn;
    info.buyin = config.BuyIn;
    info.slot = static_cast<std::uint8_t>(actingSeat());
    // Winner and ranks are those of the last broadcast; nothing is ranked anew here.
    info.winnerSlot = winnerSlot;
    info.position = rankPosition;
    host_bytes::Append(block, room_packages::GameOver(info));
    addToWriteBuffer(std::move(block), false);
    justFinished = true;
}

// ---- Packages ---------------------------------------------------------------------------------------------

std::string VirtualHost::seatText(int seat) const {
    // The empty text becomes a length byte of 0 in the room information, which keeps the later
    // seats in their places.
    if (!isUsed(seat)) return {};
    const auto type = ludoLogic.GetPlayerType(seat);
    const bool person = type == PlayerType::CONNECTED;
    const auto index = static_cast<std::size_t>(seat);
    const std::string player = person ? fmt::format("LocalPlayer{0}", seat) : fmt::format("PPP_{0}", seat);
    return room_packages::SeatText(type, player, "GB", person ? playerNames[index] : cpuNames[index]);
}

Bytes VirtualHost::roomInformation(std::uint8_t type) const {
    // `publicAccess` and `pot` keep their defaults, false and 0. The slot is the acting seat,
    // since a single client plays for all the persons in the room.
    room_packages::RoomHeader header;
    header.id = id;
    header.slot = static_cast<std::uint8_t>(actingSeat());
    header.buyin = conf.BuyIn;
    header.rules = rules;
    header.totalPlayersBuyIn = totalPlayersBuyIn;
    std::array<std::string, 4> texts;
    for (int seat = 0; seat < PLAYERS_COUNT; ++seat) texts[static_cast<std::size_t>(seat)] = seatText(seat);
    return room_packages::RoomInformation(type, header, ludoLogic.GameState(), texts);
}

// A fixed 42-byte payload: the client's table reads game states without a size field.
Bytes VirtualHost::gameStatePackage() const {
    // The same packing that the room information embeds, so a change to ToArray alters both
    // packages.
    const auto packed = ludoLogic.GameState().ToArray();
    return PackageFormatter::make(RequestFactory::GAME_STATE, packed, false);
}

}  // namespace net
