/*
 * Scores the four pieces of one seat for a die value and returns the index of the piece with the
 * lowest score. Act converts the positions to shared cells, gives the pieces base scores from
 * their own situation, then lets WeighAttacks lower them and WeighThreats multiply them before
 * SelectLowest picks. The later passes read the cells and reasons that the earlier loops left in
 * the object, so their order matters and two calls must not overlap on one object. ShouldUseVIP
 * runs Act repeatedly and overwrites the same state.
 */
#include "rules/bots/smart_bot_decision.h"

#include "rules/bots/smart_bot_game_utils.h"

namespace LudoBot::SmartBot {

namespace {

constexpr int RING_SIZE = 48;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// The bound is needed because 48, on the home path, is also a multiple of 12.
bool IsStartCell(int tableIndex) { return tableIndex < RING_SIZE && tableIndex % 12 == 0; }

SeatPositions PositionsBySeat(std::span<const std::uint8_t, 16> pieces) {
    SeatPositions positions{};
    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < 4; ++i) positions[At(s)][At(i)] = pieces[At(4 * s + i)];
    }
    return positions;
}

}  // namespace

SmartBotDecision::SmartBotDecision()
    : expressGamePriority{1.0, 0.89, 0.66, 0.5},
      canGetSafe{0.98, 0.75, 0.5, 0.25},
      kill{0.0725, 0.0825, 0.0925, 0.1},
      eatAt16{0.99, 1.99, 2.99, 3.99},
      eatAt2{1, 2, 3, 4} {}

int SmartBotDecision::Act(int bot_slot, int die_result, std::span<const std::uint8_t, 16> pieces, int game_type,
                          int difficulty_type, bool validate_possible_kills) {
    const int die = die_result;
    const SeatPositions positions = PositionsBySeat(pieces);
    const auto& own = positions[At(bot_slot)];

    // When the return for a fully jailed seat is taken, only the scores and reasons are fresh; the
    // position arrays still hold what an earlier call wrote.
    chosen.fill(CHOSEN_DEFAULT);
    chosen_reason.fill(ChosenReason::DEFAULT);
    bool allInJail = true;
    for (auto p : own) allInJail = allInJail && p == JAIL_CELL;
    if (die == 6 && allInJail) {
        Assign(0, ALL_IN_JAIL, ChosenReason::ALL_IN_JAIL);
        return 0;
    }

    const int inHeaven = HowManyPiecesInHeaven(bot_slot, positions);
    const bool nearBase = IsEnemyNearBase(bot_slot, positions);
    const auto seat = static_cast<std::uint8_t>(bot_slot);

    for (int s = 0; s < 4; ++s) {
        for (int i = 0; i < 4; ++i) {
            table_global_positions[At(s)][At(i)] =
                s == bot_slot ? NO_CELL
                              : GameUtils::getGlobalTablePos(static_cast<std::uint8_t>(s), positions[At(s)][At(i)]);
        }
    }

    for (int i = 0; i < 4; ++i) {
        const int p = own[At(i)];
        const std::uint8_t current = GameUtils::getGlobalTablePos(seat, own[At(i)]);
        std::uint8_t future = NO_CELL;
        current_table_global_pos[At(i)] = current;
        if (p < FINAL_CELL_INDEX) {
            // 4.1 against the default 4 makes a piece on a start cell slightly less inclined to
            // move, all else being equal.
            if (p % 12 == 0 || p >= HEAVEN_FIRST_CELL_INDEX) Assign(i, CURRENT_SAFE, ChosenReason::CURRENT_SAFE);
            if (p + die <= FINAL_CELL_INDEX) {
                future = GameUtils::getGlobalTablePos(seat, static_cast<std::uint8_t>(p + die));
            } else {
                // The home path block below can overwrite this reason, and the later comparison of
                // remaining distance with the die restores it. A piece on 50 with a 3 first
                // becomes WAY_TO_HEAVEN and ends as CANNOT_MOVED.
                future = current;
                chosen_reason[At(i)] = ChosenReason::CANNOT_MOVED;
            }
        } else if (p == JAIL_CELL && die == 6) {
            future = GameUtils::getGlobalTablePos(seat, 0);
            if (nearBase) {
                Assign(i, ENEMY_APPROACHING, ChosenReason::ENEMY_APPROACHING);
            } else {
                Assign(i, BETTER_STAY_IN_JAIL, ChosenReason::BETTER_STAY_IN_JAIL);
            }
        } else {
            chosen_reason[At(i)] = ChosenReason::CANNOT_MOVED;
        }
        future_table_global_pos[At(i)] = future;

        if (current >= HEAVEN_FIRST_CELL_INDEX && current <= FINAL_CELL_INDEX) {
            if (future != FINAL_CELL_INDEX) {
                Assign(i, WAY_TO_HEAVEN, ChosenReason::WAY_TO_HEAVEN);
            } else if (game_type == 4) {
                Assign(i, inHeaven >= 3 ? CERTAIN_CHOICE : MOVE_TO_WIN, ChosenReason::MOVE_TO_WIN);
            } else {
                Assign(i, inHeaven >= 1 ? CERTAIN_CHOICE : MOVE_TO_WIN_EXPRESS, ChosenReason::MOVE_TO_WIN_EXPRESS);
            }
        }
    }

    if (game_type != 4 && inHeaven >= 1) {
        for (int i = 0; i < 4; ++i) {
            if (chosen_reason[At(i)] == ChosenReason::MOVE_TO_WIN_EXPRESS) return i;
        }
        // Pieces further along get the smaller factor: a default 4 becomes 3.56 in the second
        // quarter and 2 in the last. The ring check keeps Quarter from returning 255 as an index.
        for (int i = 0; i < 4; ++i) {
            const int current = current_table_global_pos[At(i)];
            if (current < RING_SIZE) chosen[At(i)] *= expressGamePriority[At(Quarter(bot_slot, current))];
        }
    }

    for (int i = 0; i < 4; ++i) {
        if (chosen_reason[At(i)] != ChosenReason::WAY_TO_HEAVEN) continue;
        for (int j = 0; j < 4; ++j) {
            // With own pieces on 48 and 50 and a 2, the first would land on the second, so its
            // score goes back from 2.5 to 4.
            if (j != i && future_table_global_pos[At(i)] == current_table_global_pos[At(j)]) {
                Assign(i, CHOSEN_DEFAULT, ChosenReason::DEFAULT_HEAVEN);
                break;
            }
        }
    }

    for (int i = 0; i < 4; ++i) {
        const int p = own[At(i)];
        const int future = future_table_global_pos[At(i)];
        // This also catches pieces already home or not playing, since 51 - 51 = 0 and 51 - 53 = -2
        // are both below any die value.
        if ((p == JAIL_CELL && die < 6) || (p != JAIL_CELL && FINAL_CELL_INDEX - p < die)) {
            Assign(i, CANNOT_MOVE, ChosenReason::CANNOT_MOVED);
        } else if (IsStartCell(future) && chosen_reason[At(i)] != ChosenReason::BETTER_STAY_IN_JAIL) {
            // Replaces the earlier score instead of only lowering it. A piece leaving jail under
            // ENEMY_APPROACHING goes from 0.99 to 0.98, and one landing on local 36 gets 0.25.
            Assign(i, canGetSafe[At(Quarter(bot_slot, future))], ChosenReason::CAN_GET_SAFE);
        }
    }

    if (difficulty_type == PLAYER_TYPE_CPU_EASY) {
        for (int i = 0; i < 4; ++i) {
            // The easy level takes the first movable piece, not the best one. CANNOT_MOVE lies
            // above the ceiling, while BETTER_STAY_IN_JAIL, at 10, still counts as movable.
            if (chosen[At(i)] < SELECTION_CEILING) return i;
        }
        return 0;
    }

    WeighAttacks(bot_slot, die, validate_possible_kills);
    WeighThreats(bot_slot);

    // Only the first winner is checked for landing on an own piece, and only once. Its score is
    // tripled, so it is still returned if no other piece scores lower than that.
    const int first = SelectLowest();
    if (future_table_global_pos[At(first)] < RING_SIZE && FutureMeetsOwnPiece(first)) {
        chosen[At(first)] *= SAME_STEP_DANGER_MULTIPLIER;
    }
    return SelectLowest();
}

// Goes through SetChosen, so a weaker chance found later cannot replace a capture already scored.
// An enemy on a start cell is no capture, and at distance 0 it is not in danger range either.
void SmartBotDecision::WeighAttacks(int bot_slot, int die, bool validate) {
    for (int i = 0; i < 4; ++i) {
        const int future = future_table_global_pos[At(i)];
        if (future >= RING_SIZE || chosen_reason[At(i)] == ChosenReason::CANNOT_MOVED) continue;
        const auto q = At(Quarter(bot_slot, future));
        for (int s = 0; s < 4; ++s) {
            if (s == bot_slot) continue;
            for (auto enemy : table_global_positions[At(s)]) {
                if (enemy >= RING_SIZE) continue;
                if (enemy == future && !IsStartCell(future)) {
                    SetChosen(i, kill[q], ChosenReason::KILL_OPPONENT);
                } else if (validate) {
                    if (InDangerRange(future, enemy, 6)) {
                        SetChosen(i, eatAt16[q], ChosenReason::POSSIBLY_KILL_AT_16);
                    } else if (die == 6 && IsStartCell(future) && InDangerRange(future, enemy, 12)) {
                        // Reached for enemies 7 to 12 cells ahead. Other start-cell destinations
                        // already score 0.98 or less, so this lowers only a BETTER_STAY_IN_JAIL
                        // score, from 10 to 1.
                        SetChosen(i, eatAt2[q], ChosenReason::POSSIBLY_KILL_AT_2);
                    }
                }
            }
        }
    }
}

// Factors multiply per hunter, so several enemies behind a piece compound. Threats to the current
// cell lower the score and urge the piece away; threats to the destination raise it.
void SmartBotDecision::WeighThreats(int bot_slot) {
    for (int s = 0; s < 4; ++s) {
        if (s == bot_slot) continue;
        for (auto hunter : table_global_positions[At(s)]) {
            if (hunter >= RING_SIZE) continue;
            for (int i = 0; i < 4; ++i) {
                const int current = current_table_global_pos[At(i)];
                // A blocked piece must keep its score: 999999999 * 0.05 would fall below the
                // selection ceiling and make it eligible.
                if (current < RING_SIZE && !IsStartCell(current) &&
                    chosen_reason[At(i)] != ChosenReason::CANNOT_MOVED) {
                    const auto q = At(Quarter(bot_slot, current));
                    // A hunter within six cells passes both tests. In the last quarter, one 4
                    // cells behind turns 4 into 0.2 and then 0.02, while one 9 behind gives 0.4.
                    if (InDangerRange(hunter, current, 6)) {
                        Assign(i, chosen[At(i)] * ifStayCanBeEaten16[q], ChosenReason::IF_STAY_CHANCE_TO_BE_KILLED_16);
                    }
                    if (InDangerRange(hunter, current, 12)) {
                        Assign(i, chosen[At(i)] * ifStayCanBeEaten2[q], ChosenReason::IF_STAY_CHANCE_TO_BE_KILLED_2);
                    }
                }
                const int future = future_table_global_pos[At(i)];
                // A capture scored 0.1 in the last quarter rises to 1 when one other enemy stands
                // within six cells behind the destination.
                if (future < RING_SIZE && !IsStartCell(future) && InDangerRange(hunter, future, 6) &&
                    chosen_reason[At(i)] != ChosenReason::CANNOT_MOVED) {
                    const auto q = At(Quarter(bot_slot, future));
                    Assign(i, chosen[At(i)] * ifMovedCanBeEaten16[q], ChosenReason::IF_MOVE_CHANCE_TO_BE_KILLED_16);
                }
            }
        }
    }
}

bool SmartBotDecision::ShouldUseVIP(int bot_slot, std::span<const std::uint8_t, 16> pieces, int game_type) {
    bool anyJailed = false;
    for (int i = 0; i < 4; ++i) anyJailed = anyJailed || pieces[At(4 * bot_slot + i)] == JAIL_CELL;
    if (!anyJailed) return false;
    for (int die = 6; die >= 1; --die) {
        // When no piece can move, Act falls back to 0, so a jailed piece 0 also answers true here.
        // Below a six, that fallback is the one way a jailed piece is returned.
        const int piece = Act(bot_slot, die, pieces, game_type, 2, false);
        if (pieces[At(4 * bot_slot + piece)] == JAIL_CELL) return true;
    }
    return false;
}

bool SmartBotDecision::IsEnemyNearBase(int bot_slot, const SeatPositions& positions) {
    const auto seat = static_cast<std::uint8_t>(bot_slot);
    const int start = GameUtils::getGlobalTablePos(seat, 0);
    // Local 41 is seven cells before the start, so a range of 1 to 6 ahead covers local 42 to 47.
    // The start cell itself is in neither range.
    const int sixBeforeStart = GameUtils::getGlobalTablePos(seat, 41);
    int atStart = 0;
    int jailed = 0;
    for (auto p : positions[At(bot_slot)]) {
        if (p == 0) ++atStart;
        if (p == JAIL_CELL) ++jailed;
    }
    int near = 0;
    for (int s = 0; s < 4; ++s) {
        if (s == bot_slot) continue;
        for (auto p : positions[At(s)]) {
            const int enemy = GameUtils::getGlobalTablePos(static_cast<std::uint8_t>(s), p);
            if (InDangerRange(sixBeforeStart, enemy, 6) || InDangerRange(start, enemy, 6)) ++near;
        }
    }
    return near >= atStart && near >= 1 && jailed >= 1;
}

bool SmartBotDecision::InDangerRange(int behindPiece, int inDangerPiece, int steps) {
    if (behindPiece >= HEAVEN_FIRST_CELL_INDEX || inDangerPiece >= HEAVEN_FIRST_CELL_INDEX) return false;
    // Adding the ring size before the modulo handles the wrap: from 46 to 2 gives 2 - 46 + 48 = 4.
    // Two pieces on one cell give 0, which is not in range.
    const int ahead = (inDangerPiece - behindPiece + RING_SIZE) % RING_SIZE;
    return ahead >= 1 && ahead <= steps;
}

bool SmartBotDecision::IsSafe(int slotTablePos) {
    return slotTablePos >= HEAVEN_FIRST_CELL_INDEX || slotTablePos % 12 == 0;
}

void SmartBotDecision::SetChosen(int piece, double value, ChosenReason reason) {
    // The comparison is strict, so on a tie the earlier reason stays.
    if (value < chosen[At(piece)]) Assign(piece, value, reason);
}

int SmartBotDecision::HowManyPiecesInHeaven(int bot_slot, const SeatPositions& positions) {
    int count = 0;
    for (auto p : positions[At(bot_slot)]) count += p == FINAL_CELL_INDEX ? 1 : 0;
    return count;
}

void SmartBotDecision::Assign(int piece, double value, ChosenReason reason) {
    chosen[At(piece)] = value;
    chosen_reason[At(piece)] = reason;
}

int SmartBotDecision::SelectLowest() const {
    int best = 0;
    double bestValue = SELECTION_CEILING;
    for (int i = 0; i < 4; ++i) {
        if (chosen[At(i)] < bestValue) {
            bestValue = chosen[At(i)];
            best = i;
        }
    }
    return best;
}

bool SmartBotDecision::FutureMeetsOwnPiece(int piece) const {
    for (int j = 0; j < 4; ++j) {
        if (j != piece && future_table_global_pos[At(piece)] == current_table_global_pos[At(j)]) return true;
    }
    return false;
}

// Takes a shared ring index, not a home path or jail value, for which the result is 255 and would
// overrun the weight tables. For seat 2, shared cell 30 is local 6, hence quarter 0.
int SmartBotDecision::Quarter(int bot_slot, int tableIndex) {
    const auto seat = static_cast<std::uint8_t>(bot_slot);
    return GameUtils::getSegment(GameUtils::getInvGlobalTablePos(seat, static_cast<std::uint8_t>(tableIndex)));
}

}  // namespace LudoBot::SmartBot
