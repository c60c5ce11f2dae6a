#pragma once
// UTF-8 to code points that never fails: every byte that does not begin a well-formed sequence becomes one
// U+FFFD, so any input can be laid out.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct DecodedText {
    std::u32string chars;
    std::vector<std::uint32_t> offsets;  // byte offset in the source of each code point
};

DecodedText DecodeUtf8(std::string_view source);

}  // namespace engine
