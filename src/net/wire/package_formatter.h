#pragma once
// Builds outgoing packages: one `make` per payload shape, each returning one whole package in one exactly sized
// array, ready to be appended to an outgoing buffer. The stream shift is applied by the writer, never here.
//
// A package: the marker FF FD FD FF, the type code, a 4-byte big-endian payload size (DYNAMIC packages only),
// the payload and a big-endian checksum. The checksum is the sum of every byte from the type code to the end of
// the payload, in the fewest bytes that can hold 255 times the number of summed bytes; packages without payload
// (EMPTY) carry none. Payload integers are big-endian, doubles are binary64 least significant byte first, texts
// are UTF-8 without terminator.
//
// The overloads differ only in their parameter types: pass typed values (`std::uint8_t{5}`), since plain
// integer literals would be ambiguous.

#include <cstdint>
#include <span>
#include <string_view>

#include "net/wire/bytes.h"

namespace net {

struct PackageFormatter {
    // The checksum width for `size` summed bytes: 0 for none, 1 for one, 2 up to 257, 3 up to 65,793, else 4.
    static std::uint8_t calculateCheckSumSize(std::uint32_t size);
    // Writes the marker into bytes 0 to 3.
    static void addMarker(std::span<std::uint8_t> bytes);
    // Sums the bytes from index 4 up to the last `checkSumSize` bytes (when at least 5 bytes come before them)
    // and writes the sum big-endian into those last bytes; widths other than 1 to 4 write nothing.
    static void addCheckSum(std::span<std::uint8_t> bytes, std::uint8_t checkSumSize);

    // EMPTY: the marker and the type code.
    static Bytes make(std::uint8_t type);
    // FIXEDSIZE.
    static Bytes make(std::uint8_t type, std::uint8_t value);
    static Bytes make(std::uint8_t type, std::uint8_t value, std::uint8_t value2);
    static Bytes make(std::uint8_t type, std::uint8_t value, std::uint8_t extra1, std::uint8_t extra2);
    static Bytes make(std::uint8_t type, std::uint8_t value, std::uint8_t extra1, std::uint8_t extra2,
                      std::uint8_t extra3);
    static Bytes make(std::uint8_t type, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3,
                      std::uint8_t value4, std::uint8_t value5);
    static Bytes make(std::uint8_t type, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3,
                      std::uint8_t value4, std::uint16_t extra);
    static Bytes make(std::uint8_t type, std::uint8_t value1, std::uint8_t value2, std::uint16_t extra);
    static Bytes make(std::uint8_t type, std::uint8_t value, std::uint16_t extra);
    static Bytes make(std::uint8_t type, std::uint16_t value1, std::uint16_t value2, std::uint16_t value3,
                      std::uint16_t value4, std::uint16_t value5);
    static Bytes make(std::uint8_t type, std::uint32_t value);
    static Bytes make(std::uint8_t type, std::uint32_t value, std::uint8_t slot);
    static Bytes make(std::uint8_t type, std::uint64_t value);
    static Bytes make(std::uint8_t type, double value);
    static Bytes make(std::uint8_t type, std::uint8_t index, double value);
    // DYNAMIC, the text last; the size field counts the fixed fields before the text too.
    static Bytes make(std::uint8_t type, std::string_view s);
    static Bytes make(std::uint8_t type, std::uint8_t slot, std::string_view s);
    static Bytes make(std::uint8_t type, std::uint8_t mode, std::uint16_t value, std::string_view str);
    static Bytes make(std::uint8_t type, std::uint8_t mode, std::uint32_t sugested_room_id, std::string_view str);
    static Bytes make(std::uint8_t type, std::uint8_t mode, std::uint16_t value, std::uint32_t sugested_room_id,
                      std::string_view str);
    // The bytes as given: DYNAMIC with a size field when `addDynamicSize`, else FIXEDSIZE (the receiver knows
    // the length from the type code).
    static Bytes make(std::uint8_t type, std::span<const std::uint8_t> bytes, bool addDynamicSize);
};

}  // namespace net
