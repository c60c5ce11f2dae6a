#pragma once
// A block of text in the interface, laid out in its node's box by engine/text and drawn as glyph quads from
// the shared glyph atlas. The layout is made at the screen's pixel size (canvas units × the canvas scale) so
// glyphs are rasterised sharp, and it is made again only when the text, the style, the box or the canvas scale
// change; a colour change or a pressed button's scale costs nothing. Not a raycast target unless told, so a
// label on a button lets the touch through to the button.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

class Label final : public Graphic {
public:
    Label() : Graphic(false) {}

    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string text);

    // The fonts, primary first (a font swap sets another stack). Without fonts nothing is drawn.
    [[nodiscard]] const FontStack* fonts() const { return _fonts; }
    void SetFonts(const FontStack* fonts);

    // In canvas units.
    [[nodiscard]] float fontSize() const { return _fontSize; }
    void SetFontSize(float size);
    [[nodiscard]] bool bold() const { return _bold; }
    void SetBold(bool bold);
    [[nodiscard]] HorizontalAlign horizontalAlign() const { return _horizontal; }
    [[nodiscard]] VerticalAlign verticalAlign() const { return _vertical; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    [[nodiscard]] bool wrap() const { return _wrap; }
    void SetWrap(bool wrap);
    // Times the primary font's line height.
    [[nodiscard]] float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    // Shrinks the text (between the two sizes, in canvas units) until it fits the box; none: the font
    // size as set.
    [[nodiscard]] const std::optional<BestFit>& bestFit() const { return _bestFit; }
    void SetBestFit(std::optional<BestFit> fit);
    // Whether <color>, <b> and <size> tags are read (otherwise, the default, they are drawn as written).
    [[nodiscard]] bool richText() const { return _richText; }
    void SetRichText(bool rich);
    // The text is already in display order (right-to-left text shaped and reversed by the caller): it is
    // drawn left to right as given, never reordered again.
    [[nodiscard]] bool visualOrder() const { return _visualOrder; }
    void SetVisualOrder(bool visual);
    [[nodiscard]] TextOverflow overflow() const { return _overflow; }
    void SetOverflow(TextOverflow overflow);

    // The layout for the box as it stands, in layout pixels: canvas units × layoutScale(), y down from the
    // box's top-left corner. Empty without fonts.
    [[nodiscard]] const TextLayout& layout();
    [[nodiscard]] float layoutScale();
    // A layout point in the node's local space (y up).
    [[nodiscard]] glm::vec2 LayoutToLocal(glm::vec2 point);
    // The font size after shrink-to-fit, in canvas units.
    [[nodiscard]] float usedFontSize();
    // The size the text needs, wrapped at `maxWidth` canvas units when the label wraps.
    [[nodiscard]] glm::vec2 PreferredSize(float maxWidth = std::numeric_limits<float>::infinity());
    // How many layouts were made so far (for tests and tuning).
    [[nodiscard]] std::uint64_t layoutCount() const { return _layoutCount; }

    void Draw(UiPainter& painter) override;

private:
    [[nodiscard]] TextStyle StyleAt(float scale) const;
    void EnsureLayout(float scale);
    [[nodiscard]] float CanvasScale() const;
    void Touch() { _dirty = true; }

    std::string _text;
    const FontStack* _fonts = nullptr;
    float _fontSize = 36;
    bool _bold = false;
    HorizontalAlign _horizontal = HorizontalAlign::Left;
    VerticalAlign _vertical = VerticalAlign::Top;
    bool _wrap = true;
    float _lineSpacing = 1;
    std::optional<BestFit> _bestFit;
    bool _richText = false;  // plain by default: typed names and chat may hold "<" and ">"
    bool _visualOrder = false;
    TextOverflow _overflow = TextOverflow::Visible;

    bool _dirty = true;
    TextLayout _layout;
    glm::vec2 _layoutBox{-1.0f};
    float _scale = 0;
    std::uint64_t _layoutCount = 0;
    // Glyph quads of the layout in the atlas they were made for.
    const GlyphAtlas* _quadAtlas = nullptr;
    std::uint64_t _quadLayout = 0;
    std::vector<GlyphQuad> _quads;
    std::vector<Color> _quadColors;  // the glyphs' own colours (rich text), before the tint
    std::vector<Color> _tinted;
};

}  // namespace engine
