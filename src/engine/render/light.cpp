/*
 * Defines the scene-wide ambient colour, starting as a slightly bluish grey.
 */
#include "engine/render/light.h"

namespace engine {

Color Light::ambientColor{0.35f, 0.36f, 0.4f, 1.0f};

}  // namespace engine
