#pragma once
// How numbers are written and read for people: the group and decimal separators and the group sizes. The
// device's format comes from the locale named by LC_ALL or LC_NUMERIC; with neither set, with "C" or "POSIX",
// or with a locale this system lacks, it is en-US. A fixed en-US format is there for numbers that travel as text.
//
// Rounding to a number of decimals is half away from zero, on the exact value of the double.

#include <locale>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NumberFormat {
public:
    // `groupSizes` from the rightmost group leftwards; the last size repeats, and a 0 ends grouping.
    NumberFormat(std::string groupSeparator, std::string decimalSeparator, std::vector<int> groupSizes = {3},
                 int numberDecimalDigits = 2);

    static const NumberFormat& EnUS();
    // The separators and grouping of a C++ locale (multi-byte separators kept as UTF-8).
    static NumberFormat FromLocale(const std::locale& locale);
    // The format of this device, read from the environment at first use; readable from any thread.
    static const NumberFormat& Device();
    // Replaces the device's format for the rest of the run: at start-up before other threads run, or in a test.
    static void SetDevice(NumberFormat format);

    [[nodiscard]] const std::string& GroupSeparator() const { return _group; }
    [[nodiscard]] const std::string& DecimalSeparator() const { return _decimal; }
    [[nodiscard]] int NumberDecimalDigits() const { return _numberDecimalDigits; }

    // Grouped digits with the format's usual decimals: 1234.5 as "1,234.50" in en-US.
    [[nodiscard]] std::string FormatNumber(double value) const { return FormatNumber(value, _numberDecimalDigits); }
    // Grouped digits with `decimals` decimals; 0 gives a grouped whole number.
    [[nodiscard]] std::string FormatNumber(double value, int decimals) const;
    // A whole number with group separators, exactly (no trip through a double).
    [[nodiscard]] std::string FormatGrouped(long long value) const;
    // A digit pattern of '#', '0', ',' and at most one '.': "#,##0.0000" groups the integer part, shows at
    // least one integer digit and exactly four decimals; a '#' after the '.' is a decimal shown only when it
    // is not a trailing zero. Any other character of the pattern is ignored.
    [[nodiscard]] std::string FormatPattern(double value, std::string_view pattern) const;
    // The shortest text that reads back as the same value, with this format's decimal separator.
    [[nodiscard]] std::string FormatRoundTrip(double value) const;
    [[nodiscard]] std::string FormatRoundTrip(float value) const;

    // A real number: surrounding white space, a leading sign, group separators in the integer part, this
    // format's decimal separator and an exponent are allowed; anything else is no number.
    [[nodiscard]] std::optional<double> ParseDouble(std::string_view text) const;
    [[nodiscard]] std::optional<float> ParseFloat(std::string_view text) const;

private:
    [[nodiscard]] std::string Group(std::string_view integerDigits) const;
    [[nodiscard]] std::string Localise(std::string_view plain) const;
    [[nodiscard]] std::optional<std::string> Delocalise(std::string_view text) const;

    std::string _group;
    std::string _decimal;
    std::vector<int> _groupSizes;
    int _numberDecimalDigits;
};

}  // namespace engine
