#pragma once
// The city behind the board: a picture on a quad far in front of the board's camera, always covering the
// whole view (cut, never squashed, keeping the point `focus` of the picture in place), drawn with a colour
// adjustment that the scene's flashes and hue sweeps play on ("_Brightness", "_Contrast", "_Saturation",
// "_Hue").

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"

namespace gameplay::layout {

class BackdropFit final : public engine::Component {
public:
    // How far in front of the camera the picture hangs (inside the camera's far plane, behind the board).
    float distance = 200;
    glm::vec2 focus{0.5f, 0.5f};  // of the picture, (0, 0) the bottom left

    void Fit();

protected:
    void Awake() override { Fit(); }
    void Update(float /*dt*/) override { Fit(); }
};

// The unlit picture program with the colour adjustment.
const std::shared_ptr<engine::Shader>& BackdropShader();

// A quad under `cameraNode` showing `picture` (which may be null until a table picks one).
engine::MeshRenderer& BuildBackdrop(engine::Node& cameraNode, std::shared_ptr<engine::Texture> picture);

}  // namespace gameplay::layout
