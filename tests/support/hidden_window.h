#pragma once
// The hidden window and renderer a drawing test draws into, at the size of the phone screen it stands for.
// Without a GL ES context (no driver, no display) there is no window, and `why` tells the test what to skip on.
// With LUDO_SAVE_FRAMES (or LUDO_SCREENSHOT_DIR) naming a folder, SaveFrame keeps the frames there.

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "support/driver_leaks.h"

namespace test_support {

struct HiddenWindow {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    std::string why;

    [[nodiscard]] explicit operator bool() const { return renderer != nullptr; }
};

HiddenWindow OpenHiddenWindow(int width, int height);

// Opens one into the test's own members; false, with the reason in `why`, when there is none.
inline bool OpenHiddenWindow(int width, int height, std::unique_ptr<engine::Window>& window,
                             std::unique_ptr<engine::Renderer>& renderer, std::string& why) {
    HiddenWindow opened = OpenHiddenWindow(width, height);
    why = opened.why;
    window = std::move(opened.window);
    renderer = std::move(opened.renderer);
    return renderer != nullptr;
}

inline HiddenWindow OpenHiddenWindow(int width, int height) {
    engine::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    settings.vsync = false;
    IgnoreGraphicsDriverLeaks();
    auto opened = engine::Window::Open(settings);
    HiddenWindow result;
    if (!opened.window) {
        result.why = opened.error;
        return result;
    }
    result.window = std::move(opened.window);
    result.renderer = std::make_unique<engine::Renderer>(*result.window);
    return result;
}

// The folder frames are saved in, or none.
inline const char* SavedFramesFolder() {
    for (const char* variable : {"LUDO_SAVE_FRAMES", "LUDO_SCREENSHOT_DIR"})
        if (const char* dir = std::getenv(variable)) return dir;
    return nullptr;
}

// Saves the renderer's last frame as `file` in the frames folder, when there is one.
inline void SaveFrame(const engine::Renderer& renderer, const std::string& file) {
    if (const char* dir = SavedFramesFolder()) renderer.SavePng(std::string(dir) + "/" + file);
}

// "`name`_<width>x<height>.png", for a test that draws the same thing on several screens.
inline std::string SizedFrameName(const std::string& name, const engine::Renderer& renderer) {
    return name + "_" + std::to_string(renderer.width()) + "x" + std::to_string(renderer.height()) + ".png";
}

}  // namespace test_support
