#pragma once
// A parser object decodes the payload of one kind of package while it arrives, one byte at a time, and holds
// the values until the next package that uses the same object. The frame reader hands it out per type code,
// feeds it the payload and, after a verified checksum, seals it.

#include <cstdint>

namespace net {

// How a payload is delimited.
enum class RequestSizeType : std::uint8_t {
    EMPTY = 0,      // no payload, no checksum
    FIXEDSIZE = 1,  // `target_size` payload bytes, known to both sides
    DYNAMIC = 2,    // a 4-byte size field gives the payload length
};

class IRequest {
public:
    virtual ~IRequest() = default;

    virtual void populate(std::uint8_t b) = 0;  // one payload byte
    virtual void seal() = 0;                    // after a verified checksum: finishes the texts
    [[nodiscard]] virtual std::uint8_t getTypeCode() const = 0;
    virtual void setTypeCode(std::uint8_t b) = 0;
    [[nodiscard]] virtual std::uint32_t getTargetSize() const = 0;
    [[nodiscard]] virtual RequestSizeType getSizeType() const = 0;
    virtual void reset() = 0;  // before each package

protected:
    IRequest() = default;
    IRequest(const IRequest&) = default;
    IRequest& operator=(const IRequest&) = default;
};

// The base of every parser; on its own, with EMPTY, the parser of every package without payload.
class RequestBase : public IRequest {
public:
    explicit RequestBase(RequestSizeType sizeType) : stype(sizeType) {}

    void populate(std::uint8_t /*b*/) override {}
    void seal() override {}
    [[nodiscard]] std::uint8_t getTypeCode() const override { return type; }
    void setTypeCode(std::uint8_t b) override { type = b; }
    [[nodiscard]] std::uint32_t getTargetSize() const override { return target_size; }
    [[nodiscard]] RequestSizeType getSizeType() const override { return stype; }
    void reset() override {}

    void setTargetSize(std::uint32_t size) { target_size = size; }

    std::uint8_t type = 0;          // the type code of the current package
    std::uint32_t target_size = 0;  // the payload length of a FIXEDSIZE parser; 0 otherwise
    RequestSizeType stype;
};

}  // namespace net
