/*
 * Formats numbers as text with the separators and digit grouping of a locale. Fixed and patterned
 * output take the magnitude through `RoundedDigits`, which works on decimal text, and then add
 * sign, grouping and decimal separator. Round-trip output instead takes the shortest digits from
 * `std::to_chars` and only swaps symbols. The device format is one shared object, built from the
 * environment at first use and replaceable through `SetDevice`.
 */
#include "engine/platform/number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// The most decimals a double can need to be written exactly.
constexpr int MAX_EXACT_DECIMALS = 1100;

// A magnitude in plain decimal digits, without sign or separators, so that rounding and grouping
// can work on text.
struct Digits {
    std::string integer;   // at least one digit
    std::string fraction;  // exactly the asked decimals
};

// |value| rounded half away from zero to `decimals` places.
Digits RoundedDigits(double magnitude, int decimals) {
    int exponent = 0;
    // Gives the power of two just above the magnitude: 1.0 has exponent 1 and so gets 52 exact
    // decimals, 0.5 has exponent 0 and gets 53.
    std::frexp(magnitude, &exponent);
    // A double's lowest bit is 2^(exponent - 53), so this many decimals write it exactly.
    const int exact = std::clamp(53 - exponent, 0, MAX_EXACT_DECIMALS);
    const int precision = std::max(exact, decimals);
    // The largest double has 309 digits before the point; 330 leaves room for them and the point.
    std::string text(static_cast<std::size_t>(precision) + 330, '\0');
    auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::fixed, precision);
    text.resize(error == std::errc{} ? static_cast<std::size_t>(end - text.data()) : 0);
    if (text.empty()) return {"0", std::string(static_cast<std::size_t>(decimals), '0')};

    const std::size_t point = text.find('.');
    Digits digits{text.substr(0, point), point == std::string::npos ? std::string() : text.substr(point + 1)};
    // With the exact digits written out, the first dropped digit alone decides. 0.125 to two
    // decimals gives 0.13, while 2.675, stored slightly below that value, gives 2.67.
    const bool roundUp = digits.fraction.size() > static_cast<std::size_t>(decimals) &&
                         digits.fraction[static_cast<std::size_t>(decimals)] >= '5';
    digits.fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (roundUp) {
        // Integer and fraction are joined so that a carry can cross the point. For 9.96875 to one
        // decimal, "99" turns into "00" and gains a leading 1; "100" is then split into "10" and
        // "0".
        std::string all = digits.integer + digits.fraction;
        std::size_t i = all.size();
        while (i > 0 && all[i - 1] == '9') all[--i] = '0';
        if (i == 0) {
            all.insert(all.begin(), '1');
        } else {
            ++all[i - 1];
        }
        digits.integer = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
        digits.fraction = all.substr(all.size() - static_cast<std::size_t>(decimals));
    }
    return digits;
}

// Tells whether rounding left nothing, in which case the minus sign is dropped: -0.001 to two
// decimals is "0.00".
bool AllZero(const Digits& digits) {
    auto zero = [](char c) { return c == '0'; };
    return std::all_of(digits.integer.begin(), digits.integer.end(), zero) &&
           std::all_of(digits.fraction.begin(), digits.fraction.end(), zero);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Writes one code point as one to four bytes, the first carrying the high bits and each later one
// six more. U+202F becomes E2 80 AF.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// "C" and "POSIX" (with or without an encoding) state no preference, so they keep the default too.
bool NamesNoPreference(std::string_view name) {
    const std::string_view base = name.substr(0, name.find('.'));
    return base == "C" || base == "POSIX";
}

NumberFormat FromEnvironment() {
    // The first variable that is not empty decides. "C" in LC_ALL therefore ends the search
    // without a look at LC_NUMERIC.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC"}) {
        const char* name = std::getenv(variable);
        if (!name || !*name) continue;
        if (NamesNoPreference(name)) break;
        try {
            // `std::locale` throws when the system does not have the named locale.
            return NumberFormat::FromLocale(std::locale(name));
        } catch (const std::runtime_error&) {
            break;  // a locale this system does not have
        }
    }
    return NumberFormat::EnUS();
}

// A function-local static is built on the first call, so the environment is read once and later
// changes to it have no effect.
NumberFormat& DeviceFormat() {
    static NumberFormat device = FromEnvironment();
    return device;
}

}  // namespace

// `groupSizes` runs from the rightmost group leftwards. The last size repeats, and a size of 0
// leaves the remaining digits in one piece.
NumberFormat::NumberFormat(std::string groupSeparator, std::string decimalSeparator, std::vector<int> groupSizes,
                           int numberDecimalDigits)
    : _group(std::move(groupSeparator)),
      _decimal(std::move(decimalSeparator)),
      _groupSizes(std::move(groupSizes)),
      _numberDecimalDigits(numberDecimalDigits) {}

const NumberFormat& NumberFormat::EnUS() {
    static const NumberFormat enUS(",", ".", {3}, 2);
    return enUS;
}

NumberFormat NumberFormat::FromLocale(const std::locale& locale) {
    // The wide facet is used because a separator such as a no-break space may not fit in a single
    // `char` of a UTF-8 locale.
    const auto& punctuation = std::use_facet<std::numpunct<wchar_t>>(locale);
    std::string group, decimal;
    AppendUtf8(group, static_cast<char32_t>(punctuation.thousands_sep()));
    AppendUtf8(decimal, static_cast<char32_t>(punctuation.decimal_point()));
    std::vector<int> sizes;
    for (char size : punctuation.grouping()) {
        // In a locale's grouping, such a value means that no further groups follow. It is stored
        // as 0, the end mark `Group` understands.
        if (size <= 0 || size == CHAR_MAX) {
            sizes.push_back(0);
            break;
        }
        sizes.push_back(size);
    }
    // An empty grouping means no grouping at all, which a leading 0 expresses.
    if (sizes.empty()) sizes.push_back(0);
    return NumberFormat(std::move(group), std::move(decimal), std::move(sizes), 2);
}

const NumberFormat& NumberFormat::Device() { return DeviceFormat(); }

// Assigns into the shared object, so references obtained earlier from `Device` see the new format.
void NumberFormat::SetDevice(NumberFormat format) { DeviceFormat() = std::move(format); }

// Cuts groups from the right and joins them in reverse. "1234567" becomes "1,234,567" with sizes
// {3}, "12,34,567" with {3, 2} and "1234,567" with {3, 0}.
std::string NumberFormat::Group(std::string_view integerDigits) const {
    if (_groupSizes.empty() || _groupSizes.front() <= 0) return std::string(integerDigits);
    std::vector<std::string_view> groups;  // rightmost first
    std::size_t end = integerDigits.size();
    std::size_t sizeIndex = 0;
    while (end > 0) {
        const int size = _groupSizes[std::min(sizeIndex, _groupSizes.size() - 1)];
        if (size <= 0) {
            groups.push_back(integerDigits.substr(0, end));
            break;
        }
        // The leftmost group may be shorter than its size; without the check the unsigned
        // subtraction would wrap.
        const std::size_t start = end > static_cast<std::size_t>(size) ? end - static_cast<std::size_t>(size) : 0;
        groups.push_back(integerDigits.substr(start, end - start));
        end = start;
        ++sizeIndex;
    }
    std::string out;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        if (!out.empty()) out += _group;
        out += *it;
    }
    return out;
}

std::string NumberFormat::FormatNumber(double value, int decimals) const {
    if (!std::isfinite(value)) return NonFinite(value);
    // A negative count is treated as 0, since `RoundedDigits` uses it as a string length.
    decimals = std::max(decimals, 0);
    const Digits digits = RoundedDigits(std::fabs(value), decimals);
    std::string out = value < 0 && !AllZero(digits) ? "-" : "";
    out += Group(digits.integer);
    if (decimals > 0) out += _decimal + digits.fraction;
    return out;
}

std::string NumberFormat::FormatGrouped(long long value) const {
    // The magnitude as unsigned, so that the most negative value has one too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    return (value < 0 ? "-" : "") + Group(std::to_string(magnitude));
}

// Reads the pattern by counting its placeholders: '0' is a required digit, '#' after the point an
// optional one, and a ',' before the point turns on grouping. With "#,##0.##", 1234.5 is rounded
// to "1234" and "50", loses the optional zero and becomes "1,234.5".
std::string NumberFormat::FormatPattern(double value, std::string_view pattern) const {
    if (!std::isfinite(value)) return NonFinite(value);
    const std::size_t point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? "" : pattern.substr(point + 1);
    const bool grouped = integerPart.find(',') != std::string_view::npos;
    const auto minIntegerDigits = static_cast<std::size_t>(std::count(integerPart.begin(), integerPart.end(), '0'));
    const auto required = static_cast<std::size_t>(std::count(fractionPart.begin(), fractionPart.end(), '0'));
    const auto optional = static_cast<std::size_t>(std::count(fractionPart.begin(), fractionPart.end(), '#'));

    Digits digits = RoundedDigits(std::fabs(value), static_cast<int>(required + optional));
    while (digits.fraction.size() > required && digits.fraction.back() == '0') digits.fraction.pop_back();
    std::string integer = digits.integer;
    // Without a '0' before the point, a lone zero is left out: 0.5 in "#.##" gives ".5", and 0
    // gives an empty string.
    if (integer == "0" && minIntegerDigits == 0) integer.clear();
    // Padding comes before grouping, so the added zeros are grouped too: 7 in "0,000" gives
    // "0,007".
    if (integer.size() < minIntegerDigits) integer.insert(0, minIntegerDigits - integer.size(), '0');

    std::string out = value < 0 && !AllZero(digits) ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (!digits.fraction.empty()) out += _decimal + digits.fraction;
    return out;
}

// Expects the plain output of `std::to_chars`, where '.' is the decimal point and 'e' starts the
// exponent. No grouping is added.
std::string NumberFormat::Localise(std::string_view plain) const {
    std::string out;
    for (char c : plain) {
        if (c == '.') {
            out += _decimal;
        } else {
            out += c == 'e' ? 'E' : c;
        }
    }
    return out;
}

std::string NumberFormat::FormatRoundTrip(double value) const {
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[64];
    // Without a precision, `to_chars` writes the shortest text that reads back as the same value.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Localise(std::string_view(buffer, error == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0));
}

// Needs its own overload: 0.1f gives "0.1" here, but widened to double it would show the extra
// digits of its stored value.
std::string NumberFormat::FormatRoundTrip(float value) const {
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Localise(std::string_view(buffer, error == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0));
}

}  // namespace engine
