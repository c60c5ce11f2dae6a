#pragma once
// The parsers of payloads that end with a text (DYNAMIC): the fixed fields first, then UTF-8 bytes up to the
// end of the payload. The text bytes are collected in `chars` and decoded by `seal`, so the text exists only
// after a verified checksum. Also the parser of raw byte payloads.

#include <cstdint>
#include <string>

#include "net/wire/bytes.h"
#include "net/wire/request_fields.h"
#include "net/wire/requests_fixed.h"
#include "net/wire/wire_text.h"

namespace net {

// The text that ends a payload: the collected bytes and, once sealed, their text.
class TextRequest : public RequestBase {
public:
    TextRequest() : RequestBase(RequestSizeType::DYNAMIC) {}

    void seal() override { utfString = DecodeUtf8(chars); }

    std::string utfString;
    Bytes chars;

protected:
    void append(std::uint8_t b) { chars.push_back(b); }
    void clearTail();
};

// Fixed fields, then a text.
template <class Fields, auto... MEMBERS>
using TextFieldsRequest = FieldsRequest<TextRequest, Fields, MEMBERS...>;

struct NoFields {};
struct RequestShortAndStringFields {
    std::uint16_t shortValue = 0;
};
struct RequestByteShortAndStringFields : Request1ByteFields, RequestShortAndStringFields {};
struct RequestByteShortUintAndStringFields : RequestByteShortAndStringFields, RequestUintFields {};

using RequestString = TextFieldsRequest<NoFields>;
using RequestByteAndString = TextFieldsRequest<Request1ByteFields, &Request1ByteFields::byteValue>;
using RequestShortAndString = TextFieldsRequest<RequestShortAndStringFields, &RequestShortAndStringFields::shortValue>;
using RequestUintAndString = TextFieldsRequest<RequestUintFields, &RequestUintFields::uintValue>;
using RequestDoubleAndString = TextFieldsRequest<RequestDoubleFields, &RequestDoubleFields::doubleValue>;
using RequestByteShortAndString =
    TextFieldsRequest<RequestByteShortAndStringFields, &RequestByteShortAndStringFields::byteValue,
                      &RequestByteShortAndStringFields::shortValue>;
using RequestByteShortUintAndString =
    TextFieldsRequest<RequestByteShortUintAndStringFields, &RequestByteShortUintAndStringFields::byteValue,
                      &RequestByteShortUintAndStringFields::shortValue,
                      &RequestByteShortUintAndStringFields::uintValue>;

// The raw bytes that end a payload.
class ByteTailRequest : public RequestBase {
public:
    ByteTailRequest() : RequestBase(RequestSizeType::DYNAMIC) {}

    Bytes bytes;

protected:
    void append(std::uint8_t b) { bytes.push_back(b); }
    void clearTail();
};

// u8 (the seat), then raw bytes to the end of the payload (a voice frame).
using RequestByteArray = FieldsRequest<ByteTailRequest, Request1ByteFields, &Request1ByteFields::byteValue>;

}  // namespace net
