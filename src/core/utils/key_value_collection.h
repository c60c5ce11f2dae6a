#pragma once
// Names with one or more values each, in the order they were first given: a parsed web reply. Looking a
// name up gives all its values joined by ",".

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

class KeyValueCollection {
public:
    void Add(std::string name, std::string value);

    // The values of `name` joined by ",", or none when the name was never given.
    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> GetValues(std::string_view name) const;
    [[nodiscard]] bool Has(std::string_view name) const { return Index(name).has_value(); }
    // Every name once, in the order of its first value.
    [[nodiscard]] std::vector<std::string> Keys() const;
    [[nodiscard]] std::size_t Count() const { return _entries.size(); }

private:
    [[nodiscard]] std::optional<std::size_t> Index(std::string_view name) const;

    std::vector<std::pair<std::string, std::vector<std::string>>> _entries;
};

}  // namespace core
