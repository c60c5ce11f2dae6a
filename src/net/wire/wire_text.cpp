/*
 * Turns raw payload bytes into texts and doubles.
 */
#include "net/wire/wire_text.h"

#include <bit>

#include <utf8cpp/utf8.h>

namespace net {

std::string DecodeUtf8(std::span<const std::uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (utf8::is_valid(text.begin(), text.end())) return text;
    return utf8::replace_invalid(text);
}

double DoubleFromLittleEndian(std::span<const std::uint8_t, 8> d) {
    std::uint64_t bits = 0;
    // Goes from d[7] down, as the last byte is the most significant: six zeros, 0xF0, 0x3F build
    // 0x3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | d[static_cast<std::size_t>(i)];
    return std::bit_cast<double>(bits);
}

}  // namespace net
