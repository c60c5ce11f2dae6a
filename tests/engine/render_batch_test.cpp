/*
 * Draws through the sprite batch into a hidden window and checks single pixels of the frame read
 * back. Most tests hand a drawing function to the fixture, which registers it as a screen pass,
 * draws one frame over black and removes it again, after which the pixels can be sampled.
 * Coordinates are in pixels from the top-left, both for drawing and for sampling. Covered are quad
 * edges, clipping, draw call grouping, sliced and filled sprites, recolouring materials and
 * glyphs.
 */
#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/sprite_batch.h"
#include "engine/text/glyph_atlas.h"
#include "render_test_support.h"
#include "text_test_fonts.h"

namespace engine::render_test {
namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};

// Adds one helper to the GL fixture. The pixels of the last frame stay readable after it returns,
// so a test draws first and then samples.
class SpriteBatchDrawing : public GlTest {
protected:
    // Draws `draw` as the only screen pass over a black frame.
    template <typename Draw>
    void DrawOnly(Draw draw) {
        // The pass holds `draw` by reference, which is sound because it is removed before this
        // function returns. Removing it also keeps one drawing out of the next when a test calls
        // this twice.
        const int id = renderer->AddScreenPass(0, [&](SpriteBatch& batch, const ScreenInfo&) { draw(batch); });
        DrawFrame();
        renderer->RemoveScreenPass(id);
    }
};

TEST_F(SpriteBatchDrawing, AClearedFrameReadsBackTheClearColour) {
    renderer->clearColor = Color::FromBytes(32, 96, 160);
    DrawFrame();
    // The points are three corners and the centre, which would show a clear that misses part of
    // the frame.
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {kWidth / 2, kHeight / 2}, {0, kHeight - 1}})
        EXPECT_TRUE(Near(At(x, y), {32, 96, 160, 255})) << x << "," << y << " " << At(x, y);
}

TEST_F(SpriteBatchDrawing, AQuadFillsItsRectAndNothingElse) {
    // The rect covers x 40 to 89 and y 60 to 89, so 39 and 90 across, and 59 and 90 down, are the
    // first pixels outside it.
    DrawOnly([](SpriteBatch& batch) { batch.DrawRect({40, 60, 50, 30}, {1, 0, 0, 1}); });
    // Inside, well off the edges, and outside.
    EXPECT_TRUE(Near(At(41, 61), kRed)) << At(41, 61);
    EXPECT_TRUE(Near(At(88, 88), kRed)) << At(88, 88);
    EXPECT_TRUE(Near(At(39, 70), kBlack)) << At(39, 70);
    EXPECT_TRUE(Near(At(90, 70), kBlack)) << At(90, 70);
    EXPECT_TRUE(Near(At(60, 59), kBlack)) << At(60, 59);
    EXPECT_TRUE(Near(At(60, 90), kBlack)) << At(60, 90);
}

TEST_F(SpriteBatchDrawing, AnEdgeBetweenPixelsIsBlendedNotJagged) {
    // A texture scaled down 8× and drawn from x = 40.5: trilinear filtering and sub-pixel placement must give
    // an edge pixel between the two colours rather than a hard step.
    std::vector<std::uint8_t> white(64 * 64 * 4, 255);
    auto texture = Texture::FromPixels(64, 64, PixelFormat::Rgba8, white);
    DrawOnly([&](SpriteBatch& batch) { batch.DrawQuad(texture.get(), Rect{40.5f, 40, 8, 8}, {}, {1, 0, 0, 1}); });
    // Pixel 40 spans 40 to 41 and the quad starts at 40.5, so about half of it is covered. The
    // accepted range of red is wide, so the test does not depend on the exact filtering of the
    // driver.
    const Rgba edge = At(40, 44);
    EXPECT_GT(edge.r, 60) << edge;
    EXPECT_LT(edge.r, 200) << edge;
    EXPECT_TRUE(Near(At(44, 44), kRed)) << At(44, 44);
}

TEST_F(SpriteBatchDrawing, AClipRectCutsAQuad) {
    DrawOnly([](SpriteBatch& batch) {
        batch.PushClip({0, 0, 60, 400});
        batch.PushClip({20, 0, 400, 400});  // intersects with the first: x 20..60
        batch.DrawRect({10, 10, 80, 20}, {1, 0, 0, 1});
        batch.PopClip();
        batch.PopClip();
        batch.DrawRect({10, 50, 80, 20}, {0, 1, 0, 1});  // unclipped again
    });
    // The red rect spans x 10 to 90, but 15 lies outside the second clip and 70 outside the first,
    // so both clips must be in force at once. The green samples at 15 and 85 show that both pops
    // took effect.
    EXPECT_TRUE(Near(At(15, 20), kBlack)) << At(15, 20);
    EXPECT_TRUE(Near(At(40, 20), kRed)) << At(40, 20);
    EXPECT_TRUE(Near(At(70, 20), kBlack)) << At(70, 20);
    EXPECT_TRUE(Near(At(15, 60), {0, 255, 0, 255})) << At(15, 60);
    EXPECT_TRUE(Near(At(85, 60), {0, 255, 0, 255})) << At(85, 60);
}

TEST_F(SpriteBatchDrawing, SameTextureQuadsShareADrawCall) {
    int calls = 0;
    DrawOnly([&](SpriteBatch& batch) {
        // These fifty quads share texture, material and clip, so they go out together as the first
        // call. The clip pushed after them forces a second one.
        for (int i = 0; i < 50; ++i) batch.DrawRect({static_cast<float>(i), 0, 1, 1}, Color::White());
        batch.PushClip({0, 0, 10, 10});
        batch.DrawRect({0, 0, 5, 5}, Color::White());
        batch.PopClip();
        // Ending the batch here submits the quads still waiting, so the clipped one is in the
        // count when it is read.
        batch.End();
        calls = batch.drawCalls();
    });
    EXPECT_EQ(calls, 2);
}

TEST_F(SpriteBatchDrawing, FilledAndSlicedSpritesCoverTheirParts) {
    // A 3×3-texel sprite: red border of one texel around a green middle, as a 9-slice with 1-texel borders.
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const bool middle = x == 1 && y == 1;
            texels.insert(texels.end(), {std::uint8_t(middle ? 0 : 255), std::uint8_t(middle ? 255 : 0), 0, 255});
        }
    // Nearest filtering keeps the one-texel border pure red when it is enlarged; blending with the
    // green middle would spoil the colour checks.
    auto texture = Texture::FromPixels(3, 3, PixelFormat::Rgba8, texels, {TextureFilter::Nearest});
    const Sprite sliced = Sprite::FromRegion(texture, "frame", {0, 0, 3, 3}, {1, 1, 1, 1});
    auto white = Texture::FromPixels(1, 1, PixelFormat::Rgba8, std::vector<std::uint8_t>(4, 255));
    const Sprite bar = Sprite::FromTexture(white, "bar");
    DrawOnly([&](SpriteBatch& batch) {
        // The last argument multiplies the border: 1 texel × 10 gives 10 px. The left border is
        // then x 10 to 20, the middle 20 to 60 and the right border 60 to 70, which the samples at
        // 14, 40 and 66 hit.
        batch.DrawSliced(sliced, {10, 10, 60, 60}, Color::White(), 10);  // borders become 10 px
        // A quarter of 100 px fills x 10 to 35, so 30 is white and 40 is still black.
        batch.DrawFilled(bar, {10, 100, 100, 10}, FillMethod::Horizontal, FillOrigin::LeftOrBottom, 0.25f);
        // The origin is the bottom although y grows downwards, so half of the 100 px fills y 170
        // to 220 and leaves 120 to 170 empty.
        batch.DrawFilled(bar, {10, 120, 10, 100}, FillMethod::Vertical, FillOrigin::LeftOrBottom, 0.5f);
    });
    EXPECT_TRUE(Near(At(14, 40), kRed)) << At(14, 40);              // left border, stretched down
    EXPECT_TRUE(Near(At(40, 40), {0, 255, 0, 255})) << At(40, 40);  // middle
    EXPECT_TRUE(Near(At(66, 40), kRed)) << At(66, 40);
    EXPECT_TRUE(Near(At(30, 105), {255, 255, 255, 255})) << At(30, 105);  // within the first quarter
    EXPECT_TRUE(Near(At(40, 105), kBlack)) << At(40, 105);
    EXPECT_TRUE(Near(At(15, 200), {255, 255, 255, 255})) << At(15, 200);  // the bottom half
    EXPECT_TRUE(Near(At(15, 140), kBlack)) << At(15, 140);
}

TEST_F(SpriteBatchDrawing, TheBackgroundMaterialsRecolour) {
    auto grey = Material::Create(BuiltinShader::SpriteGrayscale);
    auto hsbc = Material::Create(BuiltinShader::SpriteHsbc);
    auto untouched = Material::Create(BuiltinShader::SpriteHsbc);  // defaults leave colours alone
    auto turned = Material::Create(BuiltinShader::SpriteHsbc);
    turned->SetFloat("_Hue", 120);
    auto flat = Material::Create(BuiltinShader::SpriteHsbc);
    flat->SetFloat("_Saturation", 0);
    flat->SetFloat("_Brightness", 0.1f);
    DrawOnly([&](SpriteBatch& batch) {
        const std::pair<std::shared_ptr<Material>, float> rows[] = {
            {grey, 0}, {untouched, 20}, {turned, 40}, {flat, 60}};
        // Each row is 20 px high and drawn with the same red, so the samples at y 10, 30, 50 and
        // 70 sit mid-row and differ by material alone.
        for (const auto& [material, y] : rows) {
            batch.SetMaterial(material);
            batch.DrawRect({0, y, 20, 20}, {1, 0, 0, 1});
        }
    });
    const Rgba g = At(10, 10);
    EXPECT_TRUE(g.r == g.g && g.g == g.b && g.r > 60 && g.r < 90) << g;  // luma of red ≈ 76
    EXPECT_TRUE(Near(At(10, 30), kRed)) << At(10, 30);
    const Rgba t = At(10, 50);
    EXPECT_TRUE(t.g > 200 && t.r < 30 && t.b < 30) << t;  // red turned a third of the way round: green
    const Rgba f = At(10, 70);
    // With no saturation the three channels must agree, and the added brightness must make the row
    // lighter than the plain grey one.
    EXPECT_TRUE(std::abs(f.r - f.g) <= 2 && std::abs(f.g - f.b) <= 2 && f.r > g.r) << f;
}

TEST_F(SpriteBatchDrawing, GlyphQuadsDrawTintedTextAndNewGlyphsReachTheGpu) {
    auto& fonts = text_test::TestFonts::Get();
    GlyphAtlas atlas(fonts.library, 256);
    // Counts the cyan pixels across the middle of the first glyph of `text`.
    auto coveredAcrossFirstGlyph = [&](const char* text) {
        const TextLayout layout = Layout(text_test::GameStyle(40), text, {10, 20, 140, 60});
        std::vector<GlyphQuad> quads;
        for (const auto& glyph : layout.glyphs)
            if (auto quad = atlas.Quad(glyph)) quads.push_back(*quad);
        // No quads gives -1, which fails the checks for at least 3 pixels and avoids reading the
        // first element of an empty list.
        if (quads.empty()) return -1;
        DrawOnly([&](SpriteBatch& batch) { batch.DrawGlyphs(atlas, quads, {0, 1, 1, 1}); });
        const GlyphQuad& first = quads[0];
        int covered = 0;
        for (int x = static_cast<int>(first.x0); x < static_cast<int>(first.x1); ++x) {
            const Rgba p = At(x, static_cast<int>((first.y0 + first.y1) / 2));
            // The tint is cyan on black, so a pixel counts only when it is nearly fully covered;
            // the soft edges of the glyph fall below 200.
            if (p.g > 200 && p.b > 200 && p.r < 20) ++covered;
        }
        return covered;
    };
    EXPECT_GE(coveredAcrossFirstGlyph("HHH"), 3);
    EXPECT_TRUE(Near(At(5, 5), kBlack));
    // Glyphs added after the page went to the GPU arrive through its dirty rectangle.
    EXPECT_GE(coveredAcrossFirstGlyph("MWM"), 3);
    // The atlas is local and dies at the end of this test, while the renderer lives until
    // TearDown, so the batch has to let go of it here.
    renderer->batch().ForgetGlyphAtlas(atlas);
}

}  // namespace
}  // namespace engine::render_test
