/*
 * Decodes by alternating two steps: a well-formed run up to the next invalid byte, then one
 * replacement character for that byte, with chars and offsets growing together.
 */
#include "engine/text/utf8_decode.h"

#include <utf8cpp/utf8.h>

namespace engine {

DecodedText DecodeUtf8(std::string_view source) {
    DecodedText out;
    out.chars.reserve(source.size());
    out.offsets.reserve(source.size());
    auto it = source.begin();
    const auto end = source.end();
    while (it != end) {
        const auto bad = utf8::find_invalid(it, end);
        while (it != bad) {
            out.offsets.push_back(static_cast<std::uint32_t>(it - source.begin()));
            out.chars.push_back(static_cast<char32_t>(utf8::unchecked::next(it)));
        }
        if (bad == end) break;
        out.offsets.push_back(static_cast<std::uint32_t>(bad - source.begin()));
        out.chars.push_back(kReplacementCharacter);
        // Resuming one byte on turns a cut-off E2 82 before "A" into two replacements, then "A".
        it = bad + 1;
    }
    return out;
}

}  // namespace engine
