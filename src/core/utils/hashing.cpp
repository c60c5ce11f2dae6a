/*
 * Computes MD5 digests of texts and byte streams, and converts bytes to and from Base64. The
 * digest functions differ in how they prepare their input and then share one routine that hashes
 * it and writes the hexadecimal text. A stream is filled by writes at its position and then hashed
 * from its first byte, wherever the position stands.
 */
#include "core/utils/hashing.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

namespace core {

namespace {

std::string Md5Hex(std::span<const std::uint8_t> bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success; a failed digest comes back as empty text, so callers can
    // tell it from a real one by its length.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 0xF];
    }
    return text;
}

// The span only points into the text, which must outlive it.
std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The length of the UTF-8 sequence that starts at `text[i]`, or 0 when no valid one does.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4  ? 4
                               : lead >= 0xE0                ? 3
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                                                             : 0;
    // A sequence cut off by the end of the text counts as invalid, which also keeps the loop below
    // within bounds.
    if (length == 0 || i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

std::string Hashing::GetMD5Hash(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ascii += text[i++];
            continue;
        }
        ascii += '?';
        // A valid sequence is skipped whole, so a two-byte letter gives one "?". A stray byte has
        // length 0 and is raised to 1, without which the loop would never move on.
        i += std::max<std::size_t>(SequenceLength(text, i), 1);
    }
    return Md5Hex(AsBytes(ascii));
}

// The parts are joined with no separator, and `first` goes before `text` despite the parameter
// order. Characters above 127 are hashed as their UTF-8 bytes, so such a text gives another digest
// here than in the one-argument form, even with both keys empty.
std::string Hashing::GetMD5Hash(std::string_view text, std::string_view first, std::string_view second) {
    std::string keyed;
    keyed.reserve(first.size() + text.size() + second.size());
    keyed.append(first).append(text).append(second);
    return Md5Hex(AsBytes(keyed));
}

std::string Hashing::GetFileMD5(MemoryStream& stream) {
    if (stream.bytes.empty()) return {};
    stream.position = stream.bytes.size();
    return Md5Hex(stream.bytes);
}

void Hashing::addToMemoryStream(MemoryStream& stream, std::span<const std::uint8_t> bytes) {
    const std::size_t end = stream.position + bytes.size();
    // Growing must come before the copy. With 10 bytes and the position at 8, writing 4 grows the
    // buffer to 12, overwrites the last two and leaves the position at 12.
    if (end > stream.bytes.size()) stream.bytes.resize(end);
    std::copy(bytes.begin(), bytes.end(), stream.bytes.begin() + static_cast<std::ptrdiff_t>(stream.position));
    stream.position = end;
}

std::string Hashing::Base64Encode(std::span<const std::uint8_t> bytes) {
    // Every started group of three bytes takes four characters, and EVP_EncodeBlock adds a
    // terminating zero: 4 bytes need 8 + 1. The resize below drops that zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

std::optional<std::vector<std::uint8_t>> Hashing::Base64Decode(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) clean += c;
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    // At most two "=" count as padding; one anywhere earlier fails the alphabet test. "TQ==" has
    // padding 2, decodes to 3 bytes and is cut to 1.
    const std::size_t padding = clean.ends_with("==") ? 2 : clean.ends_with('=') ? 1 : 0;
    const auto isAlphabet = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/'; };
    if (!std::all_of(clean.begin(), clean.end() - static_cast<std::ptrdiff_t>(padding), isAlphabet))
        return std::nullopt;
    std::vector<std::uint8_t> bytes(clean.size() / 4 * 3);
    if (clean.empty()) return bytes;
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                       static_cast<int>(clean.size()));
    if (length < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    bytes.resize(static_cast<std::size_t>(length) - padding);
    return bytes;
}

}  // namespace core
