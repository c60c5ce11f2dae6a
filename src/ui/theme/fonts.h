#pragma once
// The game's type: Quicksand Bold first, Noto Sans behind it for the scripts Quicksand lacks, Noto Sans Arabic
// for Arabic, and FontAwesome for pictograms. The files are resource names under the resources folder.

#include <array>
#include <optional>
#include <string_view>

#include "engine/platform/resources.h"
#include "engine/text/font_face.h"

namespace ui {

struct FontFiles {
    std::string_view regular;
    std::string_view bold;
};

struct Fonts {
    // In fallback order: a character is drawn with the first font that has it.
    static constexpr std::array<FontFiles, 3> TextStack = {{
        {"fonts/Quicksand-Bold.ttf", "fonts/Quicksand-Bold.ttf"},  // Quicksand is set bold throughout
        {"fonts/NotoSans-Regular.ttf", "fonts/NotoSans-Bold.ttf"},
        {"fonts/NotoSansArabic-Regular.ttf", "fonts/NotoSansArabic-Bold.ttf"},
    }};
    static constexpr std::string_view IconFont = "fonts/FontAwesome.ttf";
};

// Opens the text stack's files in `library`. None, with the missing or broken file logged, when any is absent.
std::optional<engine::FontStack> LoadTextFonts(engine::FontLibrary& library, const engine::Resources& resources);
// The icon font alone as a stack.
std::optional<engine::FontStack> LoadIconFonts(engine::FontLibrary& library, const engine::Resources& resources);

}  // namespace ui
