#pragma once
// Test-only: a loop with a screen canvas and an event system, helpers to build boxes and to touch the screen,
// and a handler that writes down the pointer events it gets.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/loop.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui_test {

// Records "name.Event" lines into a shared list.
class Probe : public Component, public PointerHandler {
public:
    Probe(std::vector<std::string>& log, std::string name) : _log(&log), _name(std::move(name)) {}
    void OnPointerEnter(const PointerEventData&) override { Write("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("Exit"); }
    void OnPointerDown(const PointerEventData&) override { Write("Down"); }
    void OnPointerUp(const PointerEventData&) override { Write("Up"); }
    void OnPointerClick(const PointerEventData&) override { Write("Click"); }

private:
    void Write(const char* event) { _log->push_back(_name + "." + event); }
    std::vector<std::string>* _log;
    std::string _name;
};

struct UiScreen {
    Loop loop;
    Node& root;
    Canvas& canvas;
    CanvasScaler& scaler;
    EventSystem& events;

    // A screen of `width × height` pixels with a canvas at the reference resolution (1080 × 1920).
    explicit UiScreen(int width = 1080, int height = 1920)
        : root(loop.scenes().ActiveScene().CreateRoot("canvas")),
          canvas(root.AddComponent<Canvas>()),
          scaler(root.AddComponent<CanvasScaler>()),
          events(loop.scenes().ActiveScene().CreateRoot("events").AddComponent<EventSystem>()) {
        SetScreen(width, height);
    }

    void SetScreen(int width, int height) {
        loop.input().InjectScreen(width, height, 0);
        loop.Step();
    }

    // A box centred at `centre` (canvas units from the canvas centre) under `parent` (default: the canvas).
    RectTransform& Box(std::string name, glm::vec2 centre, glm::vec2 size, Node* parent = nullptr) {
        RectTransform& box = AddRectChild(parent ? *parent : root, std::move(name));
        box.SetSizeDelta(size);
        box.SetAnchoredPosition(centre);
        return box;
    }
    // A box with an image (a raycast target) and a probe.
    Node& Target(std::vector<std::string>& log, std::string name, glm::vec2 centre, glm::vec2 size,
                 Node* parent = nullptr) {
        Node& node = Box(name, centre, size, parent).node();
        node.AddComponent<Image>();
        node.AddComponent<Probe>(log, std::move(name));
        return node;
    }

    // Screen pixels of a canvas point given from the canvas centre.
    [[nodiscard]] glm::vec2 Screen(glm::vec2 canvasPoint) const {
        return canvas.pixelSize() * 0.5f + canvasPoint * canvas.scaleFactor();
    }
    void Down(glm::vec2 at, int finger = 0) {
        loop.input().InjectTouchDown(finger, Screen(at));
        loop.Step();
    }
    void MoveTo(glm::vec2 at, int finger = 0) {
        loop.input().InjectTouchMove(finger, Screen(at));
        loop.Step();
    }
    void Up(glm::vec2 at, int finger = 0) {
        loop.input().InjectTouchUp(finger, Screen(at));
        loop.Step();
    }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) loop.Step();
    }
};

inline std::vector<std::string> Take(std::vector<std::string>& log) { return std::exchange(log, {}); }

}  // namespace engine::ui_test
