#pragma once
// What the saved data files share: a line split at its first "=", the reading of a file up to its first
// damaged line, and the integrity line that tells an untouched file from an edited one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct SavedLine {
    std::string_view name;
    std::string_view value;  // everything after the first "=", so it may hold "=" itself
};

// None for a line without "=", which cannot be read.
[[nodiscard]] std::optional<SavedLine> SplitSavedLine(std::string_view line);

// Applies `apply` to each line in order up to the first line without "=". Returns the integrity text: every
// applied line except the "hash" line, joined without line breaks.
std::string ReadUpToDamage(const std::vector<std::string>& lines, const std::function<void(const SavedLine&)>& apply);

// The two fixed texts around a file's content in its integrity hash; each file kind has its own pair, kept
// in the settings.
struct IntegrityKeys {
    std::string first;
    std::string second;

    static IntegrityKeys Player();
    static IntegrityKeys Game();
};

inline constexpr std::string_view HASH_KEY = "hash";

[[nodiscard]] std::string IntegrityHash(std::string_view text, const IntegrityKeys& keys);

// The full path of a file in the run's data folder.
[[nodiscard]] std::string DataFilePath(std::string_view fileName);

}  // namespace core
