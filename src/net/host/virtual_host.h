#pragma once
// The in-process game server of offline games (bots, or several persons passing one phone). The TCP client
// plugs it in the socket's place: the client's flush hands it the client's packages, and the client's reader
// thread reads its answers, so an offline game runs over the same packages and code paths as an online one.
//
// The host drives one rules engine for one room. Its clock runs once per second of board time (the reader
// thread calls `Read` only while the board is idle): it starts games, paces turns, lets bot seats act after a
// short random pause and ends the game. One host lock serialises the timer thread, the reader thread and the
// main thread's queries; the outgoing bytes have their own lock, taken after the host lock.
//
// It also records its state in small key=value files of the data folder and loads such a file back, so that a
// developer can capture a position and replay it.

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "net/host/room_packages.h"
#include "net/wire/bytes.h"
#include "net/wire/request.h"
#include "net/wire/request_factory.h"
#include "net/wire/request_processor.h"
#include "rules/configuration.h"
#include "rules/game_state.h"
#include "rules/ludo_logic.h"
#include "rules/randomness.h"

namespace net {

class VirtualHost {
public:
    using LudoLogicConfiguration = LudoBot::Ludo::LudoLogicConfiguration;
    using GameState = LudoBot::Ludo::GameState;
    using PlayerType = LudoBot::Ludo::PlayerType;
    using RoomStatus = LudoLogic::RoomStatus;

    // The kind of the last client package parsed; only SHIFTED occurs.
    enum class ProcessorType : std::uint8_t { UNKNOWN = 0, SHIFTED = 1, UNSHIFTED = 2 };

    static constexpr const char* internal_room_id = "VirtualHost";
    static constexpr std::uint32_t id = 0xFFFFFFFF;  // the room id sent in room information
    static constexpr std::uint32_t SECS_MAX_STARTING_NEW_GAME = 4;
    static constexpr std::uint32_t SECS_BREAK_LIMIT = 43;
    static constexpr std::uint32_t SECS_WAIT_FOR_BREAK = 300;
    static constexpr std::uint32_t SECS_WINNER_SHOW_DURATION = 30;
    static constexpr std::uint32_t SECS_MAX_WAIT_FOR_BUYING_POWERUP = 3;
    static constexpr std::uint32_t AI_CYCLE_LIMIT = 2;
    // The bot pause after a person's fireball, die-number, teleport or kamikaze.
    static constexpr std::uint32_t AI_CYCLE_AFTER_POWERUP = 5;
    static constexpr std::uint8_t NO_DIE = room_packages::NO_DIE;
    static constexpr std::uint8_t RANK_NOT_IN_GAME = room_packages::RANK_NOT_IN_GAME;
    static constexpr std::size_t MAX_SEAT_TEXT = room_packages::MAX_SEAT_TEXT;
    static constexpr double OFFLINE_COINS = 1000.0;
    static constexpr int RECORDS_ROTATED = 5;
    static constexpr int MAX_CAPTURES = 100;

    // Reads the stream shift from the settings (core::SettingsError when it is missing) and looks the seat names
    // up: call on the main thread.
    explicit VirtualHost(const LudoLogicConfiguration& configuration);
    // The same with both the host's random source and the rules engine seeded, for repeatable games.
    VirtualHost(const LudoLogicConfiguration& configuration, std::uint64_t seed);
    VirtualHost(const VirtualHost&) = delete;
    VirtualHost& operator=(const VirtualHost&) = delete;

    // The client's packages, still shifted; the bytes are not changed.
    void processPackageFromClient(std::span<std::uint8_t> bytesFrom);
    // Runs the clock step when a second has passed since the last one, then moves up to `mAX_BUFF_SIZE`
    // waiting bytes, oldest first, into `bytesFrom` from index `v` on. Returns how many.
    int Read(std::uint8_t* bytesFrom, int v, int mAX_BUFF_SIZE);

    LudoLogicConfiguration GetConfiguration();
    GameState GetGameState();
    bool IsLocalPlayerConnected(std::uint8_t slot);
    // Loads "vhost{file}.dat", or the capture "vhost_especial{file}.dat", into the room.
    void LoadGameState(int file, bool especial);
    // Records the current state (rotating the last five records), or captures the next-to-last record.
    void SaveCurrentGameState(bool especial);
    // A forced die value for the rules engine's next roll, as the game state holds it: the face shown is the
    // value modulo 6, plus 1 (5 is a six).
    void SetDieInVirtualHost(std::uint8_t dieNumber);
    // A developer dump of the room.
    std::string getInfoAsJson(bool includeLogs);

    // How many of the seat's pieces the die value can move: out of jail with a six, or along the path without
    // passing home.
    static int HowManyPiecesCanBeMoved(int seat, const std::array<std::uint8_t, 16>& pieces, int die);

private:
    using Handler = void (VirtualHost::*)(IRequest&);

    void Construct();

    // Client packages.
    void processRequest(IRequest& request);
    void onPing(IRequest& request);
    void onLeaveRoom(IRequest& request);
    void onPlayerDecision(IRequest& request);
    void onRollTheDie(IRequest& request);
    void onBuyPowerup(IRequest& request);
    void onCreateRoom(IRequest& request);
    void onDiceHistory(IRequest& request);
    void reject(std::uint8_t reason);

    // The clock and the game.
    void processNewSecond();
    void startNewGame();
    void onGameStart();
    void turnStep();
    void onGameOverSecond();
    bool tickAndBroadcast();  // one rules tick, then the state when it changed
    bool broadcastNewGameState();
    void calculatePlayersPositions();
    void notifyGameOver();
    void refreshPlayersAmount();
    [[nodiscard]] bool isUsed(int seat) const;
    [[nodiscard]] int actingSeat() const;

    // Packages of the host.
    void addToWriteBuffer(Bytes package, bool duplicatePackageBytes);
    [[nodiscard]] Bytes roomInformation(std::uint8_t type) const;
    [[nodiscard]] std::string seatText(int seat) const;
    [[nodiscard]] Bytes gameStatePackage() const;

    // Records.
    [[nodiscard]] std::vector<std::string> recordLines() const;

    std::uint8_t BYTES_SHIFTED = 0;
    std::mutex hostLock;
    std::mutex outgoingLock;

    ProcessorType processorType = ProcessorType::UNKNOWN;
    RequestFactoryVirtualHost factory;
    RequestProcessor processorShifted;
    std::array<Handler, RequestFactory::MAX_REQUEST_TYPE> responseCases{};
    std::vector<std::uint8_t> outgoing;                       // under outgoingLock
    std::chrono::steady_clock::time_point lastTimeProcessed;  // board-time steps run on steady time
    std::uint32_t ai_action_cycle_secs = AI_CYCLE_LIMIT;
    std::uint32_t seconds_counter = 0;
    LudoLogic ludoLogic;
    LudoLogicConfiguration conf;
    std::array<std::uint8_t, 4> rankPosition{};
    bool is_break_available = false;
    std::uint32_t seconds_left_till_break = SECS_WAIT_FOR_BREAK;
    std::chrono::system_clock::time_point start_time;
    std::chrono::system_clock::time_point created_time;
    bool justFinished = false;
    std::uint8_t totalPlayersBuyIn = 0;
    std::uint32_t rules = 0;
    std::uint16_t gameStateCounter = 0;
    std::uint8_t winnerSlot = 0;
    LudoBot::Ludo::Randomness _rng;
    std::uint8_t playersAmountIncludingBOTS = 0;
    std::uint8_t connectedRealPlayersAmount = 0;
    room_packages::DieTally dice;  // the dice counted in this game and the current streak
    std::vector<std::string> logs;
    std::uint16_t _saveStateCounter = 0;

    // The seat names, looked up once at construction: a person's and a bot's, per seat.
    std::array<std::string, 4> playerNames;
    std::array<std::string, 4> cpuNames;
};

}  // namespace net
