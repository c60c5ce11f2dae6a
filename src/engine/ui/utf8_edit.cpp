#include "engine/ui/utf8_edit.h"

namespace engine {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

// The length of the sequence a lead byte announces (1 for anything that is not a lead byte).
std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0u && byte <= 0xF4u) return 4;
    if (byte >= 0xE0u) return byte <= 0xEFu ? 3 : 1;
    if (byte >= 0xC2u) return 2;
    return 1;
}

// The bytes of the code point starting at `at`: its announced length, cut short at a byte that does not
// continue it.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    const std::size_t wanted = SequenceLength(text[at]);
    std::size_t length = 1;
    while (length < wanted && at + length < text.size() && IsContinuation(text[at + length])) ++length;
    return length;
}

}  // namespace

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CodePointLength(text, at)) ++count;
    return count;
}

bool PopCodePoint(std::string& text) {
    if (text.empty()) return false;
    // Walk forward so that malformed bytes are cut exactly as CodePointCount counts them.
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += CodePointLength(text, at)) last = at;
    text.erase(last);
    return true;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) at += CodePointLength(text, at);
    return text.substr(0, at);
}

}  // namespace engine
