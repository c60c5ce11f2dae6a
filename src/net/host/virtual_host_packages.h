#pragma once
// Small byte helpers of the offline host's answers (inside the host only).

#include <cstdint>
#include <string>
#include <string_view>

#include "net/wire/bytes.h"

namespace net::host_bytes {

inline void AppendU16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

inline void AppendU32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

// Joins a package to a block that is queued as one.
inline void Append(Bytes& block, const Bytes& package) { block.insert(block.end(), package.begin(), package.end()); }

// The first `limit` bytes of a UTF-8 text at most, ending at the end of a character.
inline std::string CutAtCharacterEnd(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t cut = limit;
    // A continuation byte (10xxxxxx) at the cut belongs to a character that started before it.
    while (cut > 0 && (static_cast<std::uint8_t>(text[cut]) & 0xC0u) == 0x80u) --cut;
    text.resize(cut);
    return text;
}

}  // namespace net::host_bytes
