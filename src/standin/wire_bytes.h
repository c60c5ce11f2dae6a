#pragma once
// The pieces of the stand-in's list and profile payloads (texts behind a one-byte length, and doubles), and the
// package that tells a player's balance.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

#include "net/wire/bytes.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"

namespace standin {

// A text behind its length in one byte; a longer text is cut at 255 bytes.
inline void AppendText(net::Bytes& out, std::string_view text) {
    const std::size_t size = std::min<std::size_t>(text.size(), 255);
    out.push_back(static_cast<std::uint8_t>(size));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<long>(size));
}

// Doubles travel least significant byte first.
inline void AppendDouble(net::Bytes& out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// The country the stand-in gives every player: it knows none.
inline constexpr std::string_view NO_COUNTRY = "ZZ";

// The player's coins, as every answer that changes them tells them.
inline net::Bytes CoinsPackage(double coins) {
    using net::RequestFactory;
    return net::PackageFormatter::make(RequestFactory::PLAYER_PROFILE_DOUBLE,
                                       std::uint8_t{RequestFactory::PLAYER_PROFILE_CURRENT_COINS}, coins);
}

}  // namespace standin
