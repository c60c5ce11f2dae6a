#pragma once
// Texts as payloads carry them: UTF-8 byte runs that may be damaged, and single bytes that stand for one
// character each (country and language codes).

#include <cstdint>
#include <span>
#include <string>

namespace net {

// The UTF-8 text of `bytes`; every byte that does not begin a well-formed sequence reads as U+FFFD.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);

// Appends the character whose code is `b` (U+0000 to U+00FF), as UTF-8.
inline void AppendByteChar(std::string& text, std::uint8_t b) {
    if (b < 0x80) {
        text.push_back(static_cast<char>(b));
    } else {
        text.push_back(static_cast<char>(0xC0 | (b >> 6)));
        text.push_back(static_cast<char>(0x80 | (b & 0x3F)));
    }
}

// value = value × 256 + b, in the width of the field: a field of n bytes that receives n bytes holds nothing
// of what it held before.
template <typename T>
constexpr void ShiftIn(T& value, std::uint8_t b) {
    value = static_cast<T>((static_cast<std::uint64_t>(value) << 8) | b);
}

// The double of 8 bytes that arrived least significant first.
double DoubleFromLittleEndian(std::span<const std::uint8_t, 8> d);

}  // namespace net
