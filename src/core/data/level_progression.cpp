/*
 * Turns one progress entry into bar-separated text and back, and records completions; the player
 * record joins such texts with commas.
 */
#include "core/data/level_progression.h"

#include <fmt/format.h>

#include "core/utils/text_parsing.h"

namespace core {

namespace {

constexpr std::size_t PIECES = 5;

const char* YesNo(bool star) { return star ? "yes" : "no"; }

}  // namespace

std::string LevelProgression::ToText() const {
    return fmt::format("{0}|{1}|{2}|{3}|{4}", id, YesNo(stars[0]), YesNo(stars[1]), YesNo(stars[2]), completed_counter);
}

// "7|yes|no|yes|3" gives id 7, stars 1 and 3 and a count of 3. Pieces after the fifth are ignored.
std::optional<LevelProgression> LevelProgression::FromText(std::string_view text) {
    LevelProgression entry;
    const auto pieces = SplitAll(text, '|');
    if (pieces.size() < PIECES) return entry;
    auto id = ParseWhole<int>(pieces[0]);
    auto counter = ParseWhole<int>(pieces[4]);
    if (!id || !counter) return std::nullopt;
    entry.id = *id;
    // Piece 0 is the id, hence the shift by one. Only the exact text "yes" sets a star.
    for (std::size_t star = 0; star < entry.stars.size(); ++star) entry.stars[star] = pieces[star + 1] == "yes";
    entry.completed_counter = *counter;
    return entry;
}

// Without the first star nothing changes, even if the other two are given.
void LevelProgression::markAsCompleted(bool star1, bool star2, bool star3) {
    if (!star1) return;
    ++completed_counter;
    stars[0] = true;
    if (star2) stars[1] = true;
    if (star3) stars[2] = true;
}

}  // namespace core
