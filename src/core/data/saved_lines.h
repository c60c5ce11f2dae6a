#pragma once
// What the saved data files share: a line split at its first "=", the reading of a file past its damaged
// lines, the copy that keeps a damaged file's content before it is rewritten, and the integrity line that
// tells an untouched file from an edited one.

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

struct SavedLines {
    std::string integrityText;  // every applied line except the "hash" line, joined without line breaks
    std::size_t damagedLines = 0;
};

// Applies `apply` to each line in order. A line without "=" is damaged: it is counted and skipped, and the
// lines after it are still read, so one bad line costs none of the values around it.
SavedLines ReadSavedLines(const std::vector<std::string>& lines, const std::function<void(const SavedLine&)>& apply);

// The lines of a data file (a full path), or none when there is none. A file that exists but cannot be read
// is set aside (see KeepDamagedFile) so that the fresh file written in its place does not replace it.
[[nodiscard]] std::optional<std::vector<std::string>> LoadSavedFile(const std::string& path);

// Logs that the data file at `path` is damaged, and why, and keeps its bytes as "<path>.damaged" (replacing
// an earlier copy) before the record rewrites it. A file that cannot even be copied is renamed instead.
void KeepDamagedFile(const std::string& path, std::string_view reason);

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
