/*
 * Cuts one paragraph into runs and shapes them into a single glyph list. The constructor first
 * gives each character a script and a font stack entry, then closes a run wherever the entry,
 * script, bidi level or boldness changes, and passes it to Shape. Runs are stored in logical
 * order; putting them in display order is left to the layout, which asks Bidi for it.
 */
#include "engine/text/shaped_paragraph.h"

#include <hb.h>

namespace engine {
namespace {

bool IsNeutralScript(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

// Marks, joiners and variation selectors belong with the character before them.
bool ClingsToPrevious(hb_unicode_funcs_t* unicode, char32_t c) {
    switch (hb_unicode_general_category(unicode, c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
            return true;
        default:
            return c >= U'\uFE00' && c <= U'\uFE0F';
    }
}

// Neutral characters take the script of the text before them, or after them at the start.
std::vector<hb_script_t> ResolveScripts(hb_unicode_funcs_t* unicode, std::u32string_view chars) {
    std::vector<hb_script_t> scripts(chars.size());
    hb_script_t last = HB_SCRIPT_COMMON;
    // The text length stands for "no real script seen yet". In "1) abc" it becomes 3, and the loop
    // at the end gives the first three characters the Latin script. A text of neutrals alone stays
    // COMMON.
    std::size_t leading = chars.size();
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const hb_script_t script = hb_unicode_script(unicode, chars[i]);
        if (!IsNeutralScript(script)) {
            if (leading == chars.size()) leading = i;
            last = script;
        }
        scripts[i] = last;
    }
    if (leading < chars.size())
        for (std::size_t i = 0; i < leading; ++i) scripts[i] = scripts[leading];
    return scripts;
}

}  // namespace

ShapedParagraph::ShapedParagraph(const StyledText& text, std::size_t begin, std::size_t end, const TextStyle& style)
    : _begin(begin),
      _size(end - begin),
      _bidi(std::u32string_view(text.chars).substr(begin, end - begin), style.order, style.direction) {
    const std::u32string_view chars = std::u32string_view(text.chars).substr(begin, _size);
    // An empty paragraph, such as a blank line, keeps its bidi data but has no runs or glyphs.
    if (chars.empty()) return;
    // The fonts pointer must be set; Layout returns early when it is null.
    const FontStack& fonts = *style.fonts;
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const std::vector<hb_script_t> scripts = ResolveScripts(unicode, chars);

    std::vector<std::size_t> entries(_size);
    for (std::size_t i = 0; i < _size; ++i) {
        const char32_t c = chars[i];
        // Marks cling to the character before them; spaces and punctuation stay inside the run around them.
        if (i > 0 && (ClingsToPrevious(unicode, c) ||
                      (IsNeutralScript(hb_unicode_script(unicode, c)) &&
                       fonts.Library().Face(fonts.Entries()[entries[i - 1]].regular).Covers(c)))) {
            // Marks follow without a coverage test, since splitting them off would stop the shaper
            // from attaching them to their base.
            entries[i] = entries[i - 1];
        } else {
            entries[i] = fonts.EntryFor(c);
        }
    }

    const std::vector<std::uint32_t> codePoints(chars.begin(), chars.end());
    auto boldAt = [&](std::size_t i) { return text.styles[text.styleOf[begin + i]].bold; };
    std::size_t runStart = 0;
    // Runs one step past the end so that the last run is closed too. With only character 2 of 5
    // bold, the runs are [0,2), [2,3) and [3,5). Colour and size are not compared, so one run may
    // mix them.
    for (std::size_t i = 1; i <= _size; ++i) {
        if (i < _size && entries[i] == entries[runStart] && scripts[i] == scripts[runStart] &&
            _bidi.Level(i) == _bidi.Level(runStart) && boldAt(i) == boldAt(runStart))
            continue;
        const FontStack::Choice choice = fonts.FaceOf(entries[runStart], boldAt(runStart));
        Shape(codePoints,
              {static_cast<std::uint32_t>(runStart), static_cast<std::uint32_t>(i), 0, 0, choice.face, choice.embolden,
               _bidi.IsRtl(runStart)},
              scripts[runStart]);
        runStart = i;
    }
}

void ShapedParagraph::Shape(const std::vector<std::uint32_t>& codePoints, ShapedRun run, std::uint32_t script) {
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole paragraph is the context, so letters join across a change of colour or font.
    hb_buffer_add_codepoints(buffer, codePoints.data(), static_cast<int>(codePoints.size()),
                             static_cast<unsigned>(run.begin), static_cast<int>(run.end - run.begin));
    // Clusters were numbered by position in the whole array, not in the run, so they index the
    // paragraph directly.
    hb_buffer_set_direction(buffer, run.rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, static_cast<hb_script_t>(script));
    hb_buffer_set_language(buffer, hb_language_get_default());
    hb_shape(run.face->HarfBuzzFont(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // Turns font units into ems: an advance of 600 at 1000 units per em is stored as 0.6.
    const float perUnit = 1.0f / static_cast<float>(run.face->UnitsPerEm());
    // All runs share one glyph list, so the start is noted before this run's glyphs are added.
    run.firstGlyph = static_cast<std::uint32_t>(_glyphs.size());
    run.glyphCount = count;
    for (unsigned g = 0; g < count; ++g)
        _glyphs.push_back({infos[g].codepoint, infos[g].cluster, static_cast<float>(positions[g].x_advance) * perUnit,
                           static_cast<float>(positions[g].x_offset) * perUnit,
                           static_cast<float>(positions[g].y_offset) * perUnit});
    // The info and position arrays live inside the buffer, so it can go only after they are
    // copied.
    hb_buffer_destroy(buffer);
    _runs.push_back(run);
}

}  // namespace engine
