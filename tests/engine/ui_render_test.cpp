/*
 * Renders small canvases through the offscreen driver and reads pixels back to check how sliced
 * and filled images, masks, materials and labels come out. The fixture's SetUp makes the canvas
 * and a dark backdrop; a test hangs its nodes under root, calls DrawFrame and then samples the
 * frame with At. Nodes are placed in canvas units from the centre with y up, while At counts
 * pixels from the top left with y down, at half a pixel per unit: (x, y) lands at (270 + x / 2,
 * 480 - y / 2), so (0, -500) is pixel (270, 730).
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "render_test_support.h"
#include "text_test_fonts.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using render_test::GlTest;
using render_test::Near;
using render_test::Rgba;
using text_test::TestFonts;

// The bytes run red, green, blue, alpha, as kInkPixel below shows for the same colour.
constexpr Color kInk = Color::FromRgba32(0x1F2447FF);
constexpr Color kPaper = Color::FromRgba32(0xFFF8EAFF);
constexpr Color kGold = Color::FromRgba32(0xFFC531FF);
constexpr Color kGo = Color::FromRgba32(0x2FBF5BFF);
constexpr Rgba kInkPixel{0x1F, 0x24, 0x47, 255};

// A phone-shaped frame (half the reference resolution) on the offscreen driver, with a canvas to build on.
class UiDrawing : public GlTest {
protected:
    // Half of 1080 × 1920 on both axes, so the canvas scale is 0.5 whatever the scaler's match;
    // the pixel numbers in the tests rest on this.
    [[nodiscard]] glm::ivec2 WindowSize() const override { return {540, 960}; }

    void SetUp() override {
        GlTest::SetUp();
        // A skip in the base SetUp only leaves that function, so without this return the lines
        // below would still run.
        if (IsSkipped()) return;
        loop.Step();
        root = &loop.scenes().ActiveScene().CreateRoot("canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        // First child of the canvas, so it lies beneath what a test adds later, and stretched so
        // that it covers the whole frame.
        RectTransform& backdrop = AddRectChild(*root, "backdrop");
        backdrop.Stretch();
        backdrop.node().AddComponent<Image>().SetColor(kInk);
    }

    // Counts on a new child having its anchors and pivot at the centre: the size delta is then the
    // size itself, and the anchored position is the offset from the parent's centre.
    RectTransform& Box(Node& parent, std::string name, glm::vec2 centre, glm::vec2 size) {
        RectTransform& box = AddRectChild(parent, std::move(name));
        box.SetSizeDelta(size);
        box.SetAnchoredPosition(centre);
        return box;
    }
    Label& Text(Node& parent, std::string name, glm::vec2 centre, glm::vec2 size, std::string text, float fontSize,
                const Color& color) {
        Label& label = Box(parent, std::move(name), centre, size).node().AddComponent<Label>();
        label.SetFonts(&TestFonts::Get().stack);
        label.SetText(std::move(text));
        label.SetFontSize(fontSize);
        label.SetColor(color);
        // The ink test needs both alignments, as it expects the middle of the drawn letters near
        // the middle of the box.
        label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
        return label;
    }

    Node* root = nullptr;
};

// 32 × 32: an 8-pixel red frame round a green middle, sliced at the frame.
Sprite FramedSprite() {
    std::vector<std::uint8_t> rgba(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Pixels 0 to 7 and 24 to 31 on either axis are frame, which leaves a 16 × 16 middle.
            const bool frame = x < 8 || x >= 24 || y < 8 || y >= 24;
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * 32 + x) * 4)];
            p[0] = frame ? 255 : 0, p[1] = frame ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    auto texture = Texture::FromPixels(32, 32, PixelFormat::Rgba8, rgba);
    // The four borders equal the painted frame's 8 pixels; narrower ones would let red into the
    // stretched part.
    return Sprite::FromRegion(texture, "framed", {0, 0, 32, 32}, {8, 8, 8, 8});
}

// A white rounded square, anti-aliased, sliced outside its corners: the kit's card and button face.
Sprite RoundedSprite() {
    constexpr int kSize = 64;
    constexpr float kRadius = 28;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // (cx, cy) is the nearest point of the inner square from 28 to 36; its distance from
            // the pixel's centre, held against the radius, gives the coverage. Pixel (0, 32) is
            // 27.5 away and opaque, (8, 8) is about 27.58 away and gets 0.92, and (0, 0) is about
            // 38.9 away and clear.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, kRadius, kSize - kRadius);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, kRadius, kSize - kRadius);
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float alpha = std::clamp(kRadius - d + 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    auto texture = Texture::FromPixels(kSize, kSize, PixelFormat::Rgba8, rgba);
    // Borders of 30 hold the whole curve of radius 28 in the corner slices, leaving a plain
    // 4-pixel strip between them to stretch.
    return Sprite::FromRegion(texture, "rounded", {0, 0, kSize, kSize}, {30, 30, 30, 30});
}

TEST_F(UiDrawing, ASlicedImageKeepsItsFrameAndALabelInksItsBox) {
    // 400 × 200 units = 200 × 100 pixels round the frame's centre (270, 480); the frame is 16 units = 8 pixels.
    Image& framed = Box(*root, "framed", {0, 0}, {400, 200}).node().AddComponent<Image>();
    framed.SetSprite(FramedSprite());
    framed.SetType(ImageType::Sliced);
    framed.SetBorderScale(2);
    // 600 × 160 units centred 500 units below the middle: pixels 120..420 × 690..770.
    Text(*root, "play", {0, -500}, {600, 160}, "PLAY", 96, kGold);
    DrawFrame();
    MaybeSave("ui_sliced_and_label.png");

    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};
    EXPECT_TRUE(Near(At(270, 480), green)) << At(270, 480);
    // The image's left edge is at pixel 170 and its frame ends at 178. Plain stretching would make
    // the frame 8 / 32 of 200 pixels, so 50 wide, and leave pixel 190 red.
    EXPECT_TRUE(Near(At(173, 480), red, 8)) << "inside the left frame " << At(173, 480);
    EXPECT_TRUE(Near(At(190, 480), green, 8)) << "a stretched frame would still be red here " << At(190, 480);
    EXPECT_TRUE(Near(At(270, 433), red, 8)) << "inside the top frame " << At(270, 433);
    EXPECT_TRUE(Near(At(165, 480), kInkPixel)) << "outside " << At(165, 480);

    // The label's gold ink lies inside its box and is centred in it.
    int count = 0, left = 540, right = 0, top = 960, bottom = 0;
    // Searches the whole frame, not just the box, so that ink spilling out is caught. The extents
    // start inside out (left at 540, right at 0) for the first match to set them.
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            if (const Rgba p = At(x, y); Near(p, {0xFF, 0xC5, 0x31, 255}, 40)) {
                ++count;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
    // Has to stop the test here: with no match at all, the four bounds below would hold for the
    // starting values.
    ASSERT_GT(count, 500);
    EXPECT_GE(left, 120);
    EXPECT_LE(right, 420);
    EXPECT_GE(top, 690);
    EXPECT_LE(bottom, 770);
    EXPECT_NEAR((left + right) / 2.0, 270, 6);
    EXPECT_NEAR((top + bottom) / 2.0, 730, 8);
}

TEST_F(UiDrawing, MasksClipFilledImagesShowTheirShareAndMaterialsTakeOver) {
    RectTransform& hole = Box(*root, "window", {0, 400}, {400, 200});  // pixels 170..370 × 230..330
    hole.node().AddComponent<RectMask>();
    // Unclipped it would cover pixels 20 to 520; 150 and 400 are inside that span but outside the
    // mask's 170 to 370.
    Box(hole.node(), "wide", {0, 0}, {1000, 100}).node().AddComponent<Image>().SetColor(kGo);
    Image& bar = Box(*root, "bar", {0, -400}, {800, 40}).node().AddComponent<Image>();  // pixels 70..470 at y 680
    bar.SetType(ImageType::Filled);
    // A quarter of the bar's 400 pixels is 100, so gold runs from 70 to 170: pixel 160 is filled
    // and 180 is not.
    bar.SetFillAmount(0.25f);
    bar.SetColor(kGold);
    Image& gauge = Box(*root, "gauge", {400, 0}, {40, 400}).node().AddComponent<Image>();  // 460..480 × 380..580
    gauge.SetType(ImageType::Filled);
    gauge.SetFillMethod(FillMethod::Vertical);
    // A quarter of 200 pixels is 50, filled upwards from the bottom edge: gold from 530 to 580.
    gauge.SetFillAmount(0.25f);
    gauge.SetColor(kGold);
    Image& picture = Box(*root, "picture", {-400, 0}, {80, 80}).node().AddComponent<Image>();  // 50..90 × 460..500
    picture.SetColor({1, 0, 0, 1});
    picture.SetMaterial(Material::Create(BuiltinShader::SpriteGrayscale));
    DrawFrame();
    MaybeSave("ui_mask_and_fill.png");

    const Rgba go{0x2F, 0xBF, 0x5B, 255}, gold{0xFF, 0xC5, 0x31, 255};
    EXPECT_TRUE(Near(At(200, 280), go)) << At(200, 280);
    EXPECT_TRUE(Near(At(150, 280), kInkPixel)) << "clipped " << At(150, 280);
    EXPECT_TRUE(Near(At(400, 280), kInkPixel)) << "clipped " << At(400, 280);
    EXPECT_TRUE(Near(At(100, 680), gold)) << At(100, 680);
    EXPECT_TRUE(Near(At(160, 680), gold)) << At(160, 680);
    EXPECT_TRUE(Near(At(180, 680), kInkPixel)) << "past a quarter " << At(180, 680);
    EXPECT_TRUE(Near(At(470, 570), gold)) << "filled from the bottom " << At(470, 570);
    EXPECT_TRUE(Near(At(470, 400), kInkPixel)) << At(470, 400);
    const Rgba grey = At(70, 480);
    // The exact grey is left open: equal channels rule out the image's own red and the bluish
    // backdrop, and r > 30 rules out black.
    EXPECT_TRUE(grey.r > 30 && Near(grey, {grey.r, grey.r, grey.r, 255}, 2)) << "black and white " << grey;
}

// A small screen of the kit's parts, to look at: a card with a title and a rounded button with a lip, a wrapped
// Arabic label, and a masked list scrolled part way.
TEST_F(UiDrawing, ATestScreenOfTheKit) {
    const Sprite rounded = RoundedSprite();
    const auto face = [&](Node& parent, std::string name, glm::vec2 centre, glm::vec2 size,
                          const Color& color) -> Image& {
        Image& image = Box(parent, std::move(name), centre, size).node().AddComponent<Image>();
        image.SetSprite(rounded);
        image.SetType(ImageType::Sliced);
        // The sprite's 30-pixel borders become 45 units, so a side needs more than 90 units to
        // keep a middle that stretches.
        image.SetBorderScale(1.5f);
        image.SetColor(color);
        return image;
    };
    Node& card = face(*root, "card", {0, 330}, {900, 1000}, kPaper).node();
    Text(card, "title", {0, 400}, {800, 120}, "Trainees", 84, kInk);
    // Added before the button, thus drawn beneath it, and 12 units lower at the same size: a
    // darker strip 12 units high shows under the button.
    face(card, "lip", {0, -352}, {620, 170}, Color::FromRgba32(0x1E8F43FF));
    Node& button = face(card, "button", {0, -340}, {620, 170}, kGo).node();
    Text(button, "label", {0, 4}, {600, 160}, "PLAY", 80, Color::White());
    Label& arabic = Text(card, "arabic", {0, 20}, {760, 360},
                         "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD9\x83 \xD9\x81\xD9\x8A "
                         "\xD8\xA7\xD9\x84\xD9\x84\xD8\xB9\xD8\xA8\xD8\xA9\xD8\x8C \xD8\xA7\xD8\xAE\xD8\xAA\xD8\xB1 "
                         "\xD8\xB7\xD8\xA7\xD9\x88\xD9\x84\xD8\xA9 \xD9\x88\xD8\xA7\xD8\xA8\xD8\xAF\xD8\xA3 "
                         "\xD8\xA7\xD9\x84\xD9\x84\xD8\xB9\xD8\xA8 \xD9\x85\xD8\xB9 \xD8\xA3\xD8\xB5\xD8\xAF\xD9\x82"
                         "\xD8\xA7\xD8\xA6\xD9\x83",
                         60, kInk);
    arabic.SetWrap(true);

    Image& viewport = face(*root, "viewport", {0, -600}, {900, 520}, Color::FromRgba32(0x2A3060FF));
    viewport.node().AddComponent<RectMask>();
    auto& scroll = viewport.node().AddComponent<ScrollView>();
    RectTransform& content = AddRectChild(viewport.node(), "content");
    // Pinned to the viewport's top edge and as wide as the viewport; only the height is a size of
    // its own, ten rows of 120.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 10 * 120});
    scroll.SetContent(&content);
    for (int i = 0; i < 10; ++i) {
        RectTransform& row = AddRectChild(content.node(), "row" + std::to_string(i));
        row.SetAnchors({0, 1}, {1, 1});
        row.SetPivot({0.5f, 1});
        // Relative to the stretched anchors: 40 less than the content's width, so 20 in from
        // either side.
        row.SetSizeDelta({-40, 104});
        // Rows are 120 apart and 104 high, starting 8 down, so 16 units separate neighbours: row 0
        // covers 8 to 112, row 1 covers 128 to 232.
        row.SetAnchoredPosition({0, -8 - 120.0f * static_cast<float>(i)});
        Image& back = row.node().AddComponent<Image>();
        back.SetSprite(rounded);
        back.SetType(ImageType::Sliced);
        back.SetColor(i % 2 ? Color::FromRgba32(0x5B67D8FF) : Color::FromRgba32(0x4A55C0FF));
        Label& label =
            Text(row.node(), "name", {0, 0}, {780, 100}, "Player " + std::to_string(i + 1), 52, Color::White());
        label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    }
    // 1 is the top, so 0.75 scrolls a quarter of the way: 0.25 × (1200 - 520) = 170 units. Row 0
    // is out of sight and the mask cuts through row 1.
    scroll.SetNormalizedPosition(0.75f);

    DrawFrame();
    MaybeSave("ui_test_screen.png");
    // This pixel is 350 units above the card's centre, within the lowest 10 units of the title's
    // box, so it reads as paper only while the letters stay clear of it.
    EXPECT_TRUE(Near(At(270, 140), {0xFF, 0xF8, 0xEA, 255})) << "the card's paper " << At(270, 140);
    EXPECT_TRUE(Near(At(20, 860), kInkPixel)) << "outside the list " << At(20, 860);
    EXPECT_TRUE(arabic.layout().fits);
    EXPECT_GT(arabic.layout().lines.size(), 1u) << "the Arabic text wraps";
}

}  // namespace
}  // namespace engine
