#pragma once
// A run of the application core on a temporary data folder, with settings of the test's own and no log
// output; the saved records, the cached buy-ins and the device number format start fresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/platform_temp_folder.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/prefs/game_configuration.h"
#include "core/settings.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"

inline constexpr std::string_view TEST_SETTINGS =
    "player_file_prefix=p-head\n"
    "player_file_suffix=p-tail\n"
    "game_file_prefix=g-head\n"
    "game_file_suffix=g-tail\n"
    "store_page_prefix=market://details?id=\n"
    "store_id=test.store.id\n"
    "group_page_url=https://group.test/page\n"
    // Nothing listens on port 1 of loopback: a scene that starts the connection owner fails its start-up
    // request at once.
    "endpoint=http://127.0.0.1:1/ludo/gate\n"
    "stream_shift=41\n"
    "identify_prefix=i-head\n"
    "identify_separator=~\n"
    "http_signature_suffix=f-tail\n"
    "http_reply_key=testreplykey\n";

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        core::Settings::SetCurrent(core::Settings::FromText(TEST_SETTINGS, "test settings"));
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(temp / "share"));
        core::DataLoader::Reset();
        core::GameConfiguration::ResetForNewRun();
        engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
    }
    void TearDown() override { engine::Log::RestoreSink(); }

    // The lines of a data file as written, byte-order mark and line feeds included.
    [[nodiscard]] std::string Raw(std::string_view name) const { return temp.Get(name); }

    TempFolder temp;
};

// Collects the log lines written while it lives.
class LogRecorder {
public:
    LogRecorder()
        : _connection(engine::Log::Listeners().Connect(
              [this](const engine::LogLine& line) { lines.emplace_back(line.text); })) {}

    std::vector<std::string> lines;

private:
    engine::Connection _connection;
};
