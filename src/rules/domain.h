#pragma once
// The board's constants and the numeric codes of the rules. Every number here travels on the wire or in
// saved files, so none of them may change.

#include <cstdint>

namespace LudoBot::Ludo {

namespace Domain {

inline constexpr int PLAYERS_COUNT = 4;
inline constexpr int PIECES_COUNT = 4;
inline constexpr int POWERUP_COUNT = 8;  // power-up slots per seat
inline constexpr int COMMON_PATH_SIZE = 48;
inline constexpr int HEAVEN_PATH_START = 48;
inline constexpr int HEAVEN_PATH_END = 50;
inline constexpr int HEAVEN_POSITION = 51;
inline constexpr int JAIL_POSITION = 52;
inline constexpr int NOT_IN_PLAY = 53;

// The seat index; also the seat's colour.
enum class Player : int { Yellow = 0, Green = 1, Red = 2, Blue = 3 };

// Power-up ids; they fit in 4 bits on the wire.
enum class PowerUp : int {
    None = 0,
    VipOption = 1,
    SkipMove = 2,
    Odd = 3,
    Even = 4,
    High = 5,
    Low = 6,
    Experience = 7,
    AllOnBoard = 8,
    Fireball = 9,
    DieNumber = 10,
    Teleport = 11,
    Kamikaze = 12,
    Giant = 13,
    Shield = 14,
    MaxValue = 15,
};

// Difference flags of two game states, one bit per field group.
namespace GameStateCompareResult {
inline constexpr unsigned Equal = 0;
inline constexpr unsigned DifferentPiecesPositions = 1;
inline constexpr unsigned DifferentActingPlayer = 2;
inline constexpr unsigned DifferentFreshTurn = 4;
inline constexpr unsigned DifferentCounter = 8;
inline constexpr unsigned DifferentQuestionMarks = 16;
inline constexpr unsigned DifferentPowerUps = 32;
inline constexpr unsigned DifferentGameType = 64;
inline constexpr unsigned DifferentRepeatTurn = 128;
inline constexpr unsigned DifferentPlayerDiceValues = 256;
inline constexpr unsigned DifferentAllowToBuyPowerups = 512;
inline constexpr unsigned DifferentRoomStatus = 1024;
inline constexpr unsigned DifferentActionReason = 2048;
}  // namespace GameStateCompareResult

const char* PlayerName(Player player);     // "Yellow", "Green", "Red", "Blue"
const char* PowerUpName(PowerUp powerUp);  // the enumerator's name, "AllOnBoard"

// A local position's ring cell counted from yellow's start, or -1 off the ring.
constexpr int RingCell(int seat, int localPosition) {
    return localPosition < COMMON_PATH_SIZE ? (localPosition + 12 * seat) % COMMON_PATH_SIZE : -1;
}

}  // namespace Domain

// The kind of a seat.
enum class PlayerType : int {
    EMPTY = 0,
    HOT_SWAPPED = 1,
    ARMY_BOT = 2,
    CONNECTED = 3,
    TIMEOUT_BOT = 4,
    ABANDONED = 5,
    AUTOPLAY = 6,
};

enum class GameType : int {
    FREE_FOR_ALL_2_TO_WIN = 0,
    FREE_FOR_ALL_4_TO_WIN = 1,
    TWO_TEAMS_2_TO_WIN = 2,
    TWO_TEAMS_4_TO_WIN = 3,
};

enum class ActionType : int { Move = 0, PowerUp = 1, OutOfJail = 2 };

constexpr bool IsTeamGame(GameType type) {
    return type == GameType::TWO_TEAMS_2_TO_WIN || type == GameType::TWO_TEAMS_4_TO_WIN;
}

}  // namespace LudoBot::Ludo

// The room's and the turn's codes. They are nested in LudoLogic through this base, so that the game state can
// name them without knowing the engine.
struct LudoLogicCodes {
    enum class RoomStatus : int {
        IDLE = 0,
        WAITING_FOR_PLAYERS = 1,
        GAME_STARTING = 2,
        GAME_START = 3,
        FRESH_TURN_DECISION = 4,
        ROLL_AGAIN = 5,
        MOVE_PIECE = 6,
        BUYING_POWERUP = 7,
        GAME_OVER = 8,
        BREAK_TIME = 9,
        DESTROYED = 10,
        INSUFICIENT_PLAYERS = 11,
    };

    enum class PlayerDecision : int {
        NONE = 0,
        ROLL_DIE = 1,
        MOVE = 2,
        POWERUP_VIP = 3,
        POWERUP_SKIP = 4,
        POWERUP_ALLONBOARD = 5,
        POWERUP_FIREBALL = 6,
        POWERUP_DIENUMBER = 7,
        POWERUP_TELEPORT = 8,
        POWERUP_KAMIKAZE = 9,
        DO_NOT_BUY_NOW = 10,
    };

    // Piece index = value minus 1.
    enum class PieceDecision : int {
        NONE = 0,
        MOVE_PIECE_A = 1,
        MOVE_PIECE_B = 2,
        MOVE_PIECE_C = 3,
        MOVE_PIECE_D = 4,
    };
};

// The decision that plays a power-up, and back. Ids the engine does not play map to ROLL_DIE; decisions that
// play no power-up map to None.
LudoLogicCodes::PlayerDecision DecisionForPowerUp(LudoBot::Ludo::Domain::PowerUp powerUp);
LudoBot::Ludo::Domain::PowerUp PowerUpForDecision(LudoLogicCodes::PlayerDecision decision);

const char* RoomStatusName(LudoLogicCodes::RoomStatus status);
const char* PlayerDecisionName(LudoLogicCodes::PlayerDecision decision);
const char* PlayerTypeName(LudoBot::Ludo::PlayerType type);
