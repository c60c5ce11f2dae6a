/*
 * Casts rays against box colliders and keeps the table of layer names. Raycast visits the
 * colliders of the kept scene and then the active one, filters them by state and layer, and keeps
 * the smallest distance that Intersect returns. The Layers methods share one table of 32 names, in
 * which an empty string marks a free id.
 */
#include "engine/render/physics.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // Into local space, where the box is axis-aligned; distances are measured back in world space.
    const glm::mat4 toLocal = glm::inverse(node().transform().WorldMatrix());
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1));
    // w = 0 leaves out the translation. The result isn't normalised, since on a scaled node that
    // would change what t measures.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0));
    const glm::vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    // Starting at 0 rejects a box behind the origin, whose tMax ends up negative.
    float tMin = 0, tMax = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of faces: dividing would blow up, and only an origin between them
        // can hit.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / direction[axis];
        float t1 = (hi[axis] - origin[axis]) / direction[axis];
        // A ray running toward negative meets hi first: from 2 along -1 to a box of -0.5..0.5, t0
        // is 2.5 and t1 is 1.5 until swapped.
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return std::nullopt;
    }
    // The map to local space is affine, so t measures the same point in both spaces: world units.
    return tMin;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return Raycast(SceneManager::Current(), ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(SceneManager& scenes, const Ray& ray, float maxDistance,
                                           std::uint32_t layerMask) {
    std::optional<RaycastHit> best;
    for (Scene* scene : {&scenes.KeptScene(), &scenes.ActiveScene()}) {
        for (Node* root : scene->Roots()) {
            for (BoxCollider* collider : root->GetComponentsInChildren<BoxCollider>()) {
                if (!collider->isActiveAndEnabled() || !(layerMask & Layers::Mask(collider->node().layer()))) continue;
                const auto t = collider->Intersect(ray);
                // On equal distances the first found stays, so the kept scene wins a tie.
                if (!t || *t > maxDistance || (best && *t >= best->distance)) continue;
                best = RaycastHit{&collider->node(), collider, ray.GetPoint(*t), *t};
            }
        }
    }
    return best;
}

namespace {
std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> initial;
        initial[0] = "Default";
        return initial;
    }();
    return names;
}
}  // namespace

int Layers::Define(std::string_view name) {
    if (const int known = NameToLayer(name); known >= 0) return known;
    auto& names = LayerNames();
    for (int i = 1; i < 32; ++i) {
        if (names[static_cast<std::size_t>(i)].empty()) {
            names[static_cast<std::size_t>(i)] = std::string(name);
            return i;
        }
    }
    return -1;
}

int Layers::NameToLayer(std::string_view name) {
    const auto& names = LayerNames();
    // Empty slots are skipped, so an empty name never matches a free id.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return LayerNames()[static_cast<std::size_t>(layer)];
}

}  // namespace engine
