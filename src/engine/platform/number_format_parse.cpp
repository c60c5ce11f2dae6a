// Reading numbers written for people back into doubles and floats.
#include "engine/platform/number_format.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

// Drops white space at both ends by narrowing the view, so nothing is copied. The casts to
// unsigned char matter because std::isspace is undefined for negative values, which the bytes of
// UTF-8 text can be where char is signed.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

// The text in the C form that from_chars reads, or none when it is not a number of this format.
std::optional<std::string> NumberFormat::Delocalise(std::string_view text) const {
    text = Trimmed(text);
    std::string plain;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        // A leading '+' is dropped because std::from_chars refuses one; only '-' is passed on.
        if (text.front() == '-') plain += '-';
        text.remove_prefix(1);
    }
    bool anyDigit = false;
    auto takeDigits = [&] {
        while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
            plain += text.front();
            text.remove_prefix(1);
            anyDigit = true;
        }
    };
    // Integer part, where group separators may stand between digits.
    for (;;) {
        takeDigits();
        // An empty separator would match without consuming anything and loop forever. One equal to
        // the decimal separator would swallow it, turning "1.5" into 15. Group sizes are not
        // checked, so "1,2,3" reads as 123 in en-US.
        if (anyDigit && !_group.empty() && _group != _decimal && text.starts_with(_group)) {
            text.remove_prefix(_group.size());
            continue;
        }
        break;
    }
    if (!_decimal.empty() && text.starts_with(_decimal)) {
        text.remove_prefix(_decimal.size());
        plain += '.';
        takeDigits();
    }
    // Refuses a bare sign or separator, and also "inf" and "nan", which from_chars would accept.
    if (!anyDigit) return std::nullopt;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        plain += 'e';
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            plain += text.front();
            text.remove_prefix(1);
        }
        // anyDigit is already true here, so the length after the sign shows whether the exponent
        // has digits of its own: "1e+" gives none.
        const std::size_t before = plain.size();
        takeDigits();
        if (plain.size() == before) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;
    return plain;
}

std::optional<double> NumberFormat::ParseDouble(std::string_view text) const {
    auto plain = Delocalise(text);
    if (!plain) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    // Text that is well formed but out of range, such as "1e999", also gives none.
    if (error != std::errc{} || end != plain->data() + plain->size()) return std::nullopt;
    return value;
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) const {
    auto plain = Delocalise(text);
    if (!plain) return std::nullopt;
    // Read straight into a float, so the value is rounded once and the float's own range applies:
    // "1e39" gives none here but is a valid double.
    float value = 0;
    auto [end, error] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    if (error != std::errc{} || end != plain->data() + plain->size()) return std::nullopt;
    return value;
}

}  // namespace engine
