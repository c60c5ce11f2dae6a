#pragma once
// Rich-text tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>, <size=N> and their closing tags.
// Whatever is not a well-formed tag, or closes a tag that is not open, stays in the text as written.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/text/utf8_decode.h"

namespace engine {

struct SpanStyle {
    TextColor color;
    float size = 24;
    bool bold = false;
    friend bool operator==(const SpanStyle&, const SpanStyle&) = default;
};

// The text to lay out, one entry per code point. Control characters other than line breaks are gone, tabs are
// spaces, and U+FEFF (left beside lam-alef ligatures by some shapers) is dropped.
struct StyledText {
    std::u32string chars;
    std::vector<std::uint32_t> offsets;  // byte offset in the source
    std::vector<std::uint32_t> styleOf;  // index into styles
    std::vector<SpanStyle> styles;
};

StyledText ParseRichText(std::string_view source, const SpanStyle& base, bool parseTags);

bool IsLineBreak(char32_t c);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one of a few colour names.
std::optional<TextColor> ParseTextColor(std::u32string_view value);

}  // namespace engine
