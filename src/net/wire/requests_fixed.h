/*
 * Describes fixed-size payloads as plain structs and binds them to parsers through ordered lists
 * of member pointers. The list alone decides payload order and length; declaration order,
 * inheritance and padding play no part. A parser announces the summed widths as its target size,
 * from which the frame reader works out where the checksum starts, so a member's type and its
 * place in the list are part of the protocol. The initialisers here are the values that `reset`
 * restores.
 */
#pragma once
// The parsers of fixed-size payloads, each a fields struct read member by member (see request_fields.h).
// The fields structs grow from one another where one payload is another with more fields.

#include <array>
#include <cstdint>

#include "net/wire/request_fields.h"

namespace net {

// A base for the structs that carry a `byteValue`. The pointer &Request2ByteFields::byteValue has
// Request1ByteFields as its class, which is why the layout accepts members of a base of the fields
// struct.
struct Request1ByteFields {
    // Must stay an unsigned integer other than bool: `Field` has no form for signed integers or
    // bool, so listing such a member would not compile.
    std::uint8_t byteValue = 0;
};
struct Request2ByteFields : Request1ByteFields {
    std::uint8_t byteValue2 = 0;
};
struct Request3ByteFields : Request2ByteFields {
    std::uint8_t byteValue3 = 0;
};
struct Request4ByteFields : Request3ByteFields {
    std::uint8_t byteValue4 = 0;
};
// A member added here is read only if the alias lists it too; unlisted, it keeps its initial value
// and the payload stays five bytes long.
struct Request5ByteFields : Request4ByteFields {
    std::uint8_t byteValue5 = 0;
};

using Request1Byte = FixedFieldsRequest<Request1ByteFields, &Request1ByteFields::byteValue>;
using Request2Byte =
    FixedFieldsRequest<Request2ByteFields, &Request2ByteFields::byteValue, &Request2ByteFields::byteValue2>;
using Request3Byte = FixedFieldsRequest<Request3ByteFields, &Request3ByteFields::byteValue,
                                        &Request3ByteFields::byteValue2, &Request3ByteFields::byteValue3>;
using Request4Byte =
    FixedFieldsRequest<Request4ByteFields, &Request4ByteFields::byteValue, &Request4ByteFields::byteValue2,
                       &Request4ByteFields::byteValue3, &Request4ByteFields::byteValue4>;
using Request5Byte = FixedFieldsRequest<Request5ByteFields, &Request5ByteFields::byteValue,
                                        &Request5ByteFields::byteValue2, &Request5ByteFields::byteValue3,
                                        &Request5ByteFields::byteValue4, &Request5ByteFields::byteValue5>;

// u8 × n, then a u16.
template <class Prefix>
struct BytesAndShortFields : Prefix {
    // Follows the prefix bytes directly. For Request2ByteAndShort the payload 01 02 03 04 gives
    // byteValue 1, byteValue2 2 and shortValue 0x0304, which is 772.
    std::uint16_t shortValue = 0;
};
using Request2ByteAndShortFields = BytesAndShortFields<Request2ByteFields>;
using Request3ByteAndShortFields = BytesAndShortFields<Request3ByteFields>;
using Request4ByteAndShortFields = BytesAndShortFields<Request4ByteFields>;

using Request2ByteAndShort =
    FixedFieldsRequest<Request2ByteAndShortFields, &Request2ByteAndShortFields::byteValue,
                       &Request2ByteAndShortFields::byteValue2, &Request2ByteAndShortFields::shortValue>;
using Request3ByteAndShort =
    FixedFieldsRequest<Request3ByteAndShortFields, &Request3ByteAndShortFields::byteValue,
                       &Request3ByteAndShortFields::byteValue2, &Request3ByteAndShortFields::byteValue3,
                       &Request3ByteAndShortFields::shortValue>;
using Request4ByteAndShort =
    FixedFieldsRequest<Request4ByteAndShortFields, &Request4ByteAndShortFields::byteValue,
                       &Request4ByteAndShortFields::byteValue2, &Request4ByteAndShortFields::byteValue3,
                       &Request4ByteAndShortFields::byteValue4, &Request4ByteAndShortFields::shortValue>;

// u8, u8, u16.
struct RequestByteByteAndShortFields : Request1ByteFields {
    // A different name from `byteValue2`: the four payload bytes are laid out as in
    // Request2ByteAndShort, but code written for one type does not fit the other.
    std::uint8_t byte2Value = 0;
    std::uint16_t shortValue = 0;
};
using RequestByteByteAndShort =
    FixedFieldsRequest<RequestByteByteAndShortFields, &RequestByteByteAndShortFields::byteValue,
                       &RequestByteByteAndShortFields::byte2Value, &RequestByteByteAndShortFields::shortValue>;

struct Request1ShortFields {
    // In RequestByteShort this takes payload bytes 1 and 2. Any padding the compiler puts before
    // it is not counted, so that payload is three bytes.
    std::uint16_t ushortValue = 0;
};
using Request1Short = FixedFieldsRequest<Request1ShortFields, &Request1ShortFields::ushortValue>;

// u8, u16.
struct RequestByteShortFields : Request1ByteFields, Request1ShortFields {};
using RequestByteShort = FixedFieldsRequest<RequestByteShortFields, &RequestByteShortFields::byteValue,
                                            &RequestByteShortFields::ushortValue>;

// u8, u16, u16 (and a third u16).
struct RequestByteShortAndShortFields : Request1ByteFields {
    std::uint16_t shortValue1 = 0;
    std::uint16_t shortValue2 = 0;
};
// Adds payload bytes 5 and 6 to the five bytes of its base, making seven.
struct RequestByteShortShortAndShortFields : RequestByteShortAndShortFields {
    std::uint16_t shortValue3 = 0;
};
using RequestByteShortAndShort =
    FixedFieldsRequest<RequestByteShortAndShortFields, &RequestByteShortAndShortFields::byteValue,
                       &RequestByteShortAndShortFields::shortValue1, &RequestByteShortAndShortFields::shortValue2>;
using RequestByteShortShortAndShort =
    FixedFieldsRequest<RequestByteShortShortAndShortFields, &RequestByteShortShortAndShortFields::byteValue,
                       &RequestByteShortShortAndShortFields::shortValue1,
                       &RequestByteShortShortAndShortFields::shortValue2,
                       &RequestByteShortShortAndShortFields::shortValue3>;

// 5 × u16.
struct Request5ShortFields {
    // Ten payload bytes in all. Byte 6 passes three fields of two bytes and becomes the high byte
    // of `shortValue4`.
    std::uint16_t shortValue1 = 0;
    std::uint16_t shortValue2 = 0;
    std::uint16_t shortValue3 = 0;
    std::uint16_t shortValue4 = 0;
    std::uint16_t shortValue5 = 0;
};
using Request5Short = FixedFieldsRequest<Request5ShortFields, &Request5ShortFields::shortValue1,
                                         &Request5ShortFields::shortValue2, &Request5ShortFields::shortValue3,
                                         &Request5ShortFields::shortValue4, &Request5ShortFields::shortValue5>;

// Shared by the two mixed parsers below, which differ only in their lists: 05 00 00 00 07 read by
// RequestByteAndUint and 00 00 00 07 05 read by RequestUintAndByte both give byteValue 5 and
// uintValue 7.
struct RequestUintFields {
    std::uint32_t uintValue = 0;
};
using RequestUint = FixedFieldsRequest<RequestUintFields, &RequestUintFields::uintValue>;

// A u8 and a u32, in either order.
struct RequestByteAndUintFields : Request1ByteFields, RequestUintFields {};
using RequestByteAndUint = FixedFieldsRequest<RequestByteAndUintFields, &RequestByteAndUintFields::byteValue,
                                              &RequestByteAndUintFields::uintValue>;
using RequestUintAndByte = FixedFieldsRequest<RequestByteAndUintFields, &RequestByteAndUintFields::uintValue,
                                              &RequestByteAndUintFields::byteValue>;

struct RequestDoubleFields {
    // Stays 0 until the eighth byte arrives. The bytes 00 00 00 00 00 00 F0 3F give 1.0.
    double doubleValue = 0;
};
using RequestDouble = FixedFieldsRequest<RequestDoubleFields, &RequestDoubleFields::doubleValue>;

// u8, f64.
struct RequestByteAndDoubleFields : Request1ByteFields, RequestDoubleFields {};
using RequestByteAndDouble = FixedFieldsRequest<RequestByteAndDoubleFields, &RequestByteAndDoubleFields::byteValue,
                                                &RequestByteAndDoubleFields::doubleValue>;

// The packed 42-byte game state.
struct RequestGameStateArrayFields {
    // Payload byte n lands in bytes[n] unchanged; unpacking is left to the reader of the array.
    std::array<std::uint8_t, 42> bytes{};
};
using RequestGameStateArray = FixedFieldsRequest<RequestGameStateArrayFields, &RequestGameStateArrayFields::bytes>;

// Six u16 face counters, as they arrive.
struct RequestDiceHistoryFields {
    // Counter i occupies bytes[2 * i] and bytes[2 * i + 1]. Declared as bytes, the pairs are not
    // combined here, unlike the u16 array of RequestGameOverFields.
    std::array<std::uint8_t, 12> bytes{};
};
using RequestDiceHistory = FixedFieldsRequest<RequestDiceHistoryFields, &RequestDiceHistoryFields::bytes>;

// The end of a game: bytes 0 mode, 1 totalPlayersBuyIn, 2-3 buyin, 4-5 extraRollsCounter, 6 slot, 7 winnerSlot,
// 8-11 pot, 12-15 the four positions, 16-23 the four ticket counters (u16 each).
struct RequestGameOverFields {
    std::uint8_t mode = 0;
    std::uint8_t totalPlayersBuyIn = 0;
    // Payload bytes 01 F4 give 500.
    std::uint16_t buyin = 0;
    std::uint16_t extraRollsCounter = 0;
    std::uint8_t slot = 0;
    std::uint8_t winnerSlot = 0;
    // position[i] is payload byte 12 + i.
    std::array<std::uint8_t, 4> position{};
    // Each element is built high byte first: payload byte 19 is byte 3 of this array, so it
    // becomes the low byte of element 1.
    std::array<std::uint16_t, 4> tickets_collected{};
    // Declared last but listed before `position`, so it is read from bytes 8-11. With it the
    // payload comes to 24 bytes.
    std::uint32_t pot = 0;
};
using RequestGameOver =
    FixedFieldsRequest<RequestGameOverFields, &RequestGameOverFields::mode, &RequestGameOverFields::totalPlayersBuyIn,
                       &RequestGameOverFields::buyin, &RequestGameOverFields::extraRollsCounter,
                       &RequestGameOverFields::slot, &RequestGameOverFields::winnerSlot, &RequestGameOverFields::pot,
                       &RequestGameOverFields::position, &RequestGameOverFields::tickets_collected>;

}  // namespace net
