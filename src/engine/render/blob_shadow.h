#pragma once
// A soft round shadow under an object: a flat quad with a radial fade, laid just above the ground. Cheaper
// than real shadows and enough for pieces and dice standing on a board.

#include <string>

#include "engine/render/render_types.h"

namespace engine {

class Node;

// Adds a child "Shadow" under `parent` with a `diameter`-wide dark spot `lift` above the parent's origin
// (in the parent's space, facing +Y). `color`'s alpha is the darkness at the centre.
Node& AddBlobShadow(Node& parent, float diameter, Color color = {0, 0, 0, 0.45f}, float lift = 0.005f);

}  // namespace engine
