/*
 * Opens font files as paired FreeType and HarfBuzz objects and chooses the face that draws a
 * character. FontLibrary owns the faces, and an id is a position in its vector, so the order of
 * the faces must not change. FontStack stores only ids and looks them up through the library it
 * points to, which must outlive it.
 */
#include "engine/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <stdexcept>

namespace engine {

// Takes over the caller's reference to the face. The fallback of 1000 units keeps the divisions by
// the em size below away from zero.
FontFace::FontFace(FontId id, std::string path, FT_FaceRec_* face)
    : _id(id), _path(std::move(path)), _face(face), _unitsPerEm(face->units_per_EM > 0 ? face->units_per_EM : 1000) {
    // Tables are read through FreeType's stream on demand, so the file is never read whole.
    hb_face_t* hbFace = hb_ft_face_create_referenced(face);
    _hbFont = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_font_set_scale(_hbFont, _unitsPerEm, _unitsPerEm);

    const auto em = static_cast<float>(_unitsPerEm);
    // When both values are zero the defaults of FontMetrics stay in force.
    if (face->ascender != 0 || face->descender != 0) {
        _metrics.ascender = static_cast<float>(face->ascender) / em;
        _metrics.descender = static_cast<float>(face->descender) / em;
        _metrics.lineHeight = static_cast<float>(face->height) / em;
        // Lines never get less than the full glyph extent: ascender 0.9 and descender -0.3 raise a
        // height of 1.0 to 1.2.
        if (_metrics.lineHeight < _metrics.ascender - _metrics.descender)
            _metrics.lineHeight = _metrics.ascender - _metrics.descender;
    }
    _bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

FontFace::~FontFace() {
    // The HarfBuzz side holds its own reference to the FreeType face, so both releases are needed.
    hb_font_destroy(_hbFont);
    FT_Done_Face(_face);
}

std::uint32_t FontFace::GlyphIndex(char32_t codePoint) const { return FT_Get_Char_Index(_face, codePoint); }

FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("FreeType failed to start");
}

FontLibrary::~FontLibrary() {
    _faces.clear();  // faces go before the library that made them
    FT_Done_FreeType(_library);
}

std::optional<FontId> FontLibrary::Load(const std::filesystem::path& path) {
    const std::string name = path.string();
    // Paths are compared as spelled, so two spellings of one file load as two faces.
    for (const auto& face : _faces)
        if (face->Path() == name) return face->Id();
    // Ids are 16 bits wide: the last one given out is 65535, when 65535 faces are already loaded.
    if (_faces.size() > UINT16_MAX) return std::nullopt;

    FT_Face face = nullptr;
    if (FT_New_Face(_library, name.c_str(), 0, &face) != 0) return std::nullopt;
    // GlyphIndex passes Unicode code points to the selected charmap, so a font without a Unicode
    // one is refused, as is a bitmap-only font.
    if ((face->face_flags & FT_FACE_FLAG_SCALABLE) == 0 || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(face);
        return std::nullopt;
    }
    const auto id = static_cast<FontId>(_faces.size());
    _faces.push_back(std::make_unique<FontFace>(id, name, face));
    return id;
}

FontStack& FontStack::Add(FontId regular, std::optional<FontId> bold) {
    _entries.push_back({regular, bold});
    return *this;
}

std::size_t FontStack::EntryFor(char32_t codePoint) const {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_library->Face(_entries[i].regular).Covers(codePoint)) return i;
    return 0;
}

// The entry must exist; EntryFor returns 0 even for an empty stack.
FontStack::Choice FontStack::FaceOf(std::size_t entry, bool bold) const {
    const Entry& e = _entries[entry];
    if (!bold) return {&_library->Face(e.regular), false};
    if (e.bold) return {&_library->Face(*e.bold), false};
    return {&_library->Face(e.regular), true};
}

}  // namespace engine
