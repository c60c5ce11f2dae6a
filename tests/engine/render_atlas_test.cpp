/*
 * Checks textures, sprite atlases and materials by the values they hold in memory, so no window is
 * opened. Atlases come in two ways: parsed from index text with the pages handed in, and loaded
 * from a JSON file on disk whose PNG page goes through the texture cache. Bad input is expected to
 * give an empty result, with the log silenced around it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The pixels are plain opaque white because the parsing tests depend on a page's size, which turns
// pixel rects into UVs, and not on its content.
std::shared_ptr<Texture> Page(int width, int height) {
    return Texture::FromPixels(width, height, PixelFormat::Rgba8,
                               std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 255));
}

TEST(Textures, AHalvedCopyAveragesEachTwoByTwoAndDropsAnOddEdge) {
    // 3 × 3 premultiplied pixels: the copy is 1 × 1, the mean of the top-left four.
    const std::vector<std::uint8_t> pixels = {
        0,   0,  0,  0,   100, 40, 20, 200, 9, 9, 9, 9,  //
        200, 80, 40, 255, 60,  20, 0,  100, 9, 9, 9, 9,  //
        9,   9,  9,  9,   9,   9,  9,  9,   9, 9, 9, 9,
    };
    const auto texture = Texture::FromPixels(3, 3, PixelFormat::Rgba8, pixels, {}, AlphaMode::Premultiplied);
    // Each channel is averaged by itself and rounded to nearest: red is (0 + 100 + 200 + 60) / 4 =
    // 90, and alpha is 555 / 4 = 138.75, kept as 139. The 9s of the third column and row would
    // show up in these means if the odd edge were not dropped.
    const auto half = texture->Halved();
    ASSERT_EQ(half->width(), 1);
    ASSERT_EQ(half->height(), 1);
    EXPECT_EQ(half->cpuPixels(), (std::vector<std::uint8_t>{90, 35, 15, 139}));
    // A single pixel stays one.
    const auto one = half->Halved();
    EXPECT_EQ(one->width(), 1);
    EXPECT_EQ(one->cpuPixels(), half->cpuPixels());
}

TEST(SpriteAtlases, AnIndexNamesRectsWithBordersAndPivots) {
    const auto atlas = SpriteAtlas::Parse(R"({"sprites": [
        {"name": "AR", "rect": [0, 0, 64, 32]},
        {"name": "frame", "page": 1, "rect": [10, 20, 30, 40], "border": [4, 5, 6, 7], "pivot": [0, 1]},
        {"name": "AR", "rect": [64, 0, 64, 32]}
    ]})",
                                          {Page(256, 128), Page(100, 100)});
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"AR", "frame", "AR"}));
    const Sprite* ar = atlas->Find("AR");
    ASSERT_TRUE(ar);
    EXPECT_EQ(ar->rect.x, 0) << "the first of a repeated name wins";
    // An entry without a page uses the first one, 256 × 128 here, so 64 / 256 and 32 / 128 both
    // give 0.25.
    EXPECT_EQ(ar->uv, (UvRect{0, 0, 0.25f, 0.25f}));
    EXPECT_EQ(ar->pivot, glm::vec2(0.5f, 0.5f));
    const Sprite* frame = atlas->Find("frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->texture->width(), 100);
    EXPECT_EQ(frame->border, (SpriteBorder{4, 5, 6, 7}));
    EXPECT_EQ(frame->pivot, glm::vec2(0, 1));
    EXPECT_EQ(frame->size(), glm::vec2(30, 40));
    // Scale comes first, then offset, as fractions of the 100 × 100 page: 30 and 40 become 0.3 and
    // 0.4, and the corner (10, 20) becomes (0.1, 0.2).
    const glm::vec4 st = frame->MainTexScaleOffset();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(st[i], (glm::vec4(0.3f, 0.4f, 0.1f, 0.2f)[i]), 1e-6f);
    EXPECT_EQ(atlas->Find("missing"), nullptr);
}

TEST(SpriteAtlases, AMalformedIndexGivesNoAtlas) {
    Log::SilenceSink();
    // In order: text that is not JSON, a sprite with no rect, a rect of three numbers, and page 3
    // when a single page is given.
    for (const char* index :
         {R"(not json)", R"({"sprites": [{"name": "a"}]})", R"({"sprites": [{"name": "a", "rect": [0, 0, 1]}]})",
          R"({"sprites": [{"name": "a", "page": 3, "rect": [0, 0, 1, 1]}]})"})
        EXPECT_FALSE(SpriteAtlas::Parse(index, {Page(4, 4)})) << index;
    Log::RestoreSink();
}

TEST(SpriteAtlases, LoadsAnIndexAndItsPngPageFromDisk) {
    const auto folder = std::filesystem::temp_directory_path() / "ludo_render_atlas_test";
    std::filesystem::create_directories(folder);
    // A 2×1 page: an opaque red texel and a half-transparent white one.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 255, 255, 255, 128};
    ASSERT_TRUE(SavePng(folder / "flags.png", 2, 1, rgba));
    std::ofstream(folder / "flags.json")
        << R"({"page": "flags.png", "sprites": [{"name": "AR", "rect": [1, 0, 1, 1]}]})";
    // An entry left under the same path would hide the file just written, so the cache is emptied
    // before loading.
    TextureCache::Clear();
    const auto atlas = SpriteAtlas::Load(folder / "flags.json");
    ASSERT_TRUE(atlas);
    const Sprite* ar = atlas->Find("AR");
    ASSERT_TRUE(ar);
    ASSERT_EQ(ar->texture->width(), 2);
    // Colour is kept premultiplied: white at half alpha is stored as half grey.
    const auto& texels = ar->texture->cpuPixels();
    // Only the colour is scaled: 255 × 128 / 255 = 128, while alpha stays 128 and the opaque red
    // texel is unchanged.
    EXPECT_EQ(std::vector<int>(texels.begin(), texels.end()), (std::vector<int>{255, 0, 0, 255, 128, 128, 128, 128}));
    EXPECT_EQ(TextureCache::Get(folder / "flags.png"), ar->texture) << "pages come from the cache";
    Log::SilenceSink();
    EXPECT_FALSE(SpriteAtlas::Load(folder / "absent.json"));
    Log::RestoreSink();
    std::filesystem::remove_all(folder);
}

TEST(Materials, PropertiesKeepTheirKindAndClonesAreIndependent) {
    auto material = Material::Create(BuiltinShader::Lit);
    material->SetColor(Color::FromRgba32(0xC1FAB7FF));
    material->SetFloat("_Hue", 30);
    material->SetMainTextureOffset({0.25f, 0.5f});
    EXPECT_EQ(material->color(), Color::FromRgba32(0xC1FAB7FF));
    EXPECT_EQ(material->GetFloat("_Hue"), 30);
    // Asking for a property as the wrong kind gives the caller's fallback, here -1, and does not
    // reinterpret the stored colour.
    EXPECT_EQ(material->GetFloat("_Color", -1), -1) << "a colour is not a float";
    // Setting the offset must leave the scale at its default of 1, although both describe the same
    // texture.
    EXPECT_EQ(material->mainTextureScale(), glm::vec2(1, 1));
    EXPECT_EQ(material->mainTextureOffset(), glm::vec2(0.25f, 0.5f));
    auto copy = material->Clone();
    copy->SetFloat("_Hue", 90);
    EXPECT_EQ(material->GetFloat("_Hue"), 30);
    EXPECT_EQ(copy->shader(), material->shader());
}

}  // namespace
}  // namespace engine
