#pragma once
// What the game cannot start without among its packed resources: the fonts, the atlases of the kit, the
// loading screen and the flags, and the texts. Checked before anything is loaded or the window opens, so a
// missing or half-built resources folder ends the run with one clear line instead of an empty screen.

#include <optional>
#include <string>

#include "engine/platform/resources.h"

namespace app {

// None when everything is there; else one line naming the first thing missing.
[[nodiscard]] std::optional<std::string> FindMissingResource(const engine::Resources& resources);

}  // namespace app
