// The city picture behind the board, drawn by the real renderer: its colour adjustment (what the scene's
// flashes and hue sweeps play on) against the same adjustment worked out step by step on the CPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "../engine/render_test_support.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "gameplay/layout/backdrop.h"

namespace {

using engine::render_test::Rgba;

// The adjustment as its parts read: the hue turns about the grey axis, then brightness adds, contrast scales
// about mid-grey and saturation blends from the grey of the same luma.
glm::vec3 Adjusted(glm::vec3 rgb, float hue, float brightness, float contrast, float saturation) {
    const float a = glm::radians(hue);
    const glm::vec3 k(0.57735f);
    rgb = rgb * std::cos(a) + glm::cross(k, rgb) * std::sin(a) + k * glm::dot(k, rgb) * (1 - std::cos(a));
    rgb += brightness;
    rgb = (rgb - 0.5f) * contrast + 0.5f;
    const float luma = glm::dot(rgb, glm::vec3(0.299f, 0.587f, 0.114f));
    return glm::clamp(glm::mix(glm::vec3(luma), rgb, saturation), 0.0f, 1.0f);
}

class BackdropDrawing : public engine::render_test::GlTest {};

TEST_F(BackdropDrawing, TheColourAdjustmentMatchesItsStepByStepForm) {
    engine::Node& cameraNode = loop.scenes().ActiveScene().CreateRoot("Camera");
    cameraNode.AddComponent<engine::Camera>();
    const std::uint8_t orange[4] = {230, 140, 40, 255};
    std::vector<std::uint8_t> texels;
    for (int i = 0; i < 16; ++i) texels.insert(texels.end(), orange, orange + 4);
    auto picture = engine::Texture::FromPixels(4, 4, engine::PixelFormat::Rgba8, texels);
    engine::MeshRenderer& backdrop = gameplay::layout::BuildBackdrop(cameraNode, picture);
    const glm::vec3 colour = glm::vec3(230, 140, 40) / 255.0f;

    struct {
        float hue, brightness, contrast, saturation;
    } cases[] = {{0, 0, 1, 1}, {120, 0, 1, 1}, {0, 0.2f, 1.5f, 1.3f}, {250, -0.1f, 0.8f, 0}, {40, 0.1f, 1.2f, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("hue " + std::to_string(c.hue) + " brightness " + std::to_string(c.brightness) + " contrast " +
                     std::to_string(c.contrast) + " saturation " + std::to_string(c.saturation));
        backdrop.material->SetFloat("_Hue", c.hue);
        backdrop.material->SetFloat("_Brightness", c.brightness);
        backdrop.material->SetFloat("_Contrast", c.contrast);
        backdrop.material->SetFloat("_Saturation", c.saturation);
        loop.Step();
        DrawFrame();
        const glm::vec3 expected = Adjusted(colour, c.hue, c.brightness, c.contrast, c.saturation) * 255.0f;
        const Rgba drawn = At(kWidth / 2, kHeight / 2);
        EXPECT_NEAR(drawn.r, expected.r, 3) << drawn;
        EXPECT_NEAR(drawn.g, expected.g, 3) << drawn;
        EXPECT_NEAR(drawn.b, expected.b, 3) << drawn;
    }
}

// A picture that shows at a quarter of its size is drawn from a copy halved twice, which still shows the
// picture the right way up; a picture given later is followed, and one that shows near its size is drawn as it is.
TEST_F(BackdropDrawing, APictureShownSmallIsDrawnFromAHalvedCopy) {
    engine::Node& cameraNode = loop.scenes().ActiveScene().CreateRoot("Camera");
    cameraNode.AddComponent<engine::Camera>();
    auto stripes = [](int width, int height, std::array<std::uint8_t, 4> top, std::array<std::uint8_t, 4> bottom) {
        std::vector<std::uint8_t> texels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texels.insert(texels.end(), (y < height / 2 ? top : bottom).begin(),
                              (y < height / 2 ? top : bottom).end());
        return engine::Texture::FromPixels(width, height, engine::PixelFormat::Rgba8, texels);
    };
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
    auto large = stripes(kWidth * 4, kHeight * 4, {255, 0, 0, 255}, {0, 0, 255, 255});
    engine::MeshRenderer& backdrop = gameplay::layout::BuildBackdrop(cameraNode, large);
    loop.Step();
    DrawFrame();
    ASSERT_TRUE(backdrop.material->mainTexture());
    EXPECT_EQ(backdrop.material->mainTexture()->height(), kHeight);
    EXPECT_TRUE(engine::render_test::Near(At(kWidth / 2, 10), red)) << At(kWidth / 2, 10);
    EXPECT_TRUE(engine::render_test::Near(At(kWidth / 2, kHeight - 10), blue)) << At(kWidth / 2, kHeight - 10);

    auto small = stripes(kWidth, kHeight, {0, 255, 0, 255}, {0, 255, 0, 255});
    backdrop.material->SetMainTexture(small);
    loop.Step();
    DrawFrame();
    EXPECT_EQ(backdrop.material->mainTexture(), small);
    EXPECT_TRUE(engine::render_test::Near(At(kWidth / 2, kHeight / 2), green)) << At(kWidth / 2, kHeight / 2);
}

}  // namespace
