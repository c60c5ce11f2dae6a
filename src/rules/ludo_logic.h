#pragma once
// The authoritative rules of one room. It owns the room's game state, seat kinds and die generator and moves
// the game on by one step per `processNewSecond`. It has no clock, thread or network: a host feeds it seats,
// decisions and purchases, ticks it, and reads the state back. One caller at a time.

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "rules/actions.h"
#include "rules/configuration.h"
#include "rules/domain.h"
#include "rules/event.h"
#include "rules/game_state.h"
#include "rules/randomness.h"

class LudoLogic : public LudoLogicCodes {
public:
    using State = LudoBot::Ludo::GameState;
    using LudoLogicConfiguration = LudoBot::Ludo::LudoLogicConfiguration;
    using PlayerType = LudoBot::Ludo::PlayerType;
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;
    using Purchase = std::pair<std::uint8_t, PowerUp>;

    static constexpr const char* version = "1.1";
    static constexpr int DO_NOT_BUY = 255;  // BuyPowerUp's id for "buy nothing now"

    // Copy of the configuration's game type.
    LudoBot::Ludo::GameType GameType = LudoBot::Ludo::GameType::FREE_FOR_ALL_2_TO_WIN;

    // Raised with every log line. Lines are formatted only while someone listens.
    LudoBot::Ludo::Event<const std::string&> LogEvent;

    // The wall clock for the time a seat was handed to the engine; tests replace it.
    std::function<std::chrono::system_clock::time_point()> Now = [] { return std::chrono::system_clock::now(); };

    // Replay sources, read when the configuration asks for a recorded game.
    std::function<std::uint8_t()> DebugGetNextDie;
    std::function<std::array<std::uint8_t, 4>()> DebugGetQuestionMarks;
    std::function<std::uint8_t()> DebugGetStartingPlayer;
    std::function<std::uint32_t()> DebugGetNextDecision;
    std::function<std::optional<State>()> DebugGetInitialState;

    explicit LudoLogic(const LudoLogicConfiguration& config);
    // A generator with a fixed seed, for reproducible games.
    LudoLogic(const LudoLogicConfiguration& config, std::uint64_t seed);

    void SetConfig(const LudoLogicConfiguration& config);
    [[nodiscard]] const LudoLogicConfiguration& GetConfiguration() const { return _config; }
    void SetGameState(const State& state) { _gameState.CopyFrom(state); }
    // The live state; pack it with ToArray.
    [[nodiscard]] State& GameState() { return _gameState; }
    [[nodiscard]] const State& GameState() const { return _gameState; }
    [[nodiscard]] RoomStatus CurrentRoomStatus() const { return _gameState.RoomStatus; }

    [[nodiscard]] bool IsGameRunning() const;
    [[nodiscard]] PlayerType GetPlayerType(int index) const;
    [[nodiscard]] bool IsBotPlayer(int seat) const;
    [[nodiscard]] bool IsBotArmy(int seat) const;
    [[nodiscard]] int HowManyPiecesInHeaven(int seat) const;
    [[nodiscard]] int HowManyPlayersStillPlaying(int except) const;
    [[nodiscard]] float GetPlayerProgress(int seat) const { return _gameState.GetPlayerProgress(seat); }
    bool CheckForGameOver();
    void StartNextTurn();

    // Seats and the room's life.
    int AttachPlayer(PlayerType type, int index);
    bool DetachPlayer(int index);
    void Reset();
    void PrepareForStartingNewGame();
    void StartGame();
    void SetPause(bool pause);
    void PrepareToGetDestroyed();

    // Requests of a seat; each is followed by a tick.
    bool ProcessPlayerDecision(int turn, PlayerDecision decision, PieceDecision pieceDecision, int tag);
    bool BuyPowerUp(int player, int powerup);
    void processNewSecond();

    void AddDiceToDebugList(std::uint8_t die) { _debugDice.push_back(die); }
    [[nodiscard]] std::vector<Purchase> GetPowerupsBoughtHistory() const { return _powerUpsBoughtHistory; }
    void ClearPowerupsBoughtHistory() { _powerUpsBoughtHistory.clear(); }

    // Moves and captures.
    void ProcessRollDie();
    [[nodiscard]] std::uint8_t GetActingPlayerDieNumber() const;
    static std::vector<int> GetValidMoves(const State& state, int dieValue);
    static bool IsValidMove(int localPos, int dieValue);
    bool movePiece(bool& qTaken);
    bool ProcessKills(int globalPos);
    bool TakeQuestionMarkIfPossible(int globalPos);
    void AddMoreQuestionMarksOnBoard();

    // Power-ups.
    static std::vector<LudoBot::Ludo::PowerUpAction> GetValidPowerUpActions(const State& state);
    static void ConsumePowerup(State& state, int seat, PowerUp powerUp);
    [[nodiscard]] std::vector<int> GetAvailablePowerups() const;

    // The effects of the acting seat's power-ups. All but VipOption spend the power-up first, and it stays spent
    // when the effect cannot apply. DieNumber and Teleport return whether their move collected a question mark.
    void ProcessVip(const LudoBot::Ludo::PowerUpAction* action);
    void ProcessSkip();
    void ProcessAllOnBoard();
    void ProcessFireball(const LudoBot::Ludo::PowerUpAction* action);
    bool ProcessDieNumber(const LudoBot::Ludo::PowerUpAction* action);
    bool ProcessTeleport(const LudoBot::Ludo::PowerUpAction* action);
    void ProcessKamikaze(const LudoBot::Ludo::PowerUpAction* action);

    // The action code of the game state.
    static bool SerializeAction(const LudoBot::Ludo::ILudoAction* action, int player, std::uint32_t& value);
    static LudoBot::Ludo::ActionPtr DeserializeAction(std::uint32_t code, int& player);
    static int PieceToIndex(PieceDecision pieceDecision);
    static int IndexFromPieceLetter(PieceDecision pieceDecision) { return PieceToIndex(pieceDecision); }

private:
    // Seats of these kinds take part in the game's turns.
    static bool IsStillPlayingKind(PlayerType type) {
        return type != PlayerType::EMPTY && type != PlayerType::ABANDONED;
    }
    [[nodiscard]] bool IsStillPlaying(int seat) const { return IsStillPlayingKind(GetPlayerType(seat)); }
    [[nodiscard]] bool AnySeatStillPlaying() const;
    void Construct(const LudoLogicConfiguration& config);
    // Jail for the seats still playing, out of play for the others.
    void PlacePiecesBySeatKind();

    // Logs only while someone listens.
    template <typename... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        if (LogEvent.HasListeners()) LogEvent.Raise(fmt::format(format, std::forward<Args>(args)...));
    }

    // Asks a bot, with the state's bot caches emptied first, and logs how long it thought while someone listens.
    // `what` names the decision: "AI" or "move".
    template <typename Decide>
    auto AskBot(const char* what, Decide&& decide) {
        _gameState.ClearBotCaches();
        if (!LogEvent.HasListeners()) return decide();
        const auto started = std::chrono::steady_clock::now();
        auto answer = decide();
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        Log("<color=red>Bot {0} decision took {1} ms</color>", what, took.count());
        return answer;
    }

    // What a fresh turn came to: no decision yet, a roll, or a power-up played.
    struct FreshTurnOutcome {
        PlayerDecision decision = PlayerDecision::NONE;
        bool questionMarkTaken = false;
    };
    // Where a piece's move ended on the ring.
    struct Landing {
        bool captured = false;
        bool questionMarkTaken = false;
    };

    // One tick's step per status.
    void ProcessFreshTurnTick();
    void ProcessRollAgainTick();
    void ProcessMoveTick();
    void ProcessBuyingStep();
    void SetUpGame();
    void SetUpRecordedGame();

    FreshTurnOutcome FreshTurnDecision();
    // A person's pending power-up decision as one of the seat's valid uses, or none.
    std::unique_ptr<LudoBot::Ludo::PowerUpAction> MatchPowerUpDecision() const;
    // Returns whether the power-up collected a question mark.
    bool PlayPowerUp(const LudoBot::Ludo::PowerUpAction& action);
    LudoBot::Ludo::ActionPtr NextMoveAction(int face);
    [[nodiscard]] bool IsLegalMoveAction(const LudoBot::Ludo::ILudoAction& action, int face) const;

    // Puts the acting seat's piece on `position`; on the ring, captures first, then collects.
    Landing MoveActingPiece(int id, int position);
    [[nodiscard]] bool ReplenishIsDue() const;
    [[nodiscard]] bool IsCellOccupied(int ringCell) const;
    void SendToJailEveryPieceOn(int ringCell);
    [[nodiscard]] int FirstEmptySlot(int seat) const;
    void BuyForArmyBot(int seat);
    void BuyExperienceAfterHandOver(int seat);
    void EndBuying();
    void PassTurnOfDetachedSeat();

    std::array<PlayerType, 4> _playerSlots{};
    std::array<std::optional<std::chrono::system_clock::time_point>, 4> _lastTimeWhenHotSwapped{};
    LudoBot::Ludo::Randomness randomness;
    LudoLogicConfiguration _config;
    std::vector<std::uint8_t> _debugDice;
    std::vector<Purchase> _powerUpsBoughtHistory;
    PlayerDecision _currentTurnDecision = PlayerDecision::NONE;
    PieceDecision _currentDecisionPiece = PieceDecision::NONE;
    int _currentTag = -1;
    State _gameState;
    RoomStatus _savedRoomStatus = RoomStatus::IDLE;
    bool _gamePaused = false;
    bool _pendingRollAgain = false;
};
