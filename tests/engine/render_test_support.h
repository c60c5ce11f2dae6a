#pragma once
// A hidden window with a GL ES context on SDL's offscreen driver, a loop for its scenes, and pixel reading
// helpers. Tests that need drawing skip, with the reason, when no context can be had.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/loop.h"
#include "support/hidden_window.h"

namespace engine::render_test {

struct Rgba {
    int r, g, b, a;
};

class GlTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 240;

    // The window's size; a test may ask for another.
    [[nodiscard]] virtual glm::ivec2 WindowSize() const { return {kWidth, kHeight}; }

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string why;
        if (!test_support::OpenHiddenWindow(WindowSize().x, WindowSize().y, window, renderer, why))
            GTEST_SKIP() << "no GL ES context: " << why;
        loop.input().InjectScreen(renderer->width(), renderer->height(), 0);
        loop.input().BeginFrame();
    }

    void TearDown() override {
        loop.scenes().Clear();
        renderer.reset();
        window.reset();
    }

    // Draws the scenes and reads the frame back.
    void DrawFrame() {
        renderer->Draw(loop.scenes());
        pixels = renderer->ReadPixels();
    }

    // A pixel of the last frame, (x, y) from the top-left.
    [[nodiscard]] Rgba At(int x, int y) const {
        const auto i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(renderer->width()) + static_cast<std::size_t>(x)) *
            4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    // Saves the last frame when LUDO_SAVE_FRAMES (or LUDO_SCREENSHOT_DIR) names a folder, for looking at it.
    void MaybeSave(const std::string& name) const { test_support::SaveFrame(*renderer, name); }

    Loop loop;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::vector<std::uint8_t> pixels;
};

inline bool Near(const Rgba& pixel, const Rgba& want, int tolerance = 3) {
    return std::abs(pixel.r - want.r) <= tolerance && std::abs(pixel.g - want.g) <= tolerance &&
           std::abs(pixel.b - want.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, const Rgba& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

}  // namespace engine::render_test
