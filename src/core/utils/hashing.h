#pragma once
// MD5 digests as 32 lower-case hexadecimal digits (the integrity lines of the saved files, the HTTP
// signatures, the avatar picture's hash) and Base64, both through OpenSSL's libcrypto.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A growable byte buffer with a read/write position, as the avatar picture is built and hashed.
struct MemoryStream {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

struct Hashing {
    // MD5 of the text as 7-bit ASCII: every character above 127 counts as one "?".
    static std::string GetMD5Hash(std::string_view text);
    // MD5 of the UTF-8 bytes of `first` + `text` + `second`.
    static std::string GetMD5Hash(std::string_view text, std::string_view first, std::string_view second);
    // MD5 of the whole stream, which is left positioned at its end; empty text for an empty stream.
    static std::string GetFileMD5(MemoryStream& stream);
    // Writes all of `bytes` at the stream's position, growing it as needed.
    static void addToMemoryStream(MemoryStream& stream, std::span<const std::uint8_t> bytes);

    static std::string Base64Encode(std::span<const std::uint8_t> bytes);
    // None for a text that is not padded Base64 (white space is ignored).
    static std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
};

}  // namespace core
