#pragma once
// Font files opened through FreeType, each with a HarfBuzz font over the same face, and the ordered stack of
// fonts a text is drawn with. A face opens its file but decodes glyphs only when they are shaped or rasterised.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

namespace engine {

enum class FontId : std::uint16_t {};

// Vertical metrics in ems (multiply by the pixel size). The descender is negative.
struct FontMetrics {
    float ascender = 0.8f;
    float descender = -0.2f;
    float lineHeight = 1.2f;
};

class FontFace {
public:
    FontFace(FontId id, std::string path, FT_FaceRec_* face);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FontId Id() const { return _id; }
    const std::string& Path() const { return _path; }
    // The glyph for a code point, 0 (the missing glyph) when the font has none.
    std::uint32_t GlyphIndex(char32_t codePoint) const;
    bool Covers(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }
    const FontMetrics& Metrics() const { return _metrics; }
    int UnitsPerEm() const { return _unitsPerEm; }
    bool IsBold() const { return _bold; }

    // Shared with the shaper and the atlas; the face stays owned here.
    FT_FaceRec_* FreeTypeFace() const { return _face; }
    // Scaled to font units, so shaped advances divided by UnitsPerEm() are ems.
    hb_font_t* HarfBuzzFont() const { return _hbFont; }

private:
    FontId _id;
    std::string _path;
    FT_FaceRec_* _face;
    hb_font_t* _hbFont;
    FontMetrics _metrics;
    int _unitsPerEm;
    bool _bold;
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Opens a TTF or OTF file; a path opened before gives back its first id. None when the file is no font.
    std::optional<FontId> Load(const std::filesystem::path& path);
    const FontFace& Face(FontId id) const { return *_faces.at(static_cast<std::size_t>(id)); }
    std::size_t Count() const { return _faces.size(); }

private:
    FT_LibraryRec_* _library = nullptr;
    std::vector<std::unique_ptr<FontFace>> _faces;
};

// A primary font and its fallbacks in order. Each entry may name a bold face; without one, bold text is drawn
// with the regular face emboldened.
class FontStack {
public:
    struct Entry {
        FontId regular;
        std::optional<FontId> bold;
    };

    explicit FontStack(const FontLibrary& library) : _library(&library) {}
    FontStack& Add(FontId regular, std::optional<FontId> bold = std::nullopt);

    const FontLibrary& Library() const { return *_library; }
    std::span<const Entry> Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }
    const FontFace& Primary() const { return _library->Face(_entries.front().regular); }
    // The first entry with a glyph for the code point, or the primary when none has one.
    std::size_t EntryFor(char32_t codePoint) const;
    // The face that draws an entry in bold or regular, and whether it must be emboldened.
    struct Choice {
        const FontFace* face;
        bool embolden;
    };
    Choice FaceOf(std::size_t entry, bool bold) const;

private:
    const FontLibrary* _library;
    std::vector<Entry> _entries;
};

}  // namespace engine
