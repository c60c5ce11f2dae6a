/*
 * Turns numbers, durations, board cells and packed colours into display text or colour values. The
 * functions keep no state, so they can be called in any order. Grouped numbers and coin amounts go
 * through the device's number format, while durations and tenths are put together here from plain
 * digits.
 */
#include "core/utils/formatting.h"

#include <array>
#include <cmath>

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include "engine/platform/number_format.h"

namespace core {

namespace {

constexpr std::int64_t MILLION = 1'000'000;
constexpr std::int64_t BILLION = 1'000'000'000;
constexpr std::int64_t TRILLION = 1'000'000'000'000;
constexpr std::string_view LARGE_COINS_PATTERN = "#,##0.0000";

constexpr int SECONDS_PER_DAY = 86400;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_MINUTE = 60;

}  // namespace

std::string Formatting::formatThousands(double value, bool showDecimals) {
    const auto& format = engine::NumberFormat::Device();
    return showDecimals ? format.FormatNumber(value) : format.FormatNumber(value, 0);
}

std::string Formatting::formatCoinsCurrency(std::int64_t coins) {
    const auto& format = engine::NumberFormat::Device();
    if (coins < MILLION) return format.FormatGrouped(coins);
    const double amount = static_cast<double>(coins);
    if (coins < BILLION) return format.FormatPattern(amount / static_cast<double>(MILLION), LARGE_COINS_PATTERN) + "M";
    if (coins < TRILLION) return format.FormatPattern(amount / static_cast<double>(BILLION), LARGE_COINS_PATTERN) + "B";
    return format.FormatPattern(amount / static_cast<double>(TRILLION), LARGE_COINS_PATTERN) + "T";
}

// Each unit is taken out of what the larger ones left: 93784.9 gives 1 day and leaves 7384.9, then
// 2 hours and 184.9, then 3 minutes and 4.9 seconds, cut to 4, for "1D 2H 3M 4S".
std::string Formatting::secondsToTime(double seconds) {
    const double days = std::floor(seconds / SECONDS_PER_DAY);
    double rest = seconds - days * SECONDS_PER_DAY;
    const double hours = std::floor(rest / SECONDS_PER_HOUR);
    rest -= hours * SECONDS_PER_HOUR;
    const double minutes = std::floor(rest / SECONDS_PER_MINUTE);
    const double secs = std::floor(rest - minutes * SECONDS_PER_MINUTE);
    auto whole = [](double value) { return static_cast<long long>(value); };
    if (days >= 1) return fmt::format("{0}D {1}H {2}M {3}S", whole(days), whole(hours), whole(minutes), whole(secs));
    return fmt::format("{0}H {1}M {2}S", whole(hours), whole(minutes), whole(secs));
}

std::string Formatting::IntTo2Digits(int number) {
    return number > 9 ? std::to_string(number) : "0" + std::to_string(number);
}

std::string Formatting::toSecs(float seconds) {
    // Rounding to whole tenths first lets the last digit be split off as text: 12.34 becomes 123,
    // then "12" and "3".
    const std::string tenths = std::to_string(std::llrint(static_cast<double>(seconds) * 10.0));
    std::string front = tenths.substr(0, tenths.size() - 1);
    // A single digit leaves nothing before the point: 0.04 rounds to 0 and reads "0.0".
    if (front.empty()) front = "0";
    return front + "." + tenths.back();
}

std::string Formatting::GetLetter(int piece) {
    switch (piece) {
        case 1:
            return "C";
        case 2:
            return "B";
        case 3:
            return "A";
        default:
            return "D";
    }
}

std::string Formatting::getCellColoured(std::uint8_t cell) {
    std::string_view colour = "#FFFFFF";
    if (cell == 51) {
        colour = "#33FFFF";
    } else if (cell == 52) {
        colour = "#FF6666";
    } else if (cell == 0 || cell == 12 || cell == 24 || cell == 36) {
        colour = "#AAFFAA";
    }
    return fmt::format("<color={0}>{1}</color>", colour, cell);
}

std::string Formatting::getDebugBotColour(int index) {
    static constexpr std::array<std::string_view, 7> COLOURS = {"gray",   "green", "blue", "purple",
                                                                "orange", "red",   "pink"};
    // The range test comes before the cast, which would turn a negative index into a huge one. An
    // index outside 0 to 6 takes black but still shows its number.
    const std::string_view colour =
        index >= 0 && index < static_cast<int>(COLOURS.size()) ? COLOURS[static_cast<std::size_t>(index)] : "black";
    return fmt::format("<color={0}>BOT[{1}]</color>:", colour, index);
}

glm::vec4 Formatting::HexToColor(std::uint32_t rgba) {
    // The shift picks the byte, red in the highest: 0xFF8000FF gives 1.0, about 0.502, 0.0 and
    // 1.0.
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

bool Formatting::ContainsArabicLetters(std::string_view text) {
    // The unchecked decoder below does not validate and could run past the end on a broken
    // sequence, so bad bytes are replaced first. The replacement, U+FFFD, lies outside the ranges
    // tested.
    const std::string valid = utf8::replace_invalid(std::string(text));
    for (auto it = valid.begin(); it != valid.end();) {
        const auto c = utf8::unchecked::next(it);
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFC3F) ||
            (c >= 0xFE70 && c <= 0xFEFC))
            return true;
    }
    return false;
}

}  // namespace core
