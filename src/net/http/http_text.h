#pragma once
// Small text helpers of the web requests: masking secrets in log lines, and undoing URL escapes in reply
// values.

#include <string>
#include <string_view>

namespace net {

// A secret (a login token, a push token) as a log line may show it: its first four characters and "…", or
// "…" alone when it is eight characters or shorter; "(empty)" for no secret. Never cuts a UTF-8 sequence.
[[nodiscard]] std::string MaskSecret(std::string_view secret);

// "%XX" becomes the byte it names and "+" a blank; a "%" not followed by two hexadecimal digits stays as it is.
[[nodiscard]] std::string UnescapeURL(std::string_view text);

}  // namespace net
