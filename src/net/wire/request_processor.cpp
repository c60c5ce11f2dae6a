/*
 * Takes the bytes after a marker to a finished package: the type code picks the parser, a DYNAMIC
 * package then reads a four-byte length, and the payload is summed until the trailing checksum can
 * be compared. Where a step changes `_step`, it does so before handing its byte to
 * `processMarker`, so that a marker ending in that byte has the last word.
 */
#include "net/wire/request_processor.h"

#include "engine/core/log.h"
#include "net/wire/package_formatter.h"

namespace net {

namespace {
constexpr const char* LOG_SOURCE = "RequestProcessor";
}

RequestProcessor::RequestProcessor(IRequestFactory& fact) : factory(fact) { reset(); }

// Leaves `req` and `valid` alone: both must outlive the reset that ends a package.
void RequestProcessor::reset() {
    _status = IDLE;
    finalSize = 0;
    counter = 0;
    marker = 0;
    sum = 0;
    remote_sum = 0;
    size = 0;
    _step = Step::Marker;
}

RequestProcessor::Status RequestProcessor::processType(std::uint8_t b) {
    _reqType = b;
    sum += b;
    req = factory.pointToRequestObject(b);
    if (req == nullptr) {
        engine::Log::Warning(LOG_SOURCE, ">>>>>>>>>>>>**************************** TYPE: {0} NOT FOUND", b);
        reset();
        return processMarker(b);  // it may begin the next marker
    }
    switch (req->getSizeType()) {
        // Complete with its type code; no checksum is read.
        case RequestSizeType::EMPTY:
            reset();
            valid = true;
            return READY;
        case RequestSizeType::DYNAMIC:
            counter = 0;
            remote_sum = 0;
            size = 0;
            _step = Step::Size;
            return processMarker(b);
        case RequestSizeType::FIXEDSIZE:
        default:
            counter = 0;
            remote_sum = 0;
            size = req->getTargetSize();
            checkSumSize = PackageFormatter::calculateCheckSumSize(size + 1);
            finalSize = size + checkSumSize;
            _step = Step::Package;
            return processMarker(b);
    }
}

RequestProcessor::Status RequestProcessor::processSize(std::uint8_t b) {
    sum += b;
    size = (size << 8) | b;
    if (++counter < 4) return processMarker(b);
    counter = 0;
    if (size > MAX_DYNAMIC_SIZE) {
        // Dropped at once; the marker seen so far is kept, since one may end in this very byte.
        _step = Step::Marker;
        processMarker(b);
        // Size bytes FF FD FD FF are themselves a marker, and then `_step` is already Type.
        if (_step == Step::Marker) {
            engine::Log::Warning(LOG_SOURCE, "package {0} of {1} bytes is too large: dropped", _reqType, size);
        }
        return READING;
    }
    // Five summed bytes besides the payload: the type code and the four size bytes.
    checkSumSize = PackageFormatter::calculateCheckSumSize(size + 5);
    finalSize = size + checkSumSize;
    _step = Step::Package;
    return processMarker(b);
}

RequestProcessor::Status RequestProcessor::finishPackage() {
    // Judged before `reset` clears both sums.
    valid = sum != 0 && sum == remote_sum;
    reset();
    if (!valid) return INVALID_CHECKSUM;
    req->seal();
    return READY;
}

}  // namespace net
