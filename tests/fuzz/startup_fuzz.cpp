// Fuzzes the texts the game reads from outside at start-up: the start-up reply of the web endpoint and the
// four saved data files. The first byte picks what the rest becomes:
//   0: a start-up reply as it arrives (its check nearly always fails: only the error and update are used);
//   1: a start-up reply followed by the genuine "pass" for the request's fixed signature, so its values are
//      applied and the login token made;
//   2-5: the content of "device.dat", "player.dat", "game.dat" or "mainmenu.dat", then read by its record.
// The data folder lives in memory (/dev/shm) when it can, since the records and preferences save as they go.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/prefs/game_configuration.h"
#include "core/prefs/user.h"
#include "core/settings.h"
#include "core/utils/hashing.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "net/http/http_manager.h"

namespace {

constexpr std::string_view SIGNATURE = "fuzz-fixed-signature";
constexpr std::string_view KEY = "fuzzreplykey";

class QuietOwner final : public net::HttpOwner {
public:
    bool firstTimeLogin() const override { return false; }
    void setLeaderboardResets(std::chrono::system_clock::time_point) override {}
    void initializeTcpSocket(bool) override {}
    void OnMergeResult(const std::string&) override {}
};

struct Run {
    std::filesystem::path folder;
    QuietOwner owner;

    Run() {
        engine::Log::SilenceSink();
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "ludo-fuzz-XXXXXX").string();
        folder = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : base;
        core::Settings settings = core::Settings::FromText(
            "player_file_prefix=p-head\nplayer_file_suffix=p-tail\ngame_file_prefix=g-head\n"
            "game_file_suffix=g-tail\nstore_page_prefix=store:\nstore_id=fuzz\ngroup_page_url=https://g.test/\n"
            "endpoint=http://127.0.0.1:9/gate\nhttp_signature_suffix=fuzz-suffix\n",
            "fuzz settings");
        settings.Set("http_reply_key", std::string(KEY));
        core::Settings::SetCurrent(std::move(settings));
        engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
    }
    ~Run() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Every input starts from an empty folder and fresh records.
    void Fresh() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
        core::AppStorage::Open(engine::DataFolder(folder), engine::Resources(folder / "share"));
        core::DataLoader::Reset();
        core::GameConfiguration::ResetForNewRun();
        core::User::Data::Server.clear();
        core::User::Data::Port = 0;
        core::User::Data::StartupTime.clear();
        core::User::Data::CountryCode.clear();
    }

    void Put(std::string_view name, std::string_view bytes) const {
        std::ofstream(folder / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Run run;
    if (size == 0) return 0;
    const std::uint8_t mode = data[0] % 6;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    run.Fresh();

    switch (mode) {
        case 0:
        case 1: {
            net::HttpManager manager(run.owner);
            net::HttpStartupRequest& request = *manager.GetStartupRequest();
            request.pass = std::string(SIGNATURE);
            std::string reply(text);
            if (mode == 1) reply += "&pass=" + core::Hashing::GetMD5Hash(std::string(SIGNATURE) + std::string(KEY));
            request.HandleFinished(core::WebResult::Success, reply);
            break;
        }
        case 2:
            run.Put(core::DeviceData::deviceFileName, text);
            core::DataLoader::device().load();
            break;
        case 3:
            run.Put(core::PlayerData::playerFileName, text);
            core::DataLoader::player().load();
            break;
        case 4:
            run.Put(core::GameData::gameFileName, text);
            core::DataLoader::game().load();
            break;
        default:
            run.Put(core::MainMenuData::deviceFileName, text);
            core::DataLoader::mainMenu().load();
            break;
    }
    return 0;
}
