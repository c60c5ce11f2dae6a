#pragma once
// The frame reader: a byte-at-a-time state machine that turns a received stream, already freed of the stream
// shift, into complete, checksum-verified packages. Each byte is fed through `execute`; after a byte that
// returns READY, `req` is the parser object holding the whole package, which must be processed before the next
// byte is fed (the next package of a code that shares the object resets it).
//
// Every byte is also watched for the marker, whichever step is current: a marker met inside a package restarts
// the reader there and the package is dropped. Codes without a parser, bad checksums and oversized DYNAMIC
// packages drop only the package at hand.
//
// One processor and its table are used by one thread.

#include <cstdint>

#include "net/wire/request.h"
#include "net/wire/request_factory.h"

namespace net {

class RequestProcessor {
public:
    enum Status : std::uint8_t { IDLE = 0, READING = 1, INVALID_CHECKSUM = 2, READY = 3 };

    // The largest DYNAMIC payload accepted; a larger size field drops its package at once.
    static constexpr std::uint32_t MAX_DYNAMIC_SIZE = 1u << 20;
    static constexpr std::uint32_t MARKER = 0xFFFDFDFFu;

    explicit RequestProcessor(IRequestFactory& fact);

    // One received byte; the status it leaves the reader in.
    Status execute(std::uint8_t b) {
        switch (_step) {
            case Step::Type:
                _status = processType(b);
                break;
            case Step::Size:
                _status = processSize(b);
                break;
            case Step::Package:
                _status = processPackage(b);
                break;
            case Step::Marker:
            default:
                _status = processMarker(b);
                break;
        }
        return _status;
    }

    // Back to looking for a marker, with every count cleared.
    void reset();

    [[nodiscard]] Status getStatus() const { return _status; }
    [[nodiscard]] std::uint8_t getRequestType() const { return _reqType; }
    static void addBinary(std::uint32_t& value, std::uint8_t b) { value = value * 256u + b; }

    IRequest* req = nullptr;  // after READY: the complete package
    bool valid = false;       // the checksum verdict of the last complete package

private:
    enum class Step : std::uint8_t { Marker, Type, Size, Package };

    Status processMarker(std::uint8_t b) {
        marker = (marker << 8) | b;
        if (marker == MARKER) {
            counter = 0;
            sum = 0;
            _step = Step::Type;
        }
        return READING;
    }
    Status processType(std::uint8_t b);
    Status processSize(std::uint8_t b);
    Status processPackage(std::uint8_t b) {
        ++counter;
        if (counter <= size) {
            sum += b;
            req->populate(b);
            return processMarker(b);
        }
        remote_sum = (remote_sum << 8) | b;
        processMarker(b);
        if (counter != finalSize) return READING;  // a marker among the checksum bytes clears the counter
        return finishPackage();
    }
    Status finishPackage();

    Step _step = Step::Marker;
    std::uint32_t marker = 0;      // the last four bytes, oldest in the high byte
    std::uint32_t sum = 0;         // of the type code, size and payload bytes
    std::uint32_t remote_sum = 0;  // the checksum bytes read so far
    std::uint32_t size = 0;        // the payload length
    std::uint8_t checkSumSize = 0;
    std::uint32_t finalSize = 0;  // size + checkSumSize: the bytes after the header
    std::uint32_t counter = 0;    // bytes consumed in the current step
    IRequestFactory& factory;
    Status _status = IDLE;
    std::uint8_t _reqType = 0;
};

}  // namespace net
