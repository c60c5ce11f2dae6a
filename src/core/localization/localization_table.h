#pragma once
// The lines of a language's text resource and the table they make: "key=value" or "key,value" per line,
// "\n" and "\c" escapes in the value, and "[other_key]" values that take the text of another entry.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core {

struct LocalizationEntry {
    std::string key;    // exactly as written, surrounding blanks included
    std::string value;  // escapes resolved
};

// The separator is the first "," when it stands after the first character, else the first "=" when it
// does; none for a line with neither or whose key is blank.
std::optional<LocalizationEntry> ParseLocalizationLine(std::string_view line);

// "[key]" of at least three characters whose first "]" is its last: the key between the brackets.
std::optional<std::string_view> ReferencedKey(std::string_view value);

using LocalizationTable = std::unordered_map<std::string, std::string>;

// Every line in order; a key seen before is logged and keeps its first text. References are then resolved
// one level deep against the table as read (a reference to a missing key takes that key's name).
LocalizationTable BuildLocalizationTable(const std::vector<std::string>& lines);

}  // namespace core
