#pragma once
// The figures' material: soft toy plastic. Light wraps round the figure (so its side away from the sun is
// shaded, not dark), the ambient light's tint is mostly taken out (so a yellow figure stays yellow under a
// blue sky), a fill comes from the viewer's side, and a faint rim and a soft highlight round it off. It takes
// the scene's ambient and sun as the engine's lit meshes do; vertex colours carry the figure's colours.

#include <memory>

#include "engine/render/material.h"

namespace gameplay::layout {

const std::shared_ptr<engine::Material>& PieceFigureMaterial();

}  // namespace gameplay::layout
