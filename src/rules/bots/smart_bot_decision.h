#pragma once
// A second piece chooser that ranks a seat's four pieces with fixed weights instead of simulating moves.
// Only the developer harnesses use it, to play whole games fast and to compare it with the move bot.
// Values are the lower the better; the weights live in the quarter of the seat's own local position of the
// cell being weighed.

#include <array>
#include <cstdint>
#include <span>

namespace LudoBot::SmartBot {

enum class ChosenReason : int {
    DEFAULT = 0,
    DEFAULT_HEAVEN = 1,
    CURRENT_SAFE = 2,
    ENEMY_APPROACHING = 3,
    BETTER_STAY_IN_JAIL = 4,
    MOVE_TO_WIN = 5,
    MOVE_TO_WIN_EXPRESS = 6,
    MOVE_INTO_HEAVEN_PATH = 7,  // never assigned
    CAN_GET_SAFE = 8,
    WAY_TO_HEAVEN = 9,
    KILL_OPPONENT = 10,
    POSSIBLY_KILL_AT_16 = 11,
    POSSIBLY_KILL_AT_2 = 12,
    IF_STAY_CHANCE_TO_BE_KILLED_16 = 13,
    IF_STAY_CHANCE_TO_BE_KILLED_2 = 14,
    IF_MOVE_CHANCE_TO_BE_KILLED_16 = 15,
    ALL_IN_JAIL = 16,
    CANNOT_MOVED = 17,
    CALCULATED = 18,  // never assigned
};

// Local positions by seat: [seat][piece].
using SeatPositions = std::array<std::array<std::uint8_t, 4>, 4>;
using QuarterWeights = std::array<double, 4>;

class SmartBotDecision {
public:
    static constexpr std::uint8_t HEAVEN_FIRST_CELL_INDEX = 48;
    static constexpr std::uint8_t FINAL_CELL_INDEX = 51;
    static constexpr std::uint8_t JAIL_CELL = 52;
    static constexpr int PLAYER_TYPE_CPU_EASY = 0;
    static constexpr std::uint8_t NO_CELL = 99;

    static constexpr double CHOSEN_DEFAULT = 4;
    static constexpr double CURRENT_SAFE = 4.1;
    static constexpr double ENEMY_APPROACHING = 0.99;
    static constexpr double BETTER_STAY_IN_JAIL = 10;
    static constexpr double MOVE_TO_WIN = 1;
    static constexpr double MOVE_TO_WIN_EXPRESS = 0.989;
    static constexpr double WAY_TO_HEAVEN = 2.5;
    static constexpr double ALL_IN_JAIL = 10;
    static constexpr double SAME_STEP_DANGER_MULTIPLIER = 3;

    static constexpr double CERTAIN_CHOICE = 1e-10;
    static constexpr double CANNOT_MOVE = 999999999;
    static constexpr double SELECTION_CEILING = 99999999;

    // The threat factors, on the piece's current cell (stay) or its destination (moved).
    static constexpr QuarterWeights ifStayCanBeEaten16{0.2, 0.15, 0.1, 0.05};
    static constexpr QuarterWeights ifStayCanBeEaten2{1, 0.5, 0.25, 0.1};
    static constexpr QuarterWeights ifMovedCanBeEaten16{4.0816, 5.0, 6.45161, 10.0};

    // The move tables; per object.
    QuarterWeights expressGamePriority;
    QuarterWeights canGetSafe;
    QuarterWeights kill;
    QuarterWeights eatAt16;
    QuarterWeights eatAt2;

    // Scratch state of the last call.
    std::array<double, 4> chosen{};
    std::array<ChosenReason, 4> chosen_reason{};
    std::array<std::uint8_t, 4> future_table_global_pos{};
    std::array<std::uint8_t, 4> current_table_global_pos{};
    // Shared indexes of every piece; the acting seat's own pieces are NO_CELL.
    SeatPositions table_global_positions{};

    SmartBotDecision();

    // The piece (0-3) that `bot_slot` should move with `die_result`. `pieces` are the 16 local positions;
    // `game_type` 4 means that four pieces must come home.
    int Act(int bot_slot, int die_result, std::span<const std::uint8_t, 16> pieces, int game_type, int difficulty_type,
            bool validate_possible_kills);
    // Whether to free a jailed piece instead of rolling: some die value would have the chooser pick one.
    bool ShouldUseVIP(int bot_slot, std::span<const std::uint8_t, 16> pieces, int game_type);
    // An enemy within six cells before or after the seat's start cell, while a piece waits in jail and the
    // enemies there are at least as many as the seat's own pieces on the start cell.
    static bool IsEnemyNearBase(int bot_slot, const SeatPositions& positions);
    // Shared indexes: `inDangerPiece` lies 1 to `steps` cells ahead of `behindPiece` round the ring.
    static bool InDangerRange(int behindPiece, int inDangerPiece, int steps);
    static bool IsSafe(int slotTablePos);
    void SetChosen(int piece, double value, ChosenReason reason);
    static int HowManyPiecesInHeaven(int bot_slot, const SeatPositions& positions);

private:
    void Assign(int piece, double value, ChosenReason reason);
    // The lowest value below the ceiling, the lowest id on a tie; 0 when none.
    [[nodiscard]] int SelectLowest() const;
    [[nodiscard]] bool FutureMeetsOwnPiece(int piece) const;
    [[nodiscard]] static int Quarter(int bot_slot, int tableIndex);
    void WeighAttacks(int bot_slot, int die, bool validate);
    void WeighThreats(int bot_slot);
};

}  // namespace LudoBot::SmartBot
