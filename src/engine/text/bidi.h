#pragma once
// The bidirectional algorithm over one paragraph: embedding levels for the whole paragraph, then the display
// order of each line once the paragraph has been wrapped in logical order.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

class BidiParagraph {
public:
    // Visual order keeps every level at 0, so the text is drawn left to right as given.
    BidiParagraph(std::u32string_view chars, TextOrder order, TextDirection direction);

    bool RightToLeft() const { return _rightToLeft; }
    bool IsRtl(std::size_t index) const { return (_levels[index] & 1) != 0; }
    std::int8_t Level(std::size_t index) const { return _levels[index]; }

    // Logical indices of the characters in [begin, end) in display order, left to right.
    std::vector<std::uint32_t> VisualOrder(std::size_t begin, std::size_t end) const;

private:
    std::vector<std::uint32_t> _types;
    std::vector<std::int8_t> _levels;
    bool _rightToLeft = false;
    bool _visual;
};

}  // namespace engine
