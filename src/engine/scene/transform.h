#pragma once
// A node's place in 3D: local position, rotation and scale relative to the parent, and the world values
// derived through the parents. World values are computed on request, never cached, so nothing goes stale.

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Node;

class Transform {
public:
    explicit Transform(Node& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // Relative to the parent (or to the world for a root).
    [[nodiscard]] const glm::vec3& localPosition() const { return _position; }
    void SetLocalPosition(const glm::vec3& position) {
        _position = position;
        ++_positionWrites;
    }
    // Counts every write of the local position, so that a layout can tell a write of the very value it last
    // saw from no write at all.
    [[nodiscard]] std::uint32_t positionWrites() const { return _positionWrites; }
    [[nodiscard]] const glm::quat& localRotation() const { return _rotation; }
    void SetLocalRotation(const glm::quat& rotation) { _rotation = rotation; }
    [[nodiscard]] const glm::vec3& localScale() const { return _scale; }
    void SetLocalScale(const glm::vec3& scale) { _scale = scale; }

    // Euler angles in degrees, applied about Z, then X, then Y (the convention of the game's art and data).
    void SetLocalEulerAngles(const glm::vec3& degrees) { _rotation = FromEulerDegrees(degrees); }
    [[nodiscard]] static glm::quat FromEulerDegrees(const glm::vec3& degrees);

    // Local space → parent space.
    [[nodiscard]] glm::mat4 LocalMatrix() const;
    // Local space → world space.
    [[nodiscard]] glm::mat4 WorldMatrix() const;
    // The parent's world matrix (identity for a root).
    [[nodiscard]] glm::mat4 ParentMatrix() const;

    [[nodiscard]] glm::vec3 WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }
    // Moves the node so that its world position is `position` (the local position is changed).
    void SetWorldPosition(const glm::vec3& position);
    [[nodiscard]] glm::quat WorldRotation() const;
    void SetWorldRotation(const glm::quat& rotation);

    // A point in this node's local space, in world space, and back.
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& local) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // The node's local +Z, +Y and +X axes in world space (unit length).
    [[nodiscard]] glm::vec3 Forward() const;
    [[nodiscard]] glm::vec3 Up() const;
    [[nodiscard]] glm::vec3 Right() const;

private:
    Node* _owner;
    glm::vec3 _position{0.0f};
    std::uint32_t _positionWrites = 0;
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _scale{1.0f};
};

}  // namespace engine
