/*
 * Checks the path from laid-out glyphs to pixels: the atlas rasterises a glyph on first request,
 * packs it into a page, and answers later requests from its cache. The tests look at placement,
 * cache identity, dirty regions, the raster size cap and the packer by itself. The last one draws
 * a whole paragraph into a picture and looks at where the ink fell.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/shelf_packer.h"
#include "text_debug_image.h"
#include "text_test_fonts.h"

namespace engine {
namespace {

using text_test::GameStyle;
using text_test::kWideBox;
using text_test::TestFonts;

// Edges are half-open, so neighbours that only touch do not overlap: x 0 with width 16 beside x 16
// is fine. Pages are not compared here; the caller does that first.
bool Overlap(const AtlasGlyph& a, const AtlasGlyph& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Adds up the coverage inside the glyph's rectangle, on a square page stored row by row. Zero
// means that nothing was drawn there.
int Ink(const AtlasPage& page, const AtlasGlyph& glyph) {
    int sum = 0;
    for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
        for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
            sum += page.pixels[static_cast<std::size_t>(y * page.size + x)];
    return sum;
}

TEST(TextAtlas, PacksGlyphsOfManySizesWithoutOverlapAcrossPages) {
    // A small page, so that the six sizes from 10 to 40 spill over several pages.
    GlyphAtlas atlas(TestFonts::Get().library, 128);
    const std::string latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const TextLayout arabic = Layout(GameStyle(), "\u0645\u0631\u062D\u0628\u0627\u0628\u0643", kWideBox);
    std::vector<AtlasGlyph> placed;
    for (int size = 10; size <= 40; size += 6) {
        for (const PositionedGlyph& glyph : Layout(GameStyle(static_cast<float>(size)), latin, kWideBox).glyphs)
            placed.push_back(atlas.Glyph(glyph.font, glyph.glyph, glyph.pixelSize, false));
        // The Arabic is laid out once and lends only its fonts and glyph ids; size and boldness
        // come from this call. Neither text may repeat a glyph, because the cache would return the
        // same place twice and that would count as an overlap.
        for (const PositionedGlyph& glyph : arabic.glyphs)
            placed.push_back(atlas.Glyph(glyph.font, glyph.glyph, static_cast<float>(size), true));
    }
    EXPECT_GT(atlas.Pages().size(), 3u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& a = placed[i];
        // Must stop the test on failure, since the page number is used as an index below.
        ASSERT_GE(a.page, 0) << i;
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.width, 128);
        EXPECT_LE(a.y + a.height, 128);
        EXPECT_GT(Ink(atlas.Pages()[static_cast<std::size_t>(a.page)], a), 0) << i;
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            if (placed[j].page == a.page) {
                EXPECT_FALSE(Overlap(a, placed[j])) << i << " and " << j;
            }
    }
}

TEST(TextAtlas, AGlyphIsRasterisedOnceAndThenServedFromTheCache) {
    GlyphAtlas atlas(TestFonts::Get().library);
    const FontId font = TestFonts::Get().quicksand;
    const std::uint32_t a = TestFonts::Get().library.Face(font).GlyphIndex(U'a');
    const AtlasGlyph& first = atlas.Glyph(font, a, 24, false);
    const std::uint64_t version = atlas.Pages()[0].version;
    // Taking the dirty area also clears it, which is why the second take further down is empty.
    const AtlasRect dirty = atlas.TakeDirty(0);
    EXPECT_FALSE(dirty.Empty());
    EXPECT_LE(dirty.x0, first.x);
    EXPECT_GE(dirty.x1, first.x + first.width);

    // Comparing addresses shows a cache hit, not just an equal result. The reference is held
    // across later requests, so cached entries must not move when others are added.
    EXPECT_EQ(&atlas.Glyph(font, a, 24.3f, false), &first);  // the same whole raster size
    EXPECT_EQ(atlas.Pages()[0].version, version);
    EXPECT_TRUE(atlas.TakeDirty(0).Empty());
    EXPECT_EQ(atlas.CachedCount(), 1u);

    // Boldness is part of the cache key: the same glyph and size get a second entry, and the new
    // pixels raise the page version.
    const AtlasGlyph& bold = atlas.Glyph(font, a, 24, true);
    EXPECT_GT(bold.width, first.width);
    EXPECT_GT(atlas.Pages()[0].version, version);
    EXPECT_EQ(atlas.CachedCount(), 2u);
}

TEST(TextAtlas, SpacesTakeNoRoomAndHugeGlyphsAreScaledUp) {
    GlyphAtlas atlas(TestFonts::Get().library);
    const TextLayout layout = Layout(GameStyle(512), "a b", kWideBox);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // Glyph 1 is the space. It has no pixels, so there is no quad, and drawing code has to skip
    // it.
    EXPECT_FALSE(atlas.Quad(layout.glyphs[1]));
    const AtlasGlyph& a = atlas.Glyph(layout.glyphs[0].font, layout.glyphs[0].glyph, 512, false);
    EXPECT_EQ(a.rasterSize, GlyphAtlas::kMaxRasterSize);
    const std::optional<GlyphQuad> quad = atlas.Quad(layout.glyphs[0]);
    ASSERT_TRUE(quad);
    // The factor 2 is the requested 512 over the capped raster size, so it has to change if the
    // cap does.
    EXPECT_NEAR(quad->x1 - quad->x0, 2.0f * static_cast<float>(a.width), 0.01f);
}

TEST(TextAtlas, ShelfPackerRefusesWhatNoLongerFits) {
    ShelfPacker packer(64, 64);
    int placed = 0;
    while (packer.Insert(16, 16)) ++placed;
    // 64 / 16 gives four squares to a shelf and four shelves, 16 in all, with no padding added by
    // the packer. After that even a single pixel is refused.
    EXPECT_EQ(placed, 16);
    EXPECT_FALSE(packer.Insert(1, 1));
    EXPECT_FALSE(ShelfPacker(64, 64).Insert(65, 1));
}

// An Arabic and Latin paragraph drawn through the atlas: the ink stays inside the box it was given, and every
// line carries ink. With LUDO_TEXT_PNG set, the picture is saved there.
TEST(TextAtlas, AWrappedMixedParagraphDrawsInsideItsBox) {
    TextStyle style = GameStyle(28);
    style.horizontal = HorizontalAlign::Right;
    const std::string text =
        "\u0645\u0631\u062D\u0628\u0627 \u0628\u0643 \u0641\u064A <color=#FFD700>Ludo</color> night "
        "\u0644\u0639\u0628\u0629 \u0627\u0644\u0644\u0648\u062F\u0648 \u0645\u0639 "
        "\u0627\u0644\u0623\u0635\u062F\u0642\u0627\u0621 "
        "\u0663\u0664 <b>bold</b> and plain";
    // The box ends at x 280 and y 420, leaving a margin of 20 on every side. Ink that strays a
    // little lands in the picture, where it can be caught.
    const TextRect box{20, 20, 260, 400};
    const TextLayout layout = Layout(style, text, box);
    GlyphAtlas atlas(TestFonts::Get().library);
    text_test::Picture picture(300, 440, 40);
    picture.FillRect(box, {60, 60, 70, 255});
    // The line backgrounds change only the colours and not the ink, so the checks below see glyphs
    // alone.
    for (const TextLine& line : layout.lines)
        picture.FillRect({line.left, line.top, line.width, line.height}, {80, 80, 100, 255});
    text_test::Draw(picture, layout, atlas);

    ASSERT_GE(layout.lines.size(), 3u);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.ink[static_cast<std::size_t>(y * picture.width + x)] > 0) {
                // Two pixels of slack at the sides, as glyph shapes may reach slightly past their
                // advance.
                EXPECT_GE(x, box.x - 2);
                EXPECT_LT(x, box.x + box.width + 2);
                EXPECT_GE(y, box.y);
            }
    for (const TextLine& line : layout.lines) {
        int ink = 0;
        // Samples one pixel row, four above the baseline, where it crosses the bodies of the
        // letters.
        for (int x = 0; x < picture.width; ++x)
            ink += picture.ink[static_cast<std::size_t>(static_cast<int>(line.baseline - 4) * picture.width + x)];
        EXPECT_GT(ink, 0) << "line at " << line.top;
    }
    if (const char* folder = std::getenv("LUDO_TEXT_PNG")) {
        const std::string path = (std::filesystem::path(folder) / "text_paragraph.png").string();
        // Three bytes per pixel and no row padding, so the stride is width * 3. The writer returns
        // 0 on failure.
        EXPECT_NE(stbi_write_png(path.c_str(), picture.width, picture.height, 3, picture.rgb.data(), picture.width * 3),
                  0);
    }
}

}  // namespace
}  // namespace engine
