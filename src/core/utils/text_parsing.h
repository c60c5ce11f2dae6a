#pragma once
// Small text helpers of the saved files and replies: trimming, splitting, and reading booleans and whole
// numbers the way the files write them.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace core {

[[nodiscard]] std::string_view Trimmed(std::string_view text);
// Every line break becomes a blank.
[[nodiscard]] std::string WithoutLineBreaks(std::string text);
// Split at every `separator`, empty pieces kept: "a,,b" gives three pieces, "" one.
[[nodiscard]] std::vector<std::string_view> SplitAll(std::string_view text, char separator);
// "True" or "False" in any letter case, with surrounding white space.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// A decimal whole number that fits T: surrounding white space and a leading sign allowed.
template <typename T>
[[nodiscard]] std::optional<T> ParseWhole(std::string_view text) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    text = Trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::string digits = negative ? "-" : "";
    digits += text;
    if constexpr (std::is_unsigned_v<T>) {
        // "-0" is zero; any other negative number does not fit.
        if (negative) {
            if (text.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
            return T{0};
        }
    }
    T value{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace core
