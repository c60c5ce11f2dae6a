/*
 * Checks when a label lays out its text again and in which units it reports the result. The layout
 * is made on request: the tests change a property, call layout() or a getter, and look at the
 * outcome or at layoutCount(). Glyphs are laid out in screen pixels, while font sizes and the box
 * are given in canvas units, so the canvas scale links the two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/label.h"
#include "text_test_fonts.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using text_test::TestFonts;
using ui_test::UiScreen;

Label& MakeLabel(UiScreen& screen, glm::vec2 size, std::string text) {
    Label& label = screen.Box("label", {0, 0}, size).node().AddComponent<Label>();
    label.SetFonts(&TestFonts::Get().stack);
    label.SetText(std::move(text));
    return label;
}

TEST(UiLabel, LaysOutAgainOnlyWhenTextStyleBoxOrScaleChange) {
    UiScreen screen;
    Label& label = MakeLabel(screen, {400, 100}, "Trainees");
    (void)label.layout();
    // Taken after a first layout() call, so the work of the initial layout is not counted.
    const auto count = label.layoutCount();
    label.SetColor(Color::FromRgba32(0x1F2447FF));
    // Setting the text it already has must not count as a change.
    label.SetText("Trainees");
    label.rectTransform().SetLocalScale(0.95f);  // a pressed button
    (void)label.layout();
    EXPECT_EQ(label.layoutCount(), count);

    // The changes build on each other in this order, and each one sets a value that differs from
    // the current one. Repeating a value would leave the count where it was.
    struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"text", [&] { label.SetText("Champions"); }},
        {"size", [&] { label.SetFontSize(40); }},
        {"alignment", [&] { label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle); }},
        {"box",
         [&] {
             label.rectTransform().SetSizeDelta({300, 100});
         }},
        {"screen", [&] { screen.SetScreen(540, 960); }},
        {"order", [&] { label.SetVisualOrder(true); }},
    };
    for (const auto& [what, change] : changes) {
        const auto before = label.layoutCount();
        change();
        (void)label.layout();
        // Exactly one more: the change must neither be missed nor cause the work to be done twice.
        EXPECT_EQ(label.layoutCount(), before + 1) << what;
    }
}

TEST(UiLabel, LaysOutAtScreenPixelsAndReportsCanvasUnits) {
    UiScreen screen(540, 960);  // half the reference: half a pixel per canvas unit
    Label& label = MakeLabel(screen, {600, 100}, "PLAY");
    label.SetFontSize(60);
    EXPECT_FLOAT_EQ(label.layoutScale(), 0.5f);
    // 60 canvas units at half a pixel each are laid out at 30 pixels; usedFontSize() divides by
    // the scale again and returns 60.
    EXPECT_FLOAT_EQ(label.layout().usedSize, 30);
    EXPECT_FLOAT_EQ(label.usedFontSize(), 60);
    const glm::vec2 size = label.PreferredSize();
    EXPECT_GT(size.x, 60);
    EXPECT_LT(size.x, 300);
}

TEST(UiLabel, BestFitShrinksALongTextIntoItsBox) {
    UiScreen screen;
    Label& label = MakeLabel(screen, {300, 60}, "Fireball: sends the first pieces back to jail");
    label.SetFontSize(48);
    label.SetBestFit(BestFit{12, 48});
    EXPECT_LT(label.usedFontSize(), 48);
    EXPECT_GE(label.usedFontSize(), 12);
    EXPECT_TRUE(label.layout().fits);
}

TEST(UiLabel, VisualOrderTextIsDrawnAsGiven) {
    UiScreen screen;
    // Three Arabic letters in logical order; shaped right to left unless the label is told they are visual.
    Label& label = MakeLabel(screen, {800, 100}, "\xD8\xA8\xD8\xAA\xD8\xAB");
    // Asks for the layout on each call, so it sees the effect of SetVisualOrder.
    const auto offsetsLeftToRight = [&] {
        std::vector<std::uint32_t> offsets;
        for (const PositionedGlyph& glyph : label.layout().glyphs) offsets.push_back(glyph.sourceOffset);
        return offsets;
    };
    // Each letter takes two bytes, so they start at 0, 2 and 4. Read right to left, the last
    // letter is leftmost and its offset comes first.
    EXPECT_EQ(offsetsLeftToRight(), (std::vector<std::uint32_t>{4, 2, 0}));
    label.SetVisualOrder(true);
    EXPECT_EQ(offsetsLeftToRight(), (std::vector<std::uint32_t>{0, 2, 4}));
}

}  // namespace
}  // namespace engine
