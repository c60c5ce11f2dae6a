#pragma once
// A perspective camera on a node: it looks along the node's forward (+Z) with the node's up, X to the right
// of the screen. Screen points are pixels with the origin at the bottom-left, as touches are; the screen is
// the size Input reports. The maths needs no renderer, so picks and world-to-screen work headless.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/ray.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClear {
    SolidColor,  // colour and depth
    DepthOnly,   // draws over what is there
    Nothing,
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    // Where on the screen it draws, normalised, origin bottom-left.
    Rect viewport{0, 0, 1, 1};
    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor = Color::FromRgba32(0x314D79FF);
    // Cameras draw in increasing depth.
    float depth = 0;
    // Node layers drawn: bit (1 << layer).
    std::uint32_t cullingMask = ~0u;
    // Draws after the screen-space interface instead of before it (a 3D view inside a dialog).
    bool drawOverScreen = false;
    // Keeps the clear and the meshes marked `stillLayer` as a picture with its depth, drawn in one go while
    // none of them, the view and the lights change; a software rasterizer is spared most of a frame. Works
    // for a camera that clears the whole frame with its colour; ignored otherwise.
    bool keepStillLayer = false;

    // The screen size used by the maths below (Input's, unless overridden for a render target).
    [[nodiscard]] glm::ivec2 screenSize() const;
    // The viewport in screen pixels (origin bottom-left).
    [[nodiscard]] Rect pixelRect() const;
    [[nodiscard]] int pixelWidth() const;
    [[nodiscard]] int pixelHeight() const;
    [[nodiscard]] float aspect() const;

    // World → camera space. Camera space is right-handed with the camera looking down −Z.
    [[nodiscard]] glm::mat4 ViewMatrix() const;
    [[nodiscard]] glm::mat4 ProjectionMatrix() const;

    // The ray from the near plane through `screen` (pixels, origin bottom-left).
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screen) const;
    // Pixels (origin bottom-left); z is the distance in front of the camera, along its forward, in world
    // units (negative behind it).
    [[nodiscard]] glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The inverse: a screen point at distance z in front of the camera.
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    // Overrides the screen size (tests, render targets); {0, 0} goes back to Input's.
    void SetScreenSizeOverride(glm::ivec2 size) { _screenOverride = size; }
    [[nodiscard]] glm::ivec2 screenSizeOverride() const { return _screenOverride; }

private:
    glm::ivec2 _screenOverride{0, 0};
};

// The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as it can be: aims cameras
// and lights.
[[nodiscard]] glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

}  // namespace engine
