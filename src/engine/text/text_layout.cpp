/*
 * Lays styled text out in a box. Layout has Shape parse and shape the text once, then builds a
 * Placement for a given size, which wraps and measures the lines on construction. Best fit builds
 * one Placement per candidate and asks only Fits; Emit then produces glyphs and lines for the
 * chosen size. MeasureText is the same path with an unbounded height, keeping only the bounds.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/line_breaker.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaped_paragraph.h"

namespace engine {
namespace {

// Fits and the truncation in Emit use the same slack, so text judged to fit does not lose its last
// line to rounding.
constexpr float kFitSlack = 0.01f;
// Synthetic bold widens each glyph by this much of the em, as FreeType's emboldening does.
constexpr float kEmboldenEms = 1.0f / 24.0f;

// The text parsed and shaped once; every size tried is placed from it.
struct ShapedText {
    StyledText text;
    std::vector<ShapedParagraph> paragraphs;
    std::size_t sourceSize;
};

ShapedText Shape(const TextStyle& style, std::string_view source) {
    ShapedText shaped{ParseRichText(source, {style.color, style.size, style.bold}, style.richText), {}, source.size()};
    const std::u32string& chars = shaped.text.chars;
    std::size_t begin = 0;
    // The extra step at the end closes the last paragraph. Empty text therefore gives one empty
    // paragraph, and "a\n" gives two, the second one empty.
    for (std::size_t i = 0; i <= chars.size(); ++i) {
        if (i < chars.size() && !IsLineBreak(chars[i])) continue;
        shaped.paragraphs.emplace_back(shaped.text, begin, i, style);
        // Skips the second half of a CR LF pair, which would otherwise add a blank line.
        if (i + 1 < chars.size() && chars[i] == U'\r' && chars[i + 1] == U'\n') ++i;
        begin = i + 1;
    }
    return shaped;
}

struct MeasuredLine {
    std::size_t paragraph;
    LineRange range;
    float size, height, ascent;
};

// Wraps every paragraph at one size and places the lines in the box.
class Placement {
public:
    // Tagged sizes shrink and grow with the base: with a base of 24 tried at 12, a span of 48
    // becomes 24. The text and style are held by reference and must outlive this object.
    Placement(const ShapedText& shaped, const TextStyle& style, TextRect box, float size)
        : _shaped(shaped), _style(style), _box(box), _scale(style.size > 0 ? size / style.size : 1), _size(size) {
        for (std::size_t p = 0; p < shaped.paragraphs.size(); ++p) MeasureParagraph(p);
    }

    bool Fits() const {
        float height = 0;
        for (const MeasuredLine& line : _lines) {
            // Trailing spaces are not in the width. A single cluster wider than the box fails here
            // even with wrapping on, as it cannot be split.
            if (line.range.width > _box.width + kFitSlack) return false;
            height += line.height;
        }
        return height <= _box.height + kFitSlack;
    }

    TextLayout Emit() const;

private:
    float SizeAt(const ShapedParagraph& paragraph, std::size_t index) const {
        const StyledText& text = _shaped.text;
        return text.styles[text.styleOf[paragraph.Begin() + index]].size * _scale;
    }

    void MeasureParagraph(std::size_t p) {
        const ShapedParagraph& paragraph = _shaped.paragraphs[p];
        const std::u32string_view chars = std::u32string_view(_shaped.text.chars).substr(paragraph.Begin());
        std::vector<BreakChar> breaks(paragraph.Size());
        // Nothing is a cluster start until a glyph names it. In an "fi" ligature the "f" gets the
        // whole width and the "i" stays at 0, so no line can break between them.
        for (std::size_t i = 0; i < breaks.size(); ++i) breaks[i] = {0, IsBreakingSpace(chars[i]), false};
        for (const ShapedRun& run : paragraph.Runs()) {
            for (std::uint32_t g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g) {
                const ShapedGlyph& glyph = paragraph.Glyphs()[g];
                // Adds rather than assigns, since several glyphs may share one cluster.
                breaks[glyph.cluster].width += Advance(glyph, run, SizeAt(paragraph, glyph.cluster));
                breaks[glyph.cluster].clusterStart = true;
            }
        }
        // The primary font sets the metrics even where a fallback font draws, so line height
        // depends on size alone.
        const FontMetrics& metrics = _style.fonts->Primary().Metrics();
        for (const LineRange& range : BreakLines(breaks, _box.width, _style.wrap)) {
            // An empty paragraph has no character to ask and takes the base size; a line of
            // nothing but spaces takes its first space's size. Otherwise the largest size on the
            // line wins.
            float size = range.begin < paragraph.Size() ? SizeAt(paragraph, range.begin) : _size;
            for (std::size_t i = range.begin; i < range.contentEnd; ++i) size = std::max(size, SizeAt(paragraph, i));
            _lines.push_back({p, range, size, metrics.lineHeight * size * _style.lineSpacing, metrics.ascender * size});
        }
    }

    // Measuring and emitting both go through here, so the pen ends where the measured width says.
    // Glyphs with no advance, such as combining marks, are not widened, or they would push the
    // next letter away.
    static float Advance(const ShapedGlyph& glyph, const ShapedRun& run, float size) {
        return glyph.advance * size + (run.embolden && glyph.advance != 0 ? kEmboldenEms * size : 0);
    }

    void EmitLine(const MeasuredLine& line, float left, float baseline, TextLayout& out) const;

    const ShapedText& _shaped;
    const TextStyle& _style;
    TextRect _box;
    float _scale, _size;
    std::vector<MeasuredLine> _lines;
};

TextLayout Placement::Emit() const {
    TextLayout out;
    out.usedSize = _size;
    // Judged on all lines before any are cut, so truncated text reports false.
    out.fits = Fits();

    std::size_t kept = _lines.size();
    float height = 0;
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // The first line that would overflow ends the text, even if a later, smaller one had room.
        // Three lines of 30 in a box of 70 keep two, and the height used for alignment is 60.
        if (_style.overflow == TextOverflow::Truncate && height + _lines[i].height > _box.height + kFitSlack) {
            kept = i;
            break;
        }
        height += _lines[i].height;
    }
    float top = _box.y;
    // Text taller than the box gives a negative shift and sticks out equally at both ends: 140 in
    // a box of 100 starts 20 above it.
    if (_style.vertical == VerticalAlign::Middle) top += (_box.height - height) / 2;
    if (_style.vertical == VerticalAlign::Bottom) top += _box.height - height;

    float minX = std::numeric_limits<float>::infinity(), maxX = -minX;
    for (std::size_t i = 0; i < kept; ++i) {
        const MeasuredLine& line = _lines[i];
        float left = _box.x;
        if (_style.horizontal == HorizontalAlign::Center) left += (_box.width - line.range.width) / 2;
        if (_style.horizontal == HorizontalAlign::Right) left += _box.width - line.range.width;
        EmitLine(line, left, top + line.ascent, out);
        // EmitLine has just pushed this line without its top, so it is filled in here, before top
        // moves on.
        out.lines.back().top = top;
        top += line.height;
        minX = std::min(minX, left);
        maxX = std::max(maxX, left + line.range.width);
    }
    if (out.lines.empty()) {
        out.bounds = {_box.x, top, 0, 0};
    } else {
        // By now top lies below the last kept line, so the difference is the full height.
        out.bounds = {minX, out.lines.front().top, maxX - minX, top - out.lines.front().top};
    }
    return out;
}

void Placement::EmitLine(const MeasuredLine& line, float left, float baseline, TextLayout& out) const {
    const ShapedParagraph& paragraph = _shaped.paragraphs[line.paragraph];
    const StyledText& text = _shaped.text;
    const std::size_t begin = paragraph.Begin();
    // An empty last line starts past the final character, where the source length serves as its
    // offset.
    auto sourceAt = [&](std::size_t index) {
        return index < text.offsets.size() ? text.offsets[index] : static_cast<std::uint32_t>(_shaped.sourceSize);
    };
    TextLine placed{left,
                    0,
                    line.range.width,
                    line.height,
                    baseline,
                    static_cast<std::uint32_t>(out.glyphs.size()),
                    0,
                    sourceAt(begin + line.range.begin),
                    sourceAt(begin + line.range.contentEnd),
                    paragraph.Bidi().RightToLeft()};

    // Maps each character to its run, so that the visual order can be cut into blocks below.
    std::vector<std::uint32_t> runOf(paragraph.Size());
    for (std::uint32_t r = 0; r < paragraph.Runs().size(); ++r)
        for (std::uint32_t i = paragraph.Runs()[r].begin; i < paragraph.Runs()[r].end; ++i) runOf[i] = r;

    // The visual order puts each run's share of the line in one block; a block's glyphs come out of the shaper
    // already left to right.
    const std::vector<std::uint32_t> order = paragraph.Bidi().VisualOrder(line.range.begin, line.range.contentEnd);
    float pen = left;
    for (std::size_t v = 0; v < order.size();) {
        const std::uint32_t runIndex = runOf[order[v]];
        const ShapedRun& run = paragraph.Runs()[runIndex];
        std::uint32_t lo = order[v], hi = order[v];
        // Consumes one run's block and notes the lowest and highest character in it. Right-to-left
        // blocks arrive in descending order, so both ends have to be tracked.
        for (; v < order.size() && runOf[order[v]] == runIndex; ++v) {
            lo = std::min(lo, order[v]);
            hi = std::max(hi, order[v]);
        }
        for (std::uint32_t g = run.firstGlyph; g < run.firstGlyph + run.glyphCount; ++g) {
            const ShapedGlyph& glyph = paragraph.Glyphs()[g];
            // A wrapped run still lists the glyphs of all its lines. If this line holds characters
            // 0 to 4, a glyph of cluster 7 is left for another line.
            if (glyph.cluster < lo || glyph.cluster > hi) continue;
            const float size = SizeAt(paragraph, glyph.cluster);
            const SpanStyle& style = text.styles[text.styleOf[begin + glyph.cluster]];
            // Glyph offsets count up from the baseline while the screen counts down, hence the
            // minus.
            out.glyphs.push_back({run.face->Id(), glyph.glyph, pen + glyph.offsetX * size,
                                  baseline - glyph.offsetY * size, size, style.color, run.embolden,
                                  sourceAt(begin + glyph.cluster)});
            pen += Advance(glyph, run, size);
        }
    }
    placed.glyphCount = static_cast<std::uint32_t>(out.glyphs.size()) - placed.firstGlyph;
    out.lines.push_back(placed);
}

}  // namespace

TextLayout Layout(const TextStyle& style, std::string_view text, TextRect box) {
    if (style.fonts == nullptr || style.fonts->Empty())
        return TextLayout{{}, {}, style.size, {box.x, box.y, 0, 0}, true};
    const ShapedText shaped = Shape(style, text);
    float size = style.size;
    if (style.bestFit) {
        // Binary search for the largest whole size that fits; the smallest when none does.
        int lo = std::max(1, style.bestFit->minSize);
        int hi = std::max(lo, style.bestFit->maxSize);
        auto fits = [&](int candidate) { return Placement(shaped, style, box, static_cast<float>(candidate)).Fits(); };
        while (lo < hi) {
            // Rounds up, because with lo 10 and hi 11 rounding down would try 10 again and again.
            // From 10 to 40 with 22 the largest fit, it tries 25, 17, 21, 23 and 22. The search
            // relies on every size below a fitting one fitting too.
            const int mid = lo + (hi - lo + 1) / 2;
            if (fits(mid)) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(lo);
    }
    return Placement(shaped, style, box, size).Emit();
}

TextSize MeasureText(const TextStyle& style, std::string_view text, float maxWidth) {
    TextStyle measured = style;
    // Left and top keep the infinite box out of the arithmetic; centring in it would give infinite
    // positions.
    measured.horizontal = HorizontalAlign::Left;
    measured.vertical = VerticalAlign::Top;
    measured.overflow = TextOverflow::Visible;
    measured.bestFit.reset();
    // An infinite width has nothing to wrap at, so each paragraph stays one line.
    measured.wrap = style.wrap && std::isfinite(maxWidth);
    const TextLayout layout = Layout(measured, text, {0, 0, maxWidth, std::numeric_limits<float>::infinity()});
    return {layout.bounds.width, layout.bounds.height};
}

}  // namespace engine
