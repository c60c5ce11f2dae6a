/*
 * Shortens secrets for log lines and decodes escaped reply values. Both functions work on bytes
 * and return new strings, leaving their input unchanged.
 */
#include "net/http/http_text.h"

#include <optional>

namespace net {

namespace {

constexpr std::size_t SHOWN = 4;
constexpr std::size_t SHORTEST_SHOWN = 8;

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string MaskSecret(std::string_view secret) {
    if (secret.empty()) return "(empty)";
    if (secret.size() <= SHORTEST_SHOWN) return "…";
    // The length check above guarantees that index 4 exists. With "abc" and then a three-byte
    // character, byte 4 is a continuation byte, so the cut moves back to 3 and "abc…" remains.
    std::size_t cut = SHOWN;
    while (cut > 0 && IsContinuationByte(secret[cut])) --cut;
    return std::string(secret.substr(0, cut)) + "…";
}

std::string UnescapeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        // Both digits must lie inside the text, so a trailing "%4" is copied as it stands. "%41"
        // gives 4 * 16 + 1 = 65, "A". Decoded bytes are not looked at again: "%2B" yields a plus,
        // not a blank.
        if (c == '%' && i + 2 < text.size()) {
            auto high = HexDigit(text[i + 1]);
            auto low = HexDigit(text[i + 2]);
            if (high && low) {
                out += static_cast<char>(*high * 16 + *low);
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace net
