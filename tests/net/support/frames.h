#pragma once
// Small helpers for building packages in tests: a DYNAMIC package with a raw payload, and a stream shifted as
// the client receives it.

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "net/client/tcp_client.h"
#include "net/wire/package_formatter.h"

namespace test_support {

// A DYNAMIC package of `type` whose payload is `fixed` followed by the bytes of `text`.
inline net::Bytes DynamicPackage(std::uint8_t type, std::initializer_list<std::uint8_t> fixed,
                                 std::string_view text = {}) {
    net::Bytes payload(fixed);
    payload.insert(payload.end(), text.begin(), text.end());
    return net::PackageFormatter::make(type, std::span<const std::uint8_t>(payload), true);
}

// The packages joined, each byte shifted as on the wire.
inline net::Bytes Shifted(std::initializer_list<net::Bytes> packages) {
    net::Bytes stream;
    const std::uint8_t shift = net::KelmTCPClient::BytesShifted();
    for (const net::Bytes& package : packages)
        for (std::uint8_t b : package) stream.push_back(static_cast<std::uint8_t>(b + shift));
    return stream;
}

}  // namespace test_support
