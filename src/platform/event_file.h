#pragma once
// The desktop's analytics: every event collected becomes one JSON line of a file in the data folder, with its
// calendar time (UTC, milliseconds since 1970), the user id, the name and the parameters. Nothing is sent.

#include "engine/platform/data_folder.h"
#include "platform/analytics.h"

namespace platform {

class EventFile final : public Analytics {
public:
    static constexpr std::string_view FILE_NAME = "analytics.jsonl";

    explicit EventFile(engine::DataFolder folder) : _folder(std::move(folder)) {}

    void CheckDependencies(std::function<void(bool available)> done) override {
        if (done) done(true);
    }
    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    engine::DataFolder _folder;
    bool _enabled = false;
    std::string _userId;
};

}  // namespace platform
