#pragma once
// Hit testing: the topmost raycast target under a screen point, in reverse draw order over the canvases
// (later canvases, later siblings and children before their parents). Inactive nodes, disabled graphics and
// graphics that are not raycast targets are passed over; a rect mask hides what it clips.

#include <span>

#include <glm/glm.hpp>

namespace engine {

class Canvas;
class Graphic;
class Node;

struct UiHit {
    Graphic* graphic = nullptr;
    Node* node = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

// Over `canvases` in draw order.
[[nodiscard]] UiHit RaycastUi(std::span<Canvas* const> canvases, glm::vec2 screen);
// Over the current loop's canvases.
[[nodiscard]] UiHit RaycastUi(glm::vec2 screen);

}  // namespace engine
