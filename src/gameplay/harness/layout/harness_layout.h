#pragma once
// The developer harnesses' scene: a copy of the game scene without the package listener, with the dialog queue
// of its own (the game is entered straight, without the loading scene) and one harness on its own root. The
// top bar names the harness; a line under the board shows its last report.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/resources.h"
#include "engine/scene/scene.h"
#include "ui/theme/theme.h"

namespace gameplay::layout {

enum class HarnessKind { State, Chooser, Versus };

struct HarnessNames {
    static constexpr const char* ROOT = "--HARNESS--";
    static constexpr const char* STATUS = "HarnessStatus";
};

// "state", "chooser" or "versus".
[[nodiscard]] std::optional<HarnessKind> HarnessKindNamed(std::string_view name);
[[nodiscard]] std::string_view HarnessKindName(HarnessKind kind);

// `theme` and `resources` must outlive the scene. `seed` seeds the harness's dice.
void BuildHarnessScene(engine::Scene& scene, const ui::Theme& theme, const engine::Resources& resources,
                       HarnessKind kind, std::uint64_t seed = 1);

}  // namespace gameplay::layout
