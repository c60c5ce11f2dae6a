/*
 * Lays text out in screen pixels (canvas units times the canvas scale) and caches the work in two
 * stages. Setters only mark the layout dirty when a value really changes; EnsureLayout() rebuilds
 * it on the next read or draw. Draw() then turns glyphs into atlas quads, kept until the layout
 * count or the atlas changes, and applies the colour afresh each time. Sizes and points handed
 * back to callers are divided by the scale again.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/sprite_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

// Sets `field` and reports whether it changed.
template <typename T>
bool Assign(T& field, T value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

}  // namespace

void Label::SetText(std::string text) {
    if (Assign(_text, std::move(text))) Touch();
}
void Label::SetFonts(const FontStack* fonts) {
    if (Assign(_fonts, fonts)) Touch();
}
void Label::SetFontSize(float size) {
    if (Assign(_fontSize, size)) Touch();
}
void Label::SetBold(bool bold) {
    if (Assign(_bold, bold)) Touch();
}
void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    // Stored first so that both fields are assigned; joining the two calls with || would skip the
    // vertical one whenever the horizontal changed.
    const bool changed = Assign(_horizontal, horizontal);
    if (Assign(_vertical, vertical) || changed) Touch();
}
void Label::SetWrap(bool wrap) {
    if (Assign(_wrap, wrap)) Touch();
}
void Label::SetLineSpacing(float spacing) {
    if (Assign(_lineSpacing, spacing)) Touch();
}
void Label::SetBestFit(std::optional<BestFit> fit) {
    // The sizes are compared only when both sides hold a value, so neither optional is read while
    // empty.
    const bool same = fit.has_value() == _bestFit.has_value() &&
                      (!fit || (fit->minSize == _bestFit->minSize && fit->maxSize == _bestFit->maxSize));
    if (same) return;
    _bestFit = fit;
    Touch();
}
void Label::SetRichText(bool rich) {
    if (Assign(_richText, rich)) Touch();
}
void Label::SetVisualOrder(bool visual) {
    if (Assign(_visualOrder, visual)) Touch();
}
void Label::SetOverflow(TextOverflow overflow) {
    if (Assign(_overflow, overflow)) Touch();
}

TextStyle Label::StyleAt(float scale) const {
    TextStyle style;
    style.fonts = _fonts;
    style.size = _fontSize * scale;
    style.bold = _bold;
    style.horizontal = _horizontal;
    style.vertical = _vertical;
    style.wrap = _wrap;
    style.lineSpacing = _lineSpacing;
    style.overflow = _overflow;
    style.richText = _richText;
    style.order = _visualOrder ? TextOrder::Visual : TextOrder::Logical;
    if (_bestFit) {
        // Limits become whole layout pixels, at least 1 and never crossed: 10 to 40 at scale 1.5
        // gives 15 to 60, and at scale 0.04 gives 1 to 2.
        const int low = std::max(1, static_cast<int>(std::lround(static_cast<float>(_bestFit->minSize) * scale)));
        const int high = std::max(low, static_cast<int>(std::lround(static_cast<float>(_bestFit->maxSize) * scale)));
        style.bestFit = BestFit{low, high};
    }
    return style;  // white: the label's colour tints the glyphs when they are drawn
}

float Label::CanvasScale() const {
    const Canvas* canvas = Canvas::RootOf(node());
    // A label outside any canvas is laid out at one pixel per unit.
    return canvas ? canvas->scaleFactor() : 1.0f;
}

void Label::EnsureLayout(float scale) {
    const glm::vec2 box = rectTransform().rect().size();
    if (!_dirty && box == _layoutBox && scale == _scale) return;
    _dirty = false;
    _layoutBox = box;
    _scale = scale;
    // Counted for an empty layout as well, so that Draw() can tell its quads are stale.
    ++_layoutCount;
    if (!_fonts || _fonts->Empty() || _text.empty()) {
        _layout = TextLayout{};
        // Kept even without lines: an input field sizes the caret of an empty text from it.
        _layout.usedSize = _fontSize * scale;
        return;
    }
    _layout = Layout(StyleAt(scale), _text, TextRect{0, 0, box.x * scale, box.y * scale});
}

const TextLayout& Label::layout() {
    EnsureLayout(CanvasScale());
    return _layout;
}

float Label::layoutScale() {
    EnsureLayout(CanvasScale());
    return _scale;
}

glm::vec2 Label::LayoutToLocal(glm::vec2 point) {
    const float scale = layoutScale();
    const UiRect box = rectTransform().rect();
    // Flips y from down to up. With the box's top at 100 and scale 2, a layout y of 40 lands at
    // 80.
    return {box.x + point.x / scale, box.yMax() - point.y / scale};
}

float Label::usedFontSize() {
    // layout() has to run before _scale is read, since it may update it.
    const TextLayout& laid = layout();
    return laid.usedSize / _scale;
}

// Measures anew on each call and leaves the cached layout alone.
glm::vec2 Label::PreferredSize(float maxWidth) {
    if (!_fonts || _fonts->Empty()) return glm::vec2(0);
    const float scale = CanvasScale();
    const TextSize size = MeasureText(StyleAt(scale), _text, maxWidth * scale);
    return {size.width / scale, size.height / scale};
}

void Label::Draw(UiPainter& painter) {
    if (!_fonts || _fonts->Empty() || _text.empty() || color().a <= 0) return;
    // Uses the painter's scale; if it differed from CanvasScale(), reading the layout between
    // draws would force a rebuild each time.
    EnsureLayout(painter.canvasScale());
    GlyphAtlas& atlas = painter.Glyphs(_fonts->Library());
    if (_quadAtlas != &atlas || _quadLayout != _layoutCount) {
        _quadAtlas = &atlas;
        _quadLayout = _layoutCount;
        _quads.clear();
        _quadColors.clear();
        for (const PositionedGlyph& glyph : _layout.glyphs) {
            // A glyph without a quad is skipped in both lists, which must stay the same length
            // because colours are matched to quads by index.
            if (auto quad = atlas.Quad(glyph)) {
                _quads.push_back(*quad);
                _quadColors.push_back(Color::FromBytes(glyph.color.r, glyph.color.g, glyph.color.b, glyph.color.a));
            }
        }
    }
    if (_quads.empty()) return;
    // The untinted colours stay untouched, so a new label colour needs neither layout nor quads
    // rebuilt. The buffer is a member to reuse its memory between draws.
    _tinted.resize(_quadColors.size());
    std::transform(_quadColors.begin(), _quadColors.end(), _tinted.begin(),
                   [tint = color()](const Color& own) { return own * tint; });

    // Layout pixels, y down from the box's top-left corner → the node's local space, y down.
    const UiRect box = rectTransform().rect();
    // The scale acts on a point first, then the shift to the top-left corner. With box.x -50, top
    // 20 and scale 2, layout point (10, 10) becomes (-45, -15).
    const glm::mat4 local =
        glm::scale(glm::translate(glm::mat4(1.0f), {box.x, -box.yMax(), 0}), {1 / _scale, 1 / _scale, 1});
    painter.Focus(rectTransform(), local);
    painter.batch().DrawGlyphs(atlas, _quads, _tinted);
}

}  // namespace engine
