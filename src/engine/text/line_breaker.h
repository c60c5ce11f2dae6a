#pragma once
// Greedy wrapping of one paragraph in logical order: lines break after spaces, and inside a word only when the
// word alone is wider than the line. Spaces at the end of a line take no width.

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

struct BreakChar {
    float width = 0;           // pixels; 0 for the later characters of a cluster
    bool space = false;        // a break may follow it
    bool clusterStart = true;  // a break may come before it
};

struct LineRange {
    std::size_t begin, end;  // characters [begin, end)
    std::size_t contentEnd;  // the line's trailing spaces start here
    float width;             // of [begin, contentEnd)
};

// Without wrapping, the paragraph is one line.
std::vector<LineRange> BreakLines(std::span<const BreakChar> chars, float maxWidth, bool wrap);

bool IsBreakingSpace(char32_t c);

}  // namespace engine
