#pragma once
// The parsers of payloads that end with a text (DYNAMIC): the fixed fields first, then UTF-8 bytes up to the
// end of the payload. The text bytes are collected in `chars` and decoded by `seal`, so the text exists only
// after a verified checksum. Also the parser of raw byte payloads.

#include <array>
#include <cstdint>
#include <string>

#include "net/wire/bytes.h"
#include "net/wire/request.h"
#include "net/wire/wire_text.h"

namespace net {

// The common part of the text parsers: the collected bytes and the text.
class TextRequest : public RequestBase {
public:
    TextRequest() : RequestBase(RequestSizeType::DYNAMIC) {}

    void seal() override { utfString = DecodeUtf8(chars); }

    std::string utfString;
    Bytes chars;

protected:
    void resetText();
};

class RequestString : public TextRequest {
public:
    void populate(std::uint8_t b) override { chars.push_back(b); }
    void reset() override { resetText(); }
};

// u8, text.
class RequestByteAndString : public TextRequest {
public:
    void populate(std::uint8_t b) override {
        if (counter == 0) {
            byteValue = b;
        } else {
            chars.push_back(b);
        }
        ++counter;
    }
    void reset() override {
        resetText();
        byteValue = 0;
        counter = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint32_t counter = 0;
};

// u16, text.
class RequestShortAndString : public TextRequest {
public:
    void populate(std::uint8_t b) override {
        if (counter < 2) {
            ShiftIn(shortValue, b);
        } else {
            chars.push_back(b);
        }
        ++counter;
    }
    void reset() override {
        resetText();
        shortValue = 0;
        counter = 0;
    }

    std::uint16_t shortValue = 0;
    std::uint32_t counter = 0;
};

// u32, text.
class RequestUintAndString : public TextRequest {
public:
    void populate(std::uint8_t b) override {
        if (counter < 4) {
            ShiftIn(uintValue, b);
        } else {
            chars.push_back(b);
        }
        ++counter;
    }
    void reset() override {
        resetText();
        uintValue = 0;
        counter = 0;
    }

    std::uint32_t uintValue = 0;
    std::uint32_t counter = 0;
};

// f64, text.
class RequestDoubleAndString : public TextRequest {
public:
    void populate(std::uint8_t b) override {
        if (counter < 8) {
            d[counter] = b;
            if (counter == 7) doubleValue = DoubleFromLittleEndian(d);
        } else {
            chars.push_back(b);
        }
        ++counter;
    }
    void reset() override {
        resetText();
        doubleValue = 0;
        d = {};
        counter = 0;
    }

    double doubleValue = 0;
    std::uint32_t counter = 0;
    std::array<std::uint8_t, 8> d{};
};

// u8, u16, text.
class RequestByteShortAndString : public TextRequest {
public:
    void populate(std::uint8_t b) override {
        if (counter == 0) {
            byteValue = b;
        } else if (counter < 3) {
            ShiftIn(shortValue, b);
        } else {
            chars.push_back(b);
        }
        ++counter;
    }
    void reset() override {
        resetText();
        byteValue = 0;
        shortValue = 0;
        counter = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint16_t shortValue = 0;
    std::uint32_t counter = 0;
};

// u8, u16, u32, text.
class RequestByteShortUintAndString : public TextRequest {
public:
    void populate(std::uint8_t b) override {
        if (counter == 0) {
            byteValue = b;
        } else if (counter < 3) {
            ShiftIn(shortValue, b);
        } else if (counter < 7) {
            ShiftIn(uintValue, b);
        } else {
            chars.push_back(b);
        }
        ++counter;
    }
    void reset() override {
        resetText();
        byteValue = 0;
        shortValue = 0;
        uintValue = 0;
        counter = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint16_t shortValue = 0;
    std::uint32_t uintValue = 0;
    std::uint32_t counter = 0;
};

// u8 (the seat), then raw bytes to the end of the payload (a voice frame).
class RequestByteArray : public RequestBase {
public:
    RequestByteArray() : RequestBase(RequestSizeType::DYNAMIC) {}

    void populate(std::uint8_t b) override {
        if (counter == 0) {
            byteValue = b;
        } else {
            bytes.push_back(b);
        }
        ++counter;
    }
    void reset() override;

    Bytes bytes;
    std::uint8_t byteValue = 0;
    std::uint32_t counter = 0;
};

}  // namespace net
