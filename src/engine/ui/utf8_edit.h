#pragma once
// Editing UTF-8 text a whole code point at a time, so that deleting or cutting never leaves half a letter
// (an accent, an Arabic letter, an emoji's part) behind.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Code points in `text` (a malformed byte counts as one).
[[nodiscard]] std::size_t CodePointCount(std::string_view text);
// Removes the last code point; false when the text is empty.
bool PopCodePoint(std::string& text);
// The longest prefix of `text` with at most `count` code points.
[[nodiscard]] std::string_view FirstCodePoints(std::string_view text, std::size_t count);

}  // namespace engine
