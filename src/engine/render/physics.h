#pragma once
// Ray casts against box colliders: enough for picking a die or a piece under a finger. Layers are small node
// ids (Node::layer) with names; a mask has bit (1 << layer) set for each layer it takes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Node;
class SceneManager;

// An oriented box in its node's local space (moves, turns and scales with the node).
class BoxCollider : public Component {
public:
    BoxCollider() = default;
    explicit BoxCollider(glm::vec3 extent, glm::vec3 middle = glm::vec3(0.0f)) : center(middle), size(extent) {}

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    // Distance along `ray` to the box's surface (0 when the origin is inside), or none.
    [[nodiscard]] std::optional<float> Intersect(const Ray& ray) const;
};

struct RaycastHit {
    Node* node = nullptr;
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    float distance = 0;
};

class Physics {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;

    // The nearest enabled collider, on an active node whose layer is in `layerMask`, that the ray meets
    // within `maxDistance`. Searches the active scene and the kept roots of `scenes` (the current loop's by
    // default).
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e30f,
                                             std::uint32_t layerMask = kAllLayers);
    static std::optional<RaycastHit> Raycast(SceneManager& scenes, const Ray& ray, float maxDistance,
                                             std::uint32_t layerMask);
};

// Named layers. 0 is "Default"; other names get the next free id (up to 31) the first time they are asked.
class Layers {
public:
    static constexpr int kDefault = 0;
    // The id of `name`, defining it if new; -1 when all 32 are taken.
    static int Define(std::string_view name);
    // The id of `name`, or -1 when it was never defined.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    [[nodiscard]] static std::string LayerToName(int layer);
    [[nodiscard]] static std::uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
};

}  // namespace engine
