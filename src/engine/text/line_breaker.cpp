#include "engine/text/line_breaker.h"

namespace engine {
namespace {

// Widths are sums of scaled advances; this keeps a line that fits exactly from breaking.
constexpr float kWidthSlack = 0.01f;

LineRange Measure(std::span<const BreakChar> chars, std::size_t begin, std::size_t end) {
    std::size_t contentEnd = end;
    while (contentEnd > begin && chars[contentEnd - 1].space) --contentEnd;
    float width = 0;
    for (std::size_t i = begin; i < contentEnd; ++i) width += chars[i].width;
    return {begin, end, contentEnd, width};
}

}  // namespace

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\u1680' || (c >= U'\u2000' && c <= U'\u200B' && c != U'\u2007') || c == U'\u205F' ||
           c == U'\u3000';
}

std::vector<LineRange> BreakLines(std::span<const BreakChar> chars, float maxWidth, bool wrap) {
    std::vector<LineRange> lines;
    if (!wrap || chars.empty()) {
        lines.push_back(Measure(chars, 0, chars.size()));
        return lines;
    }
    std::size_t lineBegin = 0;
    std::size_t lastBreak = 0;  // after the last space run of the current line; 0 = none yet
    float width = 0;            // of [lineBegin, i), spaces included
    bool content = false;       // a non-space since lineBegin, so a break would not leave an empty line
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const BreakChar& c = chars[i];
        if (c.space) {
            width += c.width;
            if (content && (i + 1 == chars.size() || !chars[i + 1].space)) lastBreak = i + 1;
            continue;
        }
        if (width + c.width > maxWidth + kWidthSlack && i > lineBegin && c.clusterStart) {
            std::size_t end = lastBreak > lineBegin ? lastBreak : i;
            lines.push_back(Measure(chars, lineBegin, end));
            lineBegin = end;
            lastBreak = 0;
            width = 0;
            content = false;
            i = end - 1;  // the carried word is measured again and may need breaking itself
            continue;
        }
        width += c.width;
        content = true;
    }
    lines.push_back(Measure(chars, lineBegin, chars.size()));
    return lines;
}

}  // namespace engine
