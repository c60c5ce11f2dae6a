#pragma once
// Numbers, coins and durations as the player reads them, in the device's number format, and the small text
// helpers of the log lines.

#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace core {

struct Formatting {
    // Grouped, with the format's usual decimals when `showDecimals` is set, else with none.
    static std::string formatThousands(double value, bool showDecimals);
    static std::string formatThousands(std::int64_t value, bool showDecimals) {
        return formatThousands(static_cast<double>(value), showDecimals);
    }
    static std::string formatThousands(std::uint64_t value, bool showDecimals) {
        return formatThousands(static_cast<double>(value), showDecimals);
    }
    // Below a million the grouped whole number; above, millions, billions or trillions with four decimals
    // and "M", "B" or "T". Negative amounts are shown whole.
    static std::string formatCoinsCurrency(std::int64_t coins);
    // "1D 2H 3M 4S", or "2H 3M 4S" under a day; no leading zeros.
    static std::string secondsToTime(double seconds);
    // Two digits for 0 to 9 ("07").
    static std::string IntTo2Digits(int number);
    // A tenth-second text, "12.3", from the value rounded to tenths (ties to even).
    static std::string toSecs(float seconds);

    // The letter a piece is shown with: 1 "C", 2 "B", 3 "A", any other "D".
    static std::string GetLetter(int piece);
    // A cell number in a log line, coloured for home (51), jail (52) and the safe cells.
    static std::string getCellColoured(std::uint8_t cell);
    static std::string getDebugBotColour(int index);
    // 0xRRGGBBAA as a colour of four 0..1 components.
    static glm::vec4 HexToColor(std::uint32_t rgba);
    static bool ContainsArabicLetters(std::string_view text);
};

}  // namespace core
