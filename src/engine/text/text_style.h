#pragma once
// The look of a block of text: fonts, size, colour, alignment, wrapping and fitting. Sizes and coordinates are
// in pixels, with y growing downward from the top of the box.

#include <cstdint>
#include <optional>

namespace engine {

class FontStack;

struct TextColor {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    friend bool operator==(const TextColor&, const TextColor&) = default;
};

struct TextRect {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What happens to lines that do not fit the box's height.
enum class TextOverflow {
    Visible,   // drawn anyway, beyond the box
    Truncate,  // every line that does not fit whole is dropped
};

// Logical text goes through bidi reordering and shaping. Visual text is drawn left to right exactly as given,
// for callers that have already put right-to-left text in display order.
enum class TextOrder { Logical, Visual };

// The paragraph direction for logical text; Auto takes it from the first strong letter.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

// Shrink to fit: the largest whole size between the two at which the text fits the box.
struct BestFit {
    int minSize = 8;
    int maxSize = 72;
};

struct TextStyle {
    const FontStack* fonts = nullptr;
    float size = 24;
    TextColor color;
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1;  // times the primary font's line height
    TextOverflow overflow = TextOverflow::Visible;
    std::optional<BestFit> bestFit;
    bool richText = true;
    TextOrder order = TextOrder::Logical;
    TextDirection direction = TextDirection::Auto;
};

}  // namespace engine
