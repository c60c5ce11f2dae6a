#pragma once
// Keeps its node turned to face a camera (parallel to the screen, upright with the camera), for the
// stack-count bubbles and other flat things in the 3D world. Runs in the update, headless too.

#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace engine {

class Billboard : public Component {
public:
    // The camera to face; when empty, the first active camera of the active scene.
    Handle<Camera> camera;

    // Turns `node` so that its forward is the camera's and its up the camera's up.
    static void Face(Node& node, const Camera& camera);

protected:
    void Update(float dt) override;
};

}  // namespace engine
