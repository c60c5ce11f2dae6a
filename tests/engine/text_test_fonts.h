#pragma once
// The game's font stack from the system font folders, opened once for all text tests.

#include <gtest/gtest.h>

#include <string>

#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"

namespace engine::text_test {

struct TestFonts {
    FontLibrary library;
    FontId quicksand, notoSans, notoSansBold, arabic, arabicBold;
    FontStack stack{library};

    TestFonts()
        : quicksand(Open("quicksand/Quicksand-Bold.ttf")),
          notoSans(Open("noto/NotoSans-Regular.ttf")),
          notoSansBold(Open("noto/NotoSans-Bold.ttf")),
          arabic(Open("noto/NotoSansArabic-Regular.ttf")),
          arabicBold(Open("noto/NotoSansArabic-Bold.ttf")) {
        stack.Add(quicksand).Add(notoSans, notoSansBold).Add(arabic, arabicBold);
    }

    FontId Open(const std::string& name) {
        const auto id = library.Load("/usr/share/fonts/truetype/" + name);
        if (!id) throw std::runtime_error("missing font " + name);
        return *id;
    }

    static TestFonts& Get() {
        static TestFonts fonts;
        return fonts;
    }
};

inline TextStyle GameStyle(float size = 24) {
    TextStyle style;
    style.fonts = &TestFonts::Get().stack;
    style.size = size;
    return style;
}

constexpr TextRect kWideBox{0, 0, 10000, 10000};

// The glyphs drawn for the character at a byte offset of the source.
inline std::vector<PositionedGlyph> GlyphsAt(const TextLayout& layout, std::uint32_t offset) {
    std::vector<PositionedGlyph> found;
    for (const PositionedGlyph& glyph : layout.glyphs)
        if (glyph.sourceOffset == offset) found.push_back(glyph);
    return found;
}

}  // namespace engine::text_test
