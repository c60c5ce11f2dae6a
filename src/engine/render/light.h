#pragma once
// Lights on nodes. One directional light (the first active one, in scene order) shines along its node's
// forward; up to `kMaxPointLights` point lights fade to nothing at their range. The lit shader adds an
// ambient term, Lambert diffuse and Blinn-Phong highlights, per pixel.

#include "engine/render/render_types.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    static constexpr int kMaxPointLights = 4;

    explicit Light(LightType kind = LightType::Directional) : type(kind) {}

    LightType type;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;  // point lights: world units to full fade

    // The colour every lit surface gets without any light (scene-wide).
    static Color ambientColor;
};

}  // namespace engine
