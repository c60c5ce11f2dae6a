#pragma once
// The packages a host sends about a room, shared by every host that plays the server's side of a room: the
// room information, a seat's text, the die history and streak, the seats' ranks and the game-over package.
// Each builder returns one whole framed package (unshifted); the rules of what to send when stay with the host.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "net/wire/bytes.h"
#include "net/wire/requests_fixed.h"
#include "rules/ludo_logic.h"

namespace net::room_packages {

inline constexpr std::uint8_t RANK_NOT_IN_GAME = 99;
inline constexpr std::uint8_t NO_DIE = 255;
inline constexpr std::size_t MAX_SEAT_TEXT = 255;

// "type|id|country|name|0|costume", with every "|" of the name as "/", cut at 255 bytes on a character end.
std::string SeatText(LudoBot::Ludo::PlayerType type, std::string_view id, std::string_view country, std::string name,
                     std::uint8_t diceCostume = 0);

// What the room information carries besides the state and the seat texts.
struct RoomHeader {
    std::uint32_t id = 0;
    std::uint8_t slot = 0;  // the receiving player's seat
    std::uint16_t buyin = 0;
    bool publicAccess = false;
    std::uint32_t rules = 0;
    std::uint32_t pot = 0;
    std::uint8_t totalPlayersBuyIn = 0;
};

// ENTER_ROOM_GRANTED, NEWGAME_STARTED or GET_ROOM_STATE: the header, the room's status and state, then one
// length-prefixed text per seat (empty for a seat not in the game).
Bytes RoomInformation(std::uint8_t type, const RoomHeader& header, const LudoBot::Ludo::GameState& state,
                      const std::array<std::string, 4>& seatTexts);

// A u8 and a u32 (PLAYER_PROFILE_UINT, TABLE_POT, BREAK_TIME_STATUS), which no `make` overload builds.
Bytes ByteAndUint(std::uint8_t type, std::uint8_t key, std::uint32_t value);

// The game mode byte of a game type: 4 for the four-piece games, 2 for the others.
std::uint8_t ModeOf(LudoBot::Ludo::GameType type);

// The dice counted in one game, per face, and how many of the last ones showed the same face.
struct DieTally {
    std::array<std::uint16_t, 6> counts{};
    std::uint8_t lastDie = NO_DIE;
    std::uint16_t sameInARow = 0;

    void Clear() { *this = DieTally{}; }
    // Counts a face index 0 to 5 and returns DICE_HISTORY followed by DIE_STREAK.
    Bytes Count(std::uint8_t face);
    [[nodiscard]] Bytes HistoryPackage() const;
};

// Ranks the seats in the game by progress, highest first (0 = leading); seats not in the game get 99.
// Returns the leading seat, or `fallbackWinner` when no seat is in the game.
template <typename InGame>
std::uint8_t RankSeats(const LudoLogic& logic, InGame inGame, std::array<std::uint8_t, 4>& ranks,
                       std::uint8_t fallbackWinner);

// GAMEOVER, the 24 fixed bytes of a finished game as seat `slot` receives them.
Bytes GameOver(const RequestGameOverFields& info);

// The reason to refuse a roll or decision before the rules engine sees it, or 0 to pass it on: a roll only at
// a fresh turn or a repeated roll, a move only after a roll, a power-up only at a fresh turn.
std::uint8_t RollRefusal(LudoLogic::RoomStatus status);
std::uint8_t DecisionRefusal(LudoLogic::RoomStatus status, int decision);
// Whether the decision is one of the power-ups after which the board shows an effect worth watching.
bool IsEffectPowerUp(int decision);

// ---- template definitions ---------------------------------------------------------------------------------

template <typename InGame>
std::uint8_t RankSeats(const LudoLogic& logic, InGame inGame, std::array<std::uint8_t, 4>& ranks,
                       std::uint8_t fallbackWinner) {
    std::array<int, 4> order{};
    std::size_t used = 0;
    for (int seat = 0; seat < 4; ++seat)
        if (inGame(seat)) order[used++] = seat;
    // Insertion sort keeps equal progress in seat order.
    for (std::size_t i = 1; i < used; ++i) {
        for (std::size_t j = i; j > 0 && logic.GetPlayerProgress(order[j]) > logic.GetPlayerProgress(order[j - 1]);
             --j) {
            std::swap(order[j], order[j - 1]);
        }
    }
    ranks.fill(RANK_NOT_IN_GAME);
    for (std::size_t rank = 0; rank < used; ++rank)
        ranks[static_cast<std::size_t>(order[rank])] = static_cast<std::uint8_t>(rank);
    return used > 0 ? static_cast<std::uint8_t>(order[0]) : fallbackWinner;
}

}  // namespace net::room_packages
