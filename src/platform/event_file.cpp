/*
 * Appends one JSON line per event while collection is enabled, and logs a warning when the append
 * fails.
 */
#include "platform/event_file.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace platform {

namespace {
constexpr std::string_view LOG_SOURCE = "Analytics";
}  // namespace

void EventFile::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!_enabled) return;
    // Starts as an object so that an event without parameters is written with {} and not null. A
    // name given twice keeps its last value.
    nlohmann::json params = nlohmann::json::object();
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.first] = value; }, parameter.second);
    const auto time =
        std::chrono::duration_cast<std::chrono::milliseconds>(engine::Clock::Current().Now().time_since_epoch());
    const nlohmann::json line = {
        {"time", time.count()}, {"user", _userId}, {"event", name}, {"params", std::move(params)}};
    // The dump without indentation escapes line breaks inside strings, so an event stays on one
    // line.
    const engine::IoResult written = _folder.Append(FILE_NAME, line.dump() + "\n");
    if (!written) engine::Log::Warning(LOG_SOURCE, "event {0} not kept: {1}", name, written.error);
}

}  // namespace platform
