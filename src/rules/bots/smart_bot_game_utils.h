#pragma once
// The board-cell arithmetic of the weighted piece chooser, over seat-relative positions (0-47 ring, 48-50
// home path, 51 home, 52 jail, 53 not playing) and shared board indexes (ring cells counted from yellow's
// start). A struct of statics, so that the application's cell helpers can take them over by inheritance or
// forward to them: there is one implementation of these rules.

#include <cstdint>
#include <span>

namespace LudoBot::SmartBot {

struct GameUtils {
    static constexpr std::uint8_t LOCAL_PLAYER = 3;
    static constexpr std::uint8_t FIRST_HEAVEN_PATH_CELL_INDEX = 48;
    static constexpr std::uint8_t HEAVEN_CELL = 51;
    static constexpr std::uint8_t JAIL_CELL_INDEX = 52;
    static constexpr std::uint8_t NOT_PLAYING_CELL = 53;

    // The home cell counts as reachable; a jailed piece moves only with a six, and only when allowed.
    static constexpr bool CanBeMoved(std::uint8_t position, std::uint8_t dieNumber, bool jailAllowed) {
        return position + dieNumber < JAIL_CELL_INDEX || (jailAllowed && position == JAIL_CELL_INDEX && dieNumber == 6);
    }
    static constexpr bool CanBeTeleported(std::uint8_t position, std::uint8_t amount) {
        return position + amount < JAIL_CELL_INDEX;
    }
    static constexpr bool IsInJail(std::uint8_t position) { return position == JAIL_CELL_INDEX; }
    static constexpr bool IsOnBoard(std::uint8_t position) { return position < HEAVEN_CELL; }
    static constexpr bool IsOnBoardExcludingHeavenCells(std::uint8_t position) {
        return position < FIRST_HEAVEN_PATH_CELL_INDEX;
    }
    static constexpr bool isHeavenPathCell(std::uint8_t position) {
        return position >= FIRST_HEAVEN_PATH_CELL_INDEX && position <= HEAVEN_CELL;
    }
    // The start cells, where nothing is captured.
    static constexpr bool isSafeCell(std::uint8_t tableIndex) {
        return tableIndex == 0 || tableIndex == 12 || tableIndex == 24 || tableIndex == 36;
    }

    // Positions from 48 up have no ring cell and pass unchanged; a seat above 3 counts as 3.
    static constexpr std::uint8_t getGlobalTablePos(std::uint8_t seat, std::uint8_t position) {
        if (position >= FIRST_HEAVEN_PATH_CELL_INDEX) return position;
        return static_cast<std::uint8_t>((position + 12 * ClampSeat(seat)) % 48);
    }
    static constexpr std::uint8_t getInvGlobalTablePos(std::uint8_t seat, std::uint8_t tableIndex) {
        if (tableIndex >= FIRST_HEAVEN_PATH_CELL_INDEX) return tableIndex;
        return static_cast<std::uint8_t>((tableIndex + 48 - 12 * ClampSeat(seat)) % 48);
    }
    // The quarter 0-3 of a ring index; 255 off the ring.
    static constexpr std::uint8_t getSegment(std::uint8_t tableIndex) {
        return tableIndex < FIRST_HEAVEN_PATH_CELL_INDEX ? static_cast<std::uint8_t>(tableIndex / 12) : 255;
    }

    static constexpr std::uint8_t GetPos(std::uint8_t seat, std::uint8_t piece,
                                         std::span<const std::uint8_t, 16> pieces) {
        return pieces[static_cast<std::size_t>(seat * 4 + piece)];
    }
    // A stored die value (a running value or a face index) as the face shown, 1 to 6.
    static constexpr int GetDieNumberFromState(std::uint8_t dieValue) { return dieValue % 6 + 1; }

private:
    static constexpr int ClampSeat(std::uint8_t seat) { return seat > 3 ? 3 : seat; }
};

}  // namespace LudoBot::SmartBot
