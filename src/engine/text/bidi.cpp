/*
 * Runs FriBidi over a whole paragraph once, then works out the display order of each wrapped line
 * from the stored types and levels. The constructor does the paragraph pass and VisualOrder only
 * reads its result. An empty _types means there is nothing to reorder, whether the text was
 * visual, empty or could not be resolved.
 */
#include "engine/text/bidi.h"

#include <fribidi.h>

#include <numeric>

namespace engine {

BidiParagraph::BidiParagraph(std::u32string_view chars, TextOrder order, TextDirection direction)
    : _levels(chars.size(), 0), _visual(order == TextOrder::Visual) {
    if (_visual || chars.empty()) {
        // No text is examined on this path, so Auto counts as left to right.
        _rightToLeft = direction == TextDirection::RightToLeft;
        return;
    }
    const auto length = static_cast<FriBidiStrIndex>(chars.size());
    const std::vector<FriBidiChar> text(chars.begin(), chars.end());
    _types.resize(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    fribidi_get_bidi_types(text.data(), length, _types.data());
    fribidi_get_bracket_types(text.data(), length, _types.data(), brackets.data());

    // FriBidi writes the resolved direction back into base, which is how Auto gets its answer
    // below.
    FriBidiParType base = direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                          : direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                    : FRIBIDI_PAR_ON;
    std::vector<FriBidiLevel> levels(chars.size(), 0);
    if (fribidi_get_par_embedding_levels_ex(_types.data(), brackets.data(), length, &base, levels.data()) == 0) {
        // _levels is still all zero here, so IsRtl agrees with the unreordered result of
        // VisualOrder.
        _types.clear();  // out of memory: draw it left to right
        return;
    }
    _levels.assign(levels.begin(), levels.end());
    _rightToLeft = base == FRIBIDI_PAR_RTL;
}

std::vector<std::uint32_t> BidiParagraph::VisualOrder(std::size_t begin, std::size_t end) const {
    std::vector<std::uint32_t> order(end - begin);
    std::iota(order.begin(), order.end(), static_cast<std::uint32_t>(begin));
    if (_visual || _types.empty() || begin == end) return order;

    // Reordering resets the levels of the line's trailing spaces, so it works on a copy.
    std::vector<FriBidiLevel> levels(_levels.begin(), _levels.end());
    // The map spans the paragraph and starts as identity, so reordering leaves paragraph indices
    // in the line's slots: with every level at 1, the line [2, 5) gives 4, 3, 2.
    std::vector<FriBidiStrIndex> map(_levels.size());
    std::iota(map.begin(), map.end(), 0);
    const FriBidiParType base = _rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (fribidi_reorder_line(0, _types.data(), static_cast<FriBidiStrIndex>(end - begin),
                             static_cast<FriBidiStrIndex>(begin), base, levels.data(), nullptr, map.data()) == 0)
        return order;
    for (std::size_t i = begin; i < end; ++i) order[i - begin] = static_cast<std::uint32_t>(map[i]);
    return order;
}

}  // namespace engine
