#pragma once
// The parsers of fixed-size payloads. Fields are filled by position as the bytes arrive; integers are
// big-endian and built by shifting, doubles arrive least significant byte first. Bytes beyond the payload
// length are ignored.

#include <array>
#include <cstdint>

#include "net/wire/request.h"
#include "net/wire/wire_text.h"

namespace net {

// A fixed-size parser of `SIZE` payload bytes.
template <std::uint32_t SIZE>
class FixedRequest : public RequestBase {
public:
    static constexpr std::uint32_t SIZE_OF_PAYLOAD = SIZE;
    FixedRequest() : RequestBase(RequestSizeType::FIXEDSIZE) { setTargetSize(SIZE); }
};

class Request1Byte : public FixedRequest<1> {
public:
    void populate(std::uint8_t b) override { byteValue = b; }
    void reset() override { byteValue = 0; }

    std::uint8_t byteValue = 0;
};

class Request1Short : public FixedRequest<2> {
public:
    void populate(std::uint8_t b) override { ShiftIn(ushortValue, b); }
    void reset() override { ushortValue = 0; }

    std::uint16_t ushortValue = 0;
};

class Request2Byte : public FixedRequest<2> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
                byteValue2 = b;
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override { counter = byteValue = byteValue2 = 0; }

    std::uint8_t byteValue = 0;
    std::uint8_t byteValue2 = 0;
    std::uint8_t counter = 0;
};

class Request3Byte : public FixedRequest<3> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
                byteValue2 = b;
                break;
            case 2:
                byteValue3 = b;
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override { counter = byteValue = byteValue2 = byteValue3 = 0; }

    std::uint8_t byteValue = 0;
    std::uint8_t byteValue2 = 0;
    std::uint8_t byteValue3 = 0;
    std::uint8_t counter = 0;
};

class Request4Byte : public FixedRequest<4> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
                byteValue2 = b;
                break;
            case 2:
                byteValue3 = b;
                break;
            case 3:
                byteValue4 = b;
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override { counter = byteValue = byteValue2 = byteValue3 = byteValue4 = 0; }

    std::uint8_t byteValue = 0;
    std::uint8_t byteValue2 = 0;
    std::uint8_t byteValue3 = 0;
    std::uint8_t byteValue4 = 0;
    std::uint8_t counter = 0;
};

class Request5Byte : public FixedRequest<5> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
                byteValue2 = b;
                break;
            case 2:
                byteValue3 = b;
                break;
            case 3:
                byteValue4 = b;
                break;
            case 4:
                byteValue5 = b;
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override { counter = byteValue = byteValue2 = byteValue3 = byteValue4 = byteValue5 = 0; }

    std::uint8_t byteValue = 0;
    std::uint8_t byteValue2 = 0;
    std::uint8_t byteValue3 = 0;
    std::uint8_t byteValue4 = 0;
    std::uint8_t byteValue5 = 0;
    std::uint8_t counter = 0;
};

// u8, u8, u16.
class Request2ByteAndShort : public FixedRequest<4> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
                byteValue2 = b;
                break;
            case 2:
            case 3:
                ShiftIn(shortValue, b);
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = byteValue2 = 0;
        shortValue = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint8_t byteValue2 = 0;
    std::uint16_t shortValue = 0;
    std::uint8_t counter = 0;
};

// 3 × u8, u16.
class Request3ByteAndShort : public FixedRequest<5> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
                byteValue2 = b;
                break;
            case 2:
                byteValue3 = b;
                break;
            case 3:
            case 4:
                ShiftIn(shortValue, b);
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = byteValue2 = byteValue3 = 0;
        shortValue = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint8_t byteValue2 = 0;
    std::uint8_t byteValue3 = 0;
    std::uint16_t shortValue = 0;
    std::uint8_t counter = 0;
};

// 4 × u8, u16.
class Request4ByteAndShort : public FixedRequest<6> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
                byteValue2 = b;
                break;
            case 2:
                byteValue3 = b;
                break;
            case 3:
                byteValue4 = b;
                break;
            case 4:
            case 5:
                ShiftIn(shortValue, b);
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = byteValue2 = byteValue3 = byteValue4 = 0;
        shortValue = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint8_t byteValue2 = 0;
    std::uint8_t byteValue3 = 0;
    std::uint8_t byteValue4 = 0;
    std::uint16_t shortValue = 0;
    std::uint8_t counter = 0;
};

// u8, u8, u16.
class RequestByteByteAndShort : public FixedRequest<4> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
                byte2Value = b;
                break;
            case 2:
            case 3:
                ShiftIn(shortValue, b);
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = byte2Value = 0;
        shortValue = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint8_t byte2Value = 0;
    std::uint16_t shortValue = 0;
    std::uint8_t counter = 0;
};

// u8, u16.
class RequestByteShort : public FixedRequest<3> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
            case 2:
                ShiftIn(ushortValue, b);
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = 0;
        ushortValue = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint16_t ushortValue = 0;
    std::uint8_t counter = 0;
};

// u8, u16, u16.
class RequestByteShortAndShort : public FixedRequest<5> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
            case 2:
                ShiftIn(shortValue1, b);
                break;
            case 3:
            case 4:
                ShiftIn(shortValue2, b);
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = 0;
        shortValue1 = shortValue2 = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint16_t shortValue1 = 0;
    std::uint16_t shortValue2 = 0;
    std::uint8_t counter = 0;
};

// u8, u16, u16, u16.
class RequestByteShortShortAndShort : public FixedRequest<7> {
public:
    void populate(std::uint8_t b) override {
        switch (counter) {
            case 0:
                byteValue = b;
                break;
            case 1:
            case 2:
                ShiftIn(shortValue1, b);
                break;
            case 3:
            case 4:
                ShiftIn(shortValue2, b);
                break;
            case 5:
            case 6:
                ShiftIn(shortValue3, b);
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = 0;
        shortValue1 = shortValue2 = shortValue3 = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint16_t shortValue1 = 0;
    std::uint16_t shortValue2 = 0;
    std::uint16_t shortValue3 = 0;
    std::uint8_t counter = 0;
};

// 5 × u16.
class Request5Short : public FixedRequest<10> {
public:
    void populate(std::uint8_t b) override {
        switch (counter / 2) {
            case 0:
                ShiftIn(shortValue1, b);
                break;
            case 1:
                ShiftIn(shortValue2, b);
                break;
            case 2:
                ShiftIn(shortValue3, b);
                break;
            case 3:
                ShiftIn(shortValue4, b);
                break;
            case 4:
                ShiftIn(shortValue5, b);
                break;
            default:
                return;
        }
        ++counter;
    }
    void reset() override {
        counter = 0;
        shortValue1 = shortValue2 = shortValue3 = shortValue4 = shortValue5 = 0;
    }

    std::uint16_t shortValue1 = 0;
    std::uint16_t shortValue2 = 0;
    std::uint16_t shortValue3 = 0;
    std::uint16_t shortValue4 = 0;
    std::uint16_t shortValue5 = 0;
    std::uint8_t counter = 0;
};

class RequestUint : public FixedRequest<4> {
public:
    void populate(std::uint8_t b) override {
        if (counter >= 4) return;
        ShiftIn(uintValue, b);
        ++counter;
    }
    void reset() override {
        counter = 0;
        uintValue = 0;
    }

    std::uint32_t uintValue = 0;
    std::uint8_t counter = 0;
};

// u8, u32.
class RequestByteAndUint : public FixedRequest<5> {
public:
    void populate(std::uint8_t b) override {
        if (counter >= 5) return;
        if (counter == 0) {
            byteValue = b;
        } else {
            ShiftIn(uintValue, b);
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = 0;
        uintValue = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint32_t uintValue = 0;
    std::uint8_t counter = 0;
};

// u32, u8.
class RequestUintAndByte : public FixedRequest<5> {
public:
    void populate(std::uint8_t b) override {
        if (counter >= 5) return;
        if (counter < 4) {
            ShiftIn(uintValue, b);
        } else {
            byteValue = b;
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = 0;
        uintValue = 0;
    }

    std::uint8_t byteValue = 0;
    std::uint32_t uintValue = 0;
    std::uint8_t counter = 0;
};

// f64, converted when its last byte arrives.
class RequestDouble : public FixedRequest<8> {
public:
    void populate(std::uint8_t b) override {
        if (counter >= 8) return;
        d[counter++] = b;
        if (counter == 8) doubleValue = DoubleFromLittleEndian(d);
    }
    void reset() override {
        counter = 0;
        doubleValue = 0;
        d = {};
    }

    double doubleValue = 0;
    std::array<std::uint8_t, 8> d{};
    std::uint8_t counter = 0;
};

// u8, f64.
class RequestByteAndDouble : public FixedRequest<9> {
public:
    void populate(std::uint8_t b) override {
        if (counter >= 9) return;
        if (counter == 0) {
            byteValue = b;
        } else {
            d[counter - 1u] = b;
            if (counter == 8) doubleValue = DoubleFromLittleEndian(d);
        }
        ++counter;
    }
    void reset() override {
        counter = byteValue = 0;
        doubleValue = 0;
        d = {};
    }

    std::uint8_t byteValue = 0;
    double doubleValue = 0;
    std::array<std::uint8_t, 8> d{};
    std::uint8_t counter = 0;
};

// The packed 42-byte game state.
class RequestGameStateArray : public FixedRequest<42> {
public:
    void populate(std::uint8_t b) override {
        if (index < static_cast<int>(bytes.size())) bytes[static_cast<std::size_t>(index++)] = b;
    }
    void reset() override { index = 0; }

    std::array<std::uint8_t, 42> bytes{};
    int index = 0;
};

// Six u16 face counters.
class RequestDiceHistory : public FixedRequest<12> {
public:
    void populate(std::uint8_t b) override {
        if (index < static_cast<int>(bytes.size())) bytes[static_cast<std::size_t>(index++)] = b;
    }
    void reset() override {
        index = 0;
        bytes = {};
    }

    std::array<std::uint8_t, 12> bytes{};
    int index = 0;
};

// The end of a game: bytes 0 mode, 1 totalPlayersBuyIn, 2-3 buyin, 4-5 extraRollsCounter, 6 slot, 7 winnerSlot,
// 8-11 pot, 12-15 the four positions, 16-23 the four ticket counters (u16 each).
class RequestGameOver : public FixedRequest<24> {
public:
    void populate(std::uint8_t b) override;
    void reset() override;

    std::uint8_t mode = 0;
    std::uint8_t totalPlayersBuyIn = 0;
    std::uint16_t buyin = 0;
    std::uint16_t extraRollsCounter = 0;
    std::uint8_t slot = 0;
    std::uint8_t winnerSlot = 0;
    std::array<std::uint8_t, 4> position{};
    std::array<std::uint16_t, 4> tickets_collected{};
    std::uint32_t pot = 0;
    std::uint8_t counter = 0;
    std::uint8_t index = 0;  // over the positions, then over the ticket bytes
};

}  // namespace net
