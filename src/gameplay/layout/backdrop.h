#pragma once
// The table's picture behind the board (the city or a theme's rooftop): a picture on a quad far in front of
// the board's camera, always covering the whole view (cut, never squashed, keeping the point `focus` of the
// picture in place), drawn with a colour adjustment that the scene's flashes and hue sweeps play on
// ("_Brightness", "_Contrast", "_Saturation", "_Hue"). While the adjustment is neutral the picture is drawn by
// a plain program, and a picture drawn at half its size or less is drawn from a copy halved as often as that
// allows, which looks the same and samples faster.

#include <array>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class Camera;
}

namespace gameplay::layout {

class BackdropFit final : public engine::Component {
public:
    // How far in front of the camera the picture hangs (inside the camera's far plane, behind the board).
    float distance = 200;
    glm::vec2 focus{0.5f, 0.5f};  // of the picture, (0, 0) the bottom left

    // Leaves out of the picture the part that `cover` always hides while it is active: the convex outline
    // `outline` (four points in order, in `cover`'s space) of something opaque in front of it. Pixels hidden
    // anyway are then never drawn. The picture is whole again whenever the outline leaves the view or `cover`
    // is inactive.
    void LeaveOut(engine::Node& cover, std::array<glm::vec3, 4> outline);

    void Fit();
    // The picture has a hole (tests and tuning).
    [[nodiscard]] bool HasHole() const { return _holed; }

protected:
    void Awake() override { Fit(); }
    void Update(float /*dt*/) override { Fit(); }

private:
    // Makes the picture's mesh whole, or a frame round `hole` (points of the unit quad), when it changes.
    void Shape(const std::optional<std::array<glm::vec2, 4>>& hole);

    // Draws the picture the material was given, or a halved copy of it when it shows that small.
    void Reduce(engine::Material& material, const engine::Camera& camera, glm::vec2 size, glm::vec2 view);

    engine::Handle<engine::Node> _cover;
    std::weak_ptr<engine::Texture> _source;     // the picture the material was given
    std::shared_ptr<engine::Texture> _reduced;  // the copy drawn in its place, if any
    int _halvings = 0;
    std::array<glm::vec3, 4> _outline{};
    std::shared_ptr<engine::Mesh> _mesh;
    std::array<glm::vec2, 4> _hole{};
    bool _holed = false;
};

// The render queue of the picture: before everything else.
inline constexpr int BACKDROP_QUEUE = -1000;

// The unlit picture program with the colour adjustment.
const std::shared_ptr<engine::Shader>& BackdropShader();

// A quad under `cameraNode` showing `picture` (which may be null until a table picks one).
engine::MeshRenderer& BuildBackdrop(engine::Node& cameraNode, std::shared_ptr<engine::Texture> picture);

}  // namespace gameplay::layout
