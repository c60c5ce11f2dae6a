/*
 * Copies a camera's world rotation onto the node on each update, so the node lies parallel to the
 * screen instead of aiming at the camera's position.
 */
#include "engine/render/billboard.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace engine {

void Billboard::Face(Node& node, const Camera& camera) {
    node.transform().SetWorldRotation(camera.node().transform().WorldRotation());
}

void Billboard::Update(float dt) {
    (void)dt;
    Camera* target = camera.get();
    if (!target) {
        for (Node* root : SceneManager::Current().ActiveScene().Roots()) {
            if ((target = root->GetComponentInChildren<Camera>()) && target->isActiveAndEnabled()) break;
            // Drops a disabled find, so that after the last root it isn't faced by mistake.
            target = nullptr;
        }
    }
    if (target) Face(node(), *target);
}

}  // namespace engine
