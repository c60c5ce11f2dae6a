/*
 * Lays out outgoing packages byte by byte. An overload with a payload works out its exact length,
 * lets `Start` allocate the array and write the marker, type code and any size field, fills the
 * payload through `Writer`, and has `Finish` sum it all. The checksum has to come last because it
 * covers everything after the marker. Nothing is shared between calls; the array is handed on by
 * value from step to step.
 */
#include "net/wire/package_formatter.h"

#include <bit>
#include <cstring>

namespace net {

namespace {

constexpr std::size_t HEADER = 5;      // marker and type code
constexpr std::size_t SIZE_FIELD = 4;  // the payload size of DYNAMIC packages
constexpr std::uint8_t FIXED_SUM = 2;  // fixed payloads are 1 to 42 bytes, so 2 to 43 summed bytes

// Writes payload fields one after the other, from the first byte after the header (and size field).
class Writer {
public:
    // Keeps a reference to the array and checks no bounds, so the payload length given to `Start`
    // must equal the bytes written through it. The calls return the writer itself, so fields are
    // chained in the order they go out.
    Writer(Bytes& bytes, std::size_t at) : _bytes(bytes), _at(at) {}

    Writer& u8(std::uint8_t v) {
        _bytes[_at++] = v;
        return *this;
    }
    // The high byte goes first: 0x1234 is written as 12 34. The wider integers are built from this
    // one and keep the same order.
    Writer& u16(std::uint16_t v) { return u8(static_cast<std::uint8_t>(v >> 8)).u8(static_cast<std::uint8_t>(v)); }
    Writer& u32(std::uint32_t v) { return u16(static_cast<std::uint16_t>(v >> 16)).u16(static_cast<std::uint16_t>(v)); }
    Writer& u64(std::uint64_t v) { return u32(static_cast<std::uint32_t>(v >> 32)).u32(static_cast<std::uint32_t>(v)); }
    // Least significant byte first, the opposite of the integers.
    Writer& f64(double v) {
        // The value 1.0 has the bits 0x3FF0000000000000 and is written as six zero bytes, then F0
        // 3F.
        auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i, bits >>= 8) u8(static_cast<std::uint8_t>(bits));
        return *this;
    }
    Writer& raw(const void* data, std::size_t length) {
        // An empty view may have a null data pointer, which `memcpy` must not be given even for a
        // length of zero.
        if (length > 0) std::memcpy(_bytes.data() + _at, data, length);
        _at += length;
        return *this;
    }

private:
    Bytes& _bytes;
    std::size_t _at;
};

// An array for a package of `payload` bytes with the marker and type code written, and its size field when
// `dynamic`. `checkSumSize` is the width the caller works out.
Bytes Start(std::uint8_t type, std::size_t payload, bool dynamic, std::uint8_t checkSumSize) {
    // The vector starts out zeroed and already includes room for the checksum, so nothing has to
    // grow later.
    Bytes bytes(HEADER + (dynamic ? SIZE_FIELD : 0) + payload + checkSumSize);
    PackageFormatter::addMarker(bytes);
    bytes[4] = type;
    // The size field counts the payload alone, without itself, the type code or the checksum.
    if (dynamic) Writer(bytes, HEADER).u32(static_cast<std::uint32_t>(payload));
    return bytes;
}

Bytes StartFixed(std::uint8_t type, std::size_t payload) { return Start(type, payload, false, FIXED_SUM); }

// The checksum width of a DYNAMIC package of `payload` bytes: the type code and size field are summed too.
std::uint8_t DynamicSum(std::size_t payload) {
    // A payload of 252 bytes makes 257 summed bytes and a two-byte checksum; one byte more makes
    // 258 and needs three.
    return PackageFormatter::calculateCheckSumSize(static_cast<std::uint32_t>(1 + SIZE_FIELD + payload));
}

constexpr std::size_t FIXED_AT = HEADER;
constexpr std::size_t DYNAMIC_AT = HEADER + SIZE_FIELD;

// Takes the array by value so that callers can move it in and no copy is made. A byte changed
// after this step would no longer match the sum.
Bytes Finish(Bytes bytes, std::uint8_t checkSumSize) {
    PackageFormatter::addCheckSum(bytes, checkSumSize);
    return bytes;
}

}  // namespace

// The limits come from the largest possible sum: 257 * 255 = 65,535 just fits two bytes, and
// 65,793 * 255 = 16,777,215 just fits three.
std::uint8_t PackageFormatter::calculateCheckSumSize(std::uint32_t size) {
    if (size == 0) return 0;
    if (size == 1) return 1;
    if (size <= 257) return 2;
    if (size <= 65793) return 3;
    return 4;
}

void PackageFormatter::addMarker(std::span<std::uint8_t> bytes) {
    // A shorter array is left untouched rather than given part of a marker.
    if (bytes.size() < 4) return;
    bytes[0] = 0xFF;
    bytes[1] = 0xFD;
    bytes[2] = 0xFD;
    bytes[3] = 0xFF;
}

void PackageFormatter::addCheckSum(std::span<std::uint8_t> bytes, std::uint8_t checkSumSize) {
    // An unusable width, or an array too short to hold it, leaves the bytes as they are.
    if (checkSumSize < 1 || checkSumSize > 4 || bytes.size() < checkSumSize) return;
    const std::size_t end = bytes.size() - checkSumSize;
    std::uint32_t sum = 0;
    // With fewer than five bytes in front there is no type code to sum, so the sum stays zero and
    // zeros are written.
    if (end >= HEADER) {
        for (std::size_t i = 4; i < end; ++i) sum += bytes[i];
    }
    for (std::size_t i = 0; i < checkSumSize; ++i) {
        // Filled from the back, lowest byte first, which leaves the number big-endian. A sum of
        // 300 in two bytes becomes 01 2C.
        bytes[bytes.size() - 1 - i] = static_cast<std::uint8_t>(sum >> (8 * i));
    }
}

Bytes PackageFormatter::make(std::uint8_t type) { return Start(type, 0, false, 0); }

// Type 7 with value 5 gives FF FD FD FF 07 05 00 0C: the marker is not summed, and 7 + 5 = 12.
Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t value) {
    Bytes bytes = StartFixed(type, 1);
    Writer(bytes, FIXED_AT).u8(value);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t value, std::uint8_t value2) {
    Bytes bytes = StartFixed(type, 2);
    Writer(bytes, FIXED_AT).u8(value).u8(value2);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t value, std::uint8_t extra1, std::uint8_t extra2) {
    Bytes bytes = StartFixed(type, 3);
    Writer(bytes, FIXED_AT).u8(value).u8(extra1).u8(extra2);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t value, std::uint8_t extra1, std::uint8_t extra2,
                             std::uint8_t extra3) {
    Bytes bytes = StartFixed(type, 4);
    Writer(bytes, FIXED_AT).u8(value).u8(extra1).u8(extra2).u8(extra3);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3,
                             std::uint8_t value4, std::uint8_t value5) {
    Bytes bytes = StartFixed(type, 5);
    Writer(bytes, FIXED_AT).u8(value1).u8(value2).u8(value3).u8(value4).u8(value5);
    return Finish(std::move(bytes), FIXED_SUM);
}

// Four single bytes and a two-byte number make the payload of 6.
Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t value1, std::uint8_t value2, std::uint8_t value3,
                             std::uint8_t value4, std::uint16_t extra) {
    Bytes bytes = StartFixed(type, 6);
    Writer(bytes, FIXED_AT).u8(value1).u8(value2).u8(value3).u8(value4).u16(extra);
    return Finish(std::move(bytes), FIXED_SUM);
}

// Has the same payload length as the overload with four single bytes, so only the type code tells
// a receiver how to split it.
Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t value1, std::uint8_t value2, std::uint16_t extra) {
    Bytes bytes = StartFixed(type, 4);
    Writer(bytes, FIXED_AT).u8(value1).u8(value2).u16(extra);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t value, std::uint16_t extra) {
    Bytes bytes = StartFixed(type, 3);
    Writer(bytes, FIXED_AT).u8(value).u16(extra);
    return Finish(std::move(bytes), FIXED_SUM);
}

// Five numbers of two bytes each, hence 10.
Bytes PackageFormatter::make(std::uint8_t type, std::uint16_t value1, std::uint16_t value2, std::uint16_t value3,
                             std::uint16_t value4, std::uint16_t value5) {
    Bytes bytes = StartFixed(type, 10);
    Writer(bytes, FIXED_AT).u16(value1).u16(value2).u16(value3).u16(value4).u16(value5);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, std::uint32_t value) {
    Bytes bytes = StartFixed(type, 4);
    Writer(bytes, FIXED_AT).u32(value);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, std::uint32_t value, std::uint8_t slot) {
    Bytes bytes = StartFixed(type, 5);
    Writer(bytes, FIXED_AT).u32(value).u8(slot);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, std::uint64_t value) {
    Bytes bytes = StartFixed(type, 8);
    Writer(bytes, FIXED_AT).u64(value);
    return Finish(std::move(bytes), FIXED_SUM);
}

Bytes PackageFormatter::make(std::uint8_t type, double value) {
    Bytes bytes = StartFixed(type, 8);
    Writer(bytes, FIXED_AT).f64(value);
    return Finish(std::move(bytes), FIXED_SUM);
}

// One index byte, big-endian or not, comes before the eight bytes of the double, hence 9.
Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t index, double value) {
    Bytes bytes = StartFixed(type, 9);
    Writer(bytes, FIXED_AT).u8(index).f64(value);
    return Finish(std::move(bytes), FIXED_SUM);
}

// Type 7 with "Hi" gives the marker, 07, the size 00 00 00 02, then 48 69 and the checksum 00 BA,
// since 7 + 2 + 72 + 105 = 186. An empty text still carries its size field and a two-byte
// checksum.
Bytes PackageFormatter::make(std::uint8_t type, std::string_view s) {
    const std::uint8_t checkSumSize = DynamicSum(s.size());
    Bytes bytes = Start(type, s.size(), true, checkSumSize);
    Writer(bytes, DYNAMIC_AT).raw(s.data(), s.size());
    return Finish(std::move(bytes), checkSumSize);
}

// The slot byte counts as payload, so the 1 has to appear both in the checksum width and in the
// array length.
Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t slot, std::string_view s) {
    const std::uint8_t checkSumSize = DynamicSum(1 + s.size());
    Bytes bytes = Start(type, 1 + s.size(), true, checkSumSize);
    Writer(bytes, DYNAMIC_AT).u8(slot).raw(s.data(), s.size());
    return Finish(std::move(bytes), checkSumSize);
}

// The 3 stands for the mode byte and the two-byte value in front of the text.
Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t mode, std::uint16_t value, std::string_view str) {
    const std::uint8_t checkSumSize = DynamicSum(3 + str.size());
    Bytes bytes = Start(type, 3 + str.size(), true, checkSumSize);
    Writer(bytes, DYNAMIC_AT).u8(mode).u16(value).raw(str.data(), str.size());
    return Finish(std::move(bytes), checkSumSize);
}

// The 5 is the mode byte plus a four-byte room id. The type of the third argument alone selects
// this layout over the one with a two-byte value.
Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t mode, std::uint32_t sugested_room_id,
                             std::string_view str) {
    const std::uint8_t checkSumSize = DynamicSum(5 + str.size());
    Bytes bytes = Start(type, 5 + str.size(), true, checkSumSize);
    Writer(bytes, DYNAMIC_AT).u8(mode).u32(sugested_room_id).raw(str.data(), str.size());
    return Finish(std::move(bytes), checkSumSize);
}

// One, two and four bytes precede the text, hence 7.
Bytes PackageFormatter::make(std::uint8_t type, std::uint8_t mode, std::uint16_t value, std::uint32_t sugested_room_id,
                             std::string_view str) {
    const std::uint8_t checkSumSize = DynamicSum(7 + str.size());
    Bytes bytes = Start(type, 7 + str.size(), true, checkSumSize);
    Writer(bytes, DYNAMIC_AT).u8(mode).u16(value).u32(sugested_room_id).raw(str.data(), str.size());
    return Finish(std::move(bytes), checkSumSize);
}

// Without a size field the width still follows the length instead of using `FIXED_SUM`: 300 bytes
// make 301 summed bytes and a three-byte checksum. An empty span gives one checksum byte, whereas
// the overload taking only a type code writes none.
Bytes PackageFormatter::make(std::uint8_t type, std::span<const std::uint8_t> bytes, bool addDynamicSize) {
    const std::uint8_t checkSumSize =
        addDynamicSize ? DynamicSum(bytes.size()) : calculateCheckSumSize(static_cast<std::uint32_t>(1 + bytes.size()));
    Bytes package = Start(type, bytes.size(), addDynamicSize, checkSumSize);
    // The start position has to follow the same flag as `Start`, or the payload would overwrite
    // the size field or leave a gap after the type code.
    Writer(package, addDynamicSize ? DYNAMIC_AT : FIXED_AT).raw(bytes.data(), bytes.size());
    return Finish(std::move(package), checkSumSize);
}

}  // namespace net
