#pragma once
// The byte arrays of the protocol: whole packages as they are built and queued, and raw payload bytes.

#include <cstdint>
#include <vector>

namespace net {

using Bytes = std::vector<std::uint8_t>;

}  // namespace net
