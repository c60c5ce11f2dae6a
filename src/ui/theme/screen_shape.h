#pragma once
// The shape of a screen as every layout reads it: a screen more than a little wider than it is high takes the
// landscape layouts, any other (a square one too) the portrait ones.

#include <glm/glm.hpp>

namespace ui {

// Width over height above which a screen counts as landscape.
inline constexpr float LANDSCAPE_ASPECT = 1.1f;

[[nodiscard]] constexpr bool IsLandscapeAspect(float aspect) { return aspect > LANDSCAPE_ASPECT; }

// A screen or canvas of `size`; one without height counts as portrait.
[[nodiscard]] constexpr bool IsLandscape(glm::vec2 size) { return size.y > 0 && IsLandscapeAspect(size.x / size.y); }

}  // namespace ui
