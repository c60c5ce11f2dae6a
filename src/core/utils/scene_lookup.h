#pragma once
// How the scene singletons find themselves, finding a node by name below another, and placing interface
// elements over points of the 3D scene.

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"

namespace core {

struct SceneLookup {
    // The first root of the active scene (then of the kept roots) that carries a T; nodes below the roots
    // are not searched.
    template <typename T>
    static T* getComponentFromRoot() {
        return engine::SceneManager::Current().FindFirstRootWith<T>();
    }

    // The direct children first, then each child's subtree in order; none for a node without children.
    // The search is always recursive, whatever `recursive` says.
    static engine::Node* find(const engine::Node& node, std::string_view name, bool /*recursive*/ = true) {
        return node.Find(name);
    }

    // Rewinds every animator on `node` to the first frame of its current state and holds it there (speed 0)
    // until someone plays it again with a speed.
    static void stopAndResetAnimation(engine::Node& node) {
        for (engine::Component* component : node.Components()) {
            auto* animator = dynamic_cast<engine::Animator*>(component);
            if (animator == nullptr) continue;
            animator->Play(animator->CurrentStateName(), 0);
            animator->SetSpeed(0);
        }
    }

    // The camera's screen point of `world`, scaled to the canvas and taken relative to the canvas centre, in
    // canvas units: what an anchored position needs to sit over that point.
    static glm::vec2 WorldToScreenUI(const glm::vec3& world, const engine::Camera& camera,
                                     const engine::Canvas& canvas) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        const glm::vec2 size = canvas.size();
        return {screen.x * (size.x / static_cast<float>(camera.pixelWidth())) - size.x / 2.0f,
                screen.y * (size.y / static_cast<float>(camera.pixelHeight())) - size.y / 2.0f};
    }
};

}  // namespace core
