#pragma once
// One entry of the player's level progress: three stars and a completion count. Written as
// "id|yes|no|yes|counter".

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace core {

struct LevelProgression {
    int id = 0;
    std::array<bool, 3> stars{};
    int completed_counter = 0;

    [[nodiscard]] std::string ToText() const;
    // Fewer than five pieces give an empty entry (id 0); an id or counter that is not a whole number gives none.
    static std::optional<LevelProgression> FromText(std::string_view text);
    // Counts only with the first star; stars 2 and 3 are set when given and never cleared.
    void markAsCompleted(bool star1, bool star2, bool star3);
};

}  // namespace core
