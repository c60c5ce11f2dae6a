/*
 * Derives view and projection from the node's world pose, the lens fields and the viewport, and
 * maps points between world and screen. Nothing is cached: each call works from the current
 * values, so a resize or a moved node needs no refresh. ScreenPointToRay inverts the same matrices
 * that WorldToScreenPoint applies, which keeps picking and projection in agreement.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace engine {

glm::ivec2 Camera::screenSize() const {
    // Both sides must be positive; {800, 0} counts as no override.
    if (_screenOverride.x > 0 && _screenOverride.y > 0) return _screenOverride;
    const Input& input = Input::Current();
    return {input.ScreenWidth(), input.ScreenHeight()};
}

Rect Camera::pixelRect() const {
    const glm::vec2 screen(screenSize());
    // On an 800×600 screen, viewport {0.5, 0, 0.5, 1} gives x 400, width 400, height 600.
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A viewport without height, as with a window of no size, gets a square aspect instead of a
    // division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = node().transform();
    // Rotation and position only: the camera's scale must not squash the view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.WorldPosition()) * glm::mat4_cast(t.WorldRotation());
    // The world is seen with Z into the screen; GL's camera space looks down −Z, so flip Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const {
    // GL's clip space: depth −1..1.
    return glm::perspectiveRH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const Rect r = pixelRect();
    // Pixels to −1..1 within the camera's own rectangle: with x 400 and width 400, pixel 600
    // becomes 0.
    const glm::vec2 ndc{(screen.x - r.x) / r.width * 2 - 1, (screen.y - r.y) / r.height * 2 - 1};
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    // The inverse projection leaves w different from 1; without this divide the points would not
    // be world positions.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const Rect r = pixelRect();
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {r.x + (ndc.x + 1) * 0.5f * r.width, r.y + (ndc.y + 1) * 0.5f * r.height, -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(glm::vec2(screen));
    // The ray leaves the near plane; walk it to the plane at view depth z.
    const glm::vec3 forward = node().transform().Forward();
    // Depth is measured along forward, so slanted rays must go further: for z 10, near depth 0.3
    // and a cosine of 0.97, the walk is 9.7 / 0.97 = 10.
    const float along = glm::dot(ray.direction, forward);
    const float nearDepth = glm::dot(ray.origin - node().transform().WorldPosition(), forward);
    return ray.GetPoint(along > 1e-6f ? (screen.z - nearDepth) / along : 0.0f);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // Looking straight along `up`: any right will do.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    return glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
}

}  // namespace engine
