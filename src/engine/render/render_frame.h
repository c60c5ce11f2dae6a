#pragma once
// What one frame draws, gathered from the scenes before drawing (internal to the renderer).

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_pass.h"

namespace engine {

class SceneManager;

struct Renderer::Frame {
    std::vector<Camera*> cameras;  // by depth, stable
    std::vector<MeshRenderer*> meshes;
    std::vector<Light*> lights;
    std::vector<ParticleSystem*> particles;
    std::vector<ScreenPass*> screenPasses;  // by sorting order, stable

    // Refills the lists with the active, enabled components of the kept roots, then of the active scene, in
    // tree order.
    void Gather(SceneManager& scenes);
};

}  // namespace engine
