#pragma once
// Boards for the bot's tests, written seat by seat in local positions. Seats left out are not in play (53)
// and no question mark is on the board.

#include <array>
#include <cstdint>

#include "rules/game_state.h"

namespace BotTestBoard {

using Seat = std::array<int, 4>;
inline constexpr Seat EMPTY_SEAT{53, 53, 53, 53};
inline constexpr Seat ALL_IN_JAIL{52, 52, 52, 52};

inline LudoBot::Ludo::GameState Board(LudoBot::Ludo::GameType type, Seat yellow, Seat green = EMPTY_SEAT,
                                      Seat red = EMPTY_SEAT, Seat blue = EMPTY_SEAT, int acting = 0) {
    LudoBot::Ludo::GameState state;
    state.GameType = type;
    state.ActingPlayer = acting;
    const std::array<Seat, 4> seats{yellow, green, red, blue};
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 4; ++i)
            state.Position(s, i) =
                static_cast<std::uint8_t>(seats[static_cast<std::size_t>(s)][static_cast<std::size_t>(i)]);
    state.QuestionMarks.fill(53);
    return state;
}

inline LudoBot::Ludo::GameState TwoToWin(Seat yellow, Seat green = EMPTY_SEAT, Seat red = EMPTY_SEAT,
                                         Seat blue = EMPTY_SEAT) {
    return Board(LudoBot::Ludo::GameType::FREE_FOR_ALL_2_TO_WIN, yellow, green, red, blue);
}

}  // namespace BotTestBoard
