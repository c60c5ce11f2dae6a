/*
 * Finds, by projecting the board's box again and again, the camera position from which it fills an
 * area of the screen. Fit takes the rotation from the pitch, corrects distance and shift together
 * in each round, and moves the camera once at the end. Update repeats this when the camera's
 * screen size is no longer the one last fitted.
 */
#include "gameplay/layout/board_camera_fit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/node.h"
#include "ui/theme/screen_shape.h"

namespace gameplay::layout {

namespace {

constexpr int FIT_ROUNDS = 40;

}  // namespace

bool BoardCameraFit::IsLandscape() const {
    const auto* camera = node().GetComponent<engine::Camera>();
    return camera && ui::IsLandscapeAspect(camera->aspect());
}

void BoardCameraFit::Update(float /*dt*/) {
    const auto* camera = node().GetComponent<engine::Camera>();
    // Only the screen size is compared, so a new pitch, box or area takes effect at the next call
    // of Fit.
    if (camera && camera->screenSize() != _fittedFor) Fit();
}

void BoardCameraFit::Fit() {
    auto* camera = node().GetComponent<engine::Camera>();
    if (!camera) return;
    _fittedFor = camera->screenSize();
    const engine::Rect area = IsLandscape() ? landscapeArea : portraitArea;
    const float down = glm::radians(pitch);
    const glm::vec3 forward{0, -std::sin(down), std::cos(down)};
    engine::Transform& place = node().transform();
    // Set before Right and Up are read below, since the shift runs along the turned axes.
    place.SetLocalRotation(engine::LookRotation(forward, {0, 1, 0}));
    const glm::vec3 right = place.Right(), up = place.Up();
    const glm::vec3 middle = (boundsMin + boundsMax) * 0.5f;
    const std::array<glm::vec3, 8> corners = {
        glm::vec3{boundsMin.x, boundsMin.y, boundsMin.z}, {boundsMax.x, boundsMin.y, boundsMin.z},
        {boundsMin.x, boundsMax.y, boundsMin.z},          {boundsMax.x, boundsMax.y, boundsMin.z},
        {boundsMin.x, boundsMin.y, boundsMax.z},          {boundsMax.x, boundsMin.y, boundsMax.z},
        {boundsMin.x, boundsMax.y, boundsMax.z},          {boundsMax.x, boundsMax.y, boundsMax.z}};

    const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    // The floor keeps a screen of no width from causing a division by zero below.
    const float aspect = std::max(camera->aspect(), 1e-3f);
    float distance = glm::length(boundsMax - boundsMin) / (2 * tanHalf);
    glm::vec2 shift{0, 0};  // of the camera, along its right and up
    for (int round = 0; round < FIT_ROUNDS; ++round) {
        const glm::vec3 eye = middle - forward * distance + right * shift.x + up * shift.y;
        // The corners in normalised screen coordinates (0..1, origin bottom left).
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (const glm::vec3& corner : corners) {
            const glm::vec3 d = corner - eye;
            // A corner level with or behind the eye would divide by zero or flip its sign; the
            // floor makes it look huge instead, which drives the camera back.
            const float depth = std::max(glm::dot(d, forward), 1e-3f);
            const glm::vec2 p{glm::dot(d, right) / (depth * tanHalf * aspect), glm::dot(d, up) / (depth * tanHalf)};
            lo = glm::min(lo, p * 0.5f + 0.5f);
            hi = glm::max(hi, p * 0.5f + 0.5f);
        }
        // The tighter direction decides: spans of 0.6 in a width of 0.5 and 0.4 in a height of 0.8
        // give 1.2, too big by a fifth.
        const float grow = std::max((hi.x - lo.x) / area.width, (hi.y - lo.y) / area.height);
        const glm::vec2 off = (lo + hi) * 0.5f - glm::vec2(area.x + area.width / 2, area.y + area.height / 2);
        // The view's size at the board's middle: moving the camera by it moves the board a whole screen.
        const glm::vec2 view{2 * distance * tanHalf * aspect, 2 * distance * tanHalf};
        shift += off * view;
        // Goes only part of the way, as perspective makes the size not quite proportional to the
        // distance: 1.5 lengthens it by 1.4. The factor can't fall below 0.2, so the distance
        // stays positive.
        distance *= 1 + (grow - 1) * 0.8f;
    }
    place.SetLocalPosition(middle - forward * distance + right * shift.x + up * shift.y);
}

}  // namespace gameplay::layout
