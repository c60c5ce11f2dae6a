#pragma once
// Where recorded samples come from: the system's microphones through SDL, or a test's fake that hands over
// samples when the test says so.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Receives mono float samples, on whatever thread the backend captures on.
using CaptureSink = std::function<void(std::span<const float> samples)>;

class CaptureBackend {
public:
    virtual ~CaptureBackend() = default;
    virtual std::vector<std::string> DeviceNames() = 0;
    // Starts mono capture from `device` (empty: the default) at `rate` samples a second. Returns the rate
    // the samples will arrive at, or nothing with `error` set.
    virtual std::optional<int> Open(const std::string& device, int rate, CaptureSink sink, std::string& error) = 0;
    // Stops capture; no sink call runs after it returns.
    virtual void Close() = 0;
};

std::unique_ptr<CaptureBackend> MakeSdlCaptureBackend();

}  // namespace engine
