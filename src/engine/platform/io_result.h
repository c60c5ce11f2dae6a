#pragma once
// The outcome of a file operation: nothing on success, a readable reason on failure. File operations never
// throw; the caller decides whether a failure is worth a log line.

#include <optional>
#include <string>
#include <utility>

namespace engine {

struct IoResult {
    std::string error;  // empty on success

    [[nodiscard]] bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }

    static IoResult Success() { return {}; }
    static IoResult Failure(std::string reason) {
        return {reason.empty() ? std::string("unknown failure") : std::move(reason)};
    }
};

// The bytes of a file, or the reason they could not be read.
struct ReadResult {
    std::optional<std::string> bytes;
    std::string error;

    [[nodiscard]] bool ok() const { return bytes.has_value(); }
};

}  // namespace engine
