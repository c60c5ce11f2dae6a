#pragma once
// Places the parts of the turn controls' bar for the screen's shape: the builder gives each part one place for
// portrait screens and one for landscape screens (ui::IsLandscape), and this applies the one that
// fits whenever the canvas changes shape.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace gameplay::layout {

class TurnControlsFit final : public engine::Component {
public:
    // A box's anchor point in its parent, its pivot, the pivot's offset from the anchor, and its scale.
    struct Place {
        glm::vec2 anchor{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 offset{0.0f};
        float scale = 1;
    };
    struct Part {
        engine::Handle<engine::Node> node;
        Place portrait, landscape;
    };

    std::vector<Part> parts;

    // Applies the places of the current shape.
    void Fit();
    [[nodiscard]] bool landscape() const { return _landscape; }

protected:
    void Awake() override { Fit(); }
    void Update(float /*dt*/) override;

private:
    [[nodiscard]] glm::vec2 CanvasPixels() const;

    glm::vec2 _fitted{0.0f};
    bool _landscape = false;
};

}  // namespace gameplay::layout
