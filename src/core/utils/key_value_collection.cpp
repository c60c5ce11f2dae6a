/*
 * Keeps each name once with the list of its values, found by a linear search that compares names
 * exactly. Adding to a known name extends its list in place, so the name order stays that of first
 * appearance.
 */
#include "core/utils/key_value_collection.h"

namespace core {

std::optional<std::size_t> KeyValueCollection::Index(std::string_view name) const {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].first == name) return i;
    }
    return std::nullopt;
}

// The lookup before the insert is what keeps names unique, and the search relies on that by
// stopping at the first match.
void KeyValueCollection::Add(std::string name, std::string value) {
    if (auto at = Index(name)) {
        _entries[*at].second.push_back(std::move(value));
        return;
    }
    _entries.emplace_back(std::move(name), std::vector<std::string>{std::move(value)});
}

std::optional<std::string> KeyValueCollection::Get(std::string_view name) const {
    auto at = Index(name);
    if (!at) return std::nullopt;
    std::string joined;
    for (const auto& value : _entries[*at].second) {
        // The first value is told by its address, not by `joined` being empty, so an empty first
        // value keeps its comma: "" and "b" give ",b".
        if (&value != &_entries[*at].second.front()) joined += ',';
        joined += value;
    }
    return joined;
}

std::vector<std::string> KeyValueCollection::GetValues(std::string_view name) const {
    auto at = Index(name);
    return at ? _entries[*at].second : std::vector<std::string>{};
}

std::vector<std::string> KeyValueCollection::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _entries) keys.push_back(entry.first);
    return keys;
}

}  // namespace core
