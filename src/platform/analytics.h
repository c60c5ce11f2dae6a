#pragma once
// The phone's analytics service: named events with named parameters, under a user id.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::int64_t, double, std::string>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;

    // Checks what the service needs on this phone; `done` tells whether it is all there.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    // Events are dropped while collection is off (it starts off).
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace platform
