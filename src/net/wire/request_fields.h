#pragma once
// Parsers described by their fields: a struct of named values and the list of its members in payload order.
// Each member takes as many payload bytes as its type is wide: u8 1, u16 2, u32 4, u64 8, f64 8, and an array
// its element's width times its length. Integers arrive big-endian and are built by shifting, so a field of
// n bytes that has received n bytes holds nothing of what it held before; a double arrives least significant
// byte first and takes its value only once its last byte has arrived.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "net/wire/request.h"
#include "net/wire/wire_text.h"

namespace net {

namespace wirefields {

// How one field is read: its width and where byte `at` of it goes. `pending` gathers the bytes of a double.
template <typename T>
struct Field;

template <typename T>
requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) struct Field<T> {
    static constexpr std::uint32_t WIDTH = sizeof(T);
    static void put(T& field, std::uint32_t /*at*/, std::uint8_t b, std::uint64_t& /*pending*/) { ShiftIn(field, b); }
};

template <>
struct Field<double> {
    static constexpr std::uint32_t WIDTH = 8;
    static void put(double& field, std::uint32_t at, std::uint8_t b, std::uint64_t& pending) {
        pending |= std::uint64_t{b} << (8 * at);
        if (at + 1 < WIDTH) return;
        field = std::bit_cast<double>(pending);
        pending = 0;
    }
};

template <typename T, std::size_t N>
struct Field<std::array<T, N>> {
    static constexpr std::uint32_t WIDTH = Field<T>::WIDTH * static_cast<std::uint32_t>(N);
    static void put(std::array<T, N>& field, std::uint32_t at, std::uint8_t b, std::uint64_t& pending) {
        Field<T>::put(field[at / Field<T>::WIDTH], at % Field<T>::WIDTH, b, pending);
    }
};

template <typename M>
struct MemberOf;

template <typename C, typename T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto MEMBER>
using FieldOf = Field<typename MemberOf<decltype(MEMBER)>::Type>;

// The members of `Fields`, one after the other.
template <class Fields, auto... MEMBERS>
struct Layout {
    static_assert((std::is_base_of_v<typename MemberOf<decltype(MEMBERS)>::Class, Fields> && ...),
                  "every member belongs to the fields");

    static constexpr std::uint32_t SIZE = (FieldOf<MEMBERS>::WIDTH + ... + 0u);

    // Puts byte `at` (below SIZE) into the field it belongs to.
    static void put(Fields& values, std::uint32_t at, std::uint8_t b, std::uint64_t& pending) {
        if constexpr (sizeof...(MEMBERS) > 0) {
            std::uint32_t start = 0;
            (void)(putInto<MEMBERS>(values, at, start, b, pending) || ...);
        }
    }

private:
    template <auto MEMBER>
    static bool putInto(Fields& values, std::uint32_t at, std::uint32_t& start, std::uint8_t b,
                        std::uint64_t& pending) {
        if (at >= start + FieldOf<MEMBER>::WIDTH) {
            start += FieldOf<MEMBER>::WIDTH;
            return false;
        }
        FieldOf<MEMBER>::put(values.*MEMBER, at - start, b, pending);
        return true;
    }
};

}  // namespace wirefields

// The tail of a FIXEDSIZE payload: none; bytes beyond the fields are ignored.
class FixedTail : public RequestBase {
public:
    FixedTail() : RequestBase(RequestSizeType::FIXEDSIZE) {}

protected:
    void append(std::uint8_t /*b*/) {}
    void clearTail() {}
};

// A parser whose payload begins with the listed members of `Fields`; every byte after them goes to the `Tail`
// base, a RequestBase that offers `append(b)` and `clearTail()`. A FIXEDSIZE tail makes the fields the whole
// payload; a DYNAMIC payload shorter than the fields leaves the rest of them as `reset` left them (an integer
// holds the bytes it has received). `reset` gives every field its value-initialised value.
template <class Tail, class Fields, auto... MEMBERS>
class FieldsRequest : public Tail, public Fields {
    using Walk = wirefields::Layout<Fields, MEMBERS...>;

public:
    static constexpr std::uint32_t FIELDS_SIZE = Walk::SIZE;

    FieldsRequest() {
        if (this->getSizeType() == RequestSizeType::FIXEDSIZE) this->setTargetSize(FIELDS_SIZE);
    }

    void populate(std::uint8_t b) override {
        if (counter < FIELDS_SIZE) {
            Walk::put(*this, counter, b, _pending);
        } else {
            this->append(b);
        }
        ++counter;
    }
    void reset() override {
        this->clearTail();
        static_cast<Fields&>(*this) = Fields{};
        counter = 0;
        _pending = 0;
    }

    std::uint32_t counter = 0;  // payload bytes read

private:
    std::uint64_t _pending = 0;
};

// A FIXEDSIZE parser whose payload is exactly the listed members of `Fields`.
template <class Fields, auto... MEMBERS>
using FixedFieldsRequest = FieldsRequest<FixedTail, Fields, MEMBERS...>;

}  // namespace net
