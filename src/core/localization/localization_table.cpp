#include "core/localization/localization_table.h"

#include <utility>

#include "core/utils/text_parsing.h"
#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "LocalizationManager";

// The first `separator` when it stands after the first character.
std::optional<std::size_t> SeparatorAt(std::string_view line, char separator) {
    const std::size_t at = line.find(separator);
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    return at;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::optional<LocalizationEntry> ParseLocalizationLine(std::string_view line) {
    std::optional<std::size_t> separator = SeparatorAt(line, ',');
    if (!separator) separator = SeparatorAt(line, '=');
    if (!separator) return std::nullopt;
    const std::string_view key = line.substr(0, *separator);
    if (Trimmed(key).empty()) return std::nullopt;
    LocalizationEntry entry{std::string(key), std::string(line.substr(*separator + 1))};
    ReplaceAll(entry.value, "\\n", "\n");
    ReplaceAll(entry.value, "\\c", ",");
    return entry;
}

std::optional<std::string_view> ReferencedKey(std::string_view value) {
    if (value.size() < 3 || value.front() != '[' || value.find(']') != value.size() - 1) return std::nullopt;
    return value.substr(1, value.size() - 2);
}

LocalizationTable BuildLocalizationTable(const std::vector<std::string>& lines) {
    LocalizationTable table;
    for (const std::string& line : lines) {
        auto entry = ParseLocalizationLine(line);
        if (!entry) continue;
        if (table.contains(entry->key)) {
            engine::Log::Error(LOG_SOURCE, "Key [{0}] has been already added to the localization list.", entry->key);
            continue;
        }
        table.emplace(std::move(entry->key), std::move(entry->value));
    }

    // Collected first, so that an entry resolved early is not read again by a later reference.
    std::vector<std::pair<std::string, std::string>> resolved;
    for (const auto& [key, value] : table) {
        const auto target = ReferencedKey(value);
        if (!target) continue;
        const auto found = table.find(std::string(*target));
        resolved.emplace_back(key, found != table.end() ? found->second : std::string(*target));
    }
    for (auto& [key, value] : resolved) table[key] = std::move(value);
    return table;
}

}  // namespace core
