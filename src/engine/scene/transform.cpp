/*
 * Composes world placement up the parent chain and solves world-space writes back into local
 * values. WorldMatrix and ParentMatrix call each other, one level per ancestor, until a node
 * without a parent ends the recursion with identity. Rotation takes its own path and multiplies
 * quaternions only, so scale never enters WorldRotation or the axes built on it.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/node.h"

namespace engine {

glm::quat Transform::FromEulerDegrees(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // With (90, 0, 90), +X turns to +Y about Z, then to +Z about X; the reverse product would
    // leave it at +Y.
    return y * x * z;  // Z first, then X, then Y
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), _position);
    m *= glm::mat4_cast(_rotation);
    return glm::scale(m, _scale);
}

glm::mat4 Transform::ParentMatrix() const {
    const Node* parent = _owner->parent();
    return parent ? parent->transform().WorldMatrix() : glm::mat4(1.0f);
}

glm::mat4 Transform::WorldMatrix() const { return ParentMatrix() * LocalMatrix(); }

void Transform::SetWorldPosition(const glm::vec3& position) {
    _position = glm::vec3(glm::inverse(ParentMatrix()) * glm::vec4(position, 1.0f));
}

glm::quat Transform::WorldRotation() const {
    glm::quat rotation = _rotation;
    for (const Node* node = _owner->parent(); node; node = node->parent())
        rotation = node->transform().localRotation() * rotation;
    return rotation;
}

void Transform::SetWorldRotation(const glm::quat& rotation) {
    const Node* parent = _owner->parent();
    // World rotation is parent * local, so the parent's inverse has to multiply from the left.
    _rotation = parent ? glm::inverse(parent->transform().WorldRotation()) * rotation : rotation;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

// Needs a non-zero scale on every axis up the chain, or the matrix has no inverse.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::Forward() const { return WorldRotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Up() const { return WorldRotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Right() const { return WorldRotation() * glm::vec3(1, 0, 0); }

}  // namespace engine
