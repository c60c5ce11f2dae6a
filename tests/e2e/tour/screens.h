#pragma once
// The screens the tour saves, in the order a player meets them. Each entry brings the game from where the
// entry before it left it to its screen and saves it; a new screen is one more entry.

#include <functional>
#include <string_view>
#include <vector>

#include "e2e/tour/tour.h"

namespace tour {

struct Screen {
    std::string_view name;  // the picture is NAME.png
    // Reaches the screen and saves it; false when it could not be reached.
    std::function<bool(Tour&, std::string_view name)> take;
    // Played against the stand-in server, which the walk starts itself.
    bool online = false;
    // Met only when the server's dice allow it within a few games: a miss is told and not counted.
    bool byChance = false;
};

[[nodiscard]] const std::vector<Screen>& Screens();

}  // namespace tour
