#pragma once
// A run of the core with the desktop's phone services on the test's folder, the claim separators and video
// key of the test settings, and a game-server link and dialogs that record what they are asked.

#include <memory>
#include <string>
#include <vector>

#include "core/services/platform_services.h"
#include "core/services/service_links.h"
#include "core/startup/app_systems.h"
#include "core_test_support.h"

struct RecordingServer final : core::ServerLink {
    struct Claim {
        std::uint8_t type;
        std::uint32_t amount;
        std::string check;
    };
    [[nodiscard]] bool Connected() const override { return connected; }
    [[nodiscard]] std::string UserId() const override { return "u42"; }
    [[nodiscard]] std::uint32_t PurchaseToken() const override { return 7; }
    void QueueClaim(std::uint8_t type, std::uint32_t amount, const std::string& check) override {
        claims.push_back({type, amount, check});
    }
    void SendNickname(const std::string& name) override { nicknames.push_back(name); }
    void SendPlayerExtra(std::uint8_t slot, const std::string& value) override {
        extras.push_back(std::to_string(slot) + "=" + value);
    }

    bool connected = true;
    std::vector<Claim> claims;
    std::vector<std::string> nicknames, extras;
};

struct RecordingDialogs final : core::ServiceDialogs {
    void ShowStatus(const std::string& key) override { shown.push_back(key); }
    void ShowReward(std::int64_t coins, std::function<void()> onMore) override {
        shown.push_back("reward " + std::to_string(coins));
        more = std::move(onMore);
    }
    void Confirm(const std::string& title, const std::string&, const std::string&, const std::string&,
                 std::function<void()>) override {
        shown.push_back(title);
    }

    std::vector<std::string> shown;
    std::function<void()> more;
};

class PhoneServicesTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        core::AppSystems::ResetForTests();
        core::ServiceLinks::Install(&server);
        core::ServiceLinks::Install(&dialogs);
    }
    void TearDown() override {
        core::ServiceLinks::Install(static_cast<core::ServerLink*>(nullptr));
        core::ServiceLinks::Install(static_cast<core::ServiceDialogs*>(nullptr));
        core::AppSystems::ResetForTests();
        CoreTest::TearDown();
    }

    // The test settings with the phone services' keys, and the test identity's files when given.
    void UseSettings(const std::string& profile = "", const std::string& picture = "") {
        core::Settings settings = core::Settings::FromText(TEST_SETTINGS, "test settings");
        settings.Set("video_app_key", "0123456789abcdef0123456789abcdef0123456789abcdef");
        settings.Set("claim_separator_first", "-a-");
        settings.Set("claim_separator_second", "-b-");
        settings.Set("test_identity_profile", profile);
        settings.Set("test_identity_picture", picture);
        core::Settings::SetCurrent(settings);
    }

    // A new run on the same folder: fresh records, services and registry.
    core::AppSystems& StartRun() {
        core::AppSystems::ResetForTests();
        core::DataLoader::Reset();
        return core::AppSystems::instance();
    }

    RecordingServer server;
    RecordingDialogs dialogs;
};
