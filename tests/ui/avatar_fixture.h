#pragma once
// Test-only: the four seat cards as the game scene builds them, on a headless screen the test steps one
// frame at a time, with the baked kit and flags, settings of the test's own (the web endpoint and the avatar
// store on loopback) and the avatars' shared state emptied before and after.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "../engine/platform_temp_folder.h"
#include "../engine/ui_fixture.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/settings.h"
#include "core/startup/app_systems.h"
#include "core/startup/generic_assets.h"
#include "engine/core/log.h"
#include "engine/text/font_face.h"
#include "net/client/app_connection.h"
#include "rules/configuration.h"
#include "ui/avatar/avatar_services.h"
#include "ui/avatar/layout/seat_avatar_layout.h"
#include "ui/avatar/player_avatar.h"
#include "ui/theme/theme.h"
#include "ui/widgets/ui_option_button.h"

namespace avatar_test {

using ui::PlayerAvatar;

// The settings of these tests: `endpoint` and `avatar_store` are set by each fixture.
inline core::Settings TestSettings(const std::string& endpoint, const std::string& store) {
    return core::Settings::FromText("endpoint=" + endpoint + "\navatar_store=" + store +
                                        "\nstream_shift=77\nidentify_prefix=test-ident-\nidentify_separator=#\n"
                                        "http_signature_suffix=test-form-salt\nhttp_reply_key=testreplykey\n"
                                        "player_file_prefix=p-head\nplayer_file_suffix=p-tail\n"
                                        "game_file_prefix=g-head\ngame_file_suffix=g-tail\n",
                                    "avatar test settings");
}

inline void ForgetSharedState() {
    PlayerAvatar::cache_pictures.clear();
    PlayerAvatar::currentAvatarOptions.reset();
    ui::AvatarServices::Reset();
    ui::UIOptionButton::ResetTouch();
}

class AvatarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        core::Settings::SetCurrent(TestSettings("http://127.0.0.1:1/ludo/gate", "http://127.0.0.1:1/avatars/"));
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(LUDO_SHARE_DIR));
        core::DataLoader::Reset();
        core::AppSystems::ResetForTests();
        const auto flags = engine::SpriteAtlas::Load(*core::AppStorage::Resources().Find(ui::Kit::FlagsAtlas, {""}));
        ASSERT_TRUE(flags);
        for (const engine::Sprite& f : flags->Sprites()) core::AppSystems::instance().assets()->addCountryFlag(f);
        ForgetSharedState();
        theme = ui::Theme::Load(core::AppStorage::Resources(), fonts);
        ASSERT_TRUE(theme) << "the baked kit under " << LUDO_SHARE_DIR;
        avatars = ui::layout::SeatAvatars(screen.root, *theme);
        screen.Steps(1);  // the avatars start: each initialises itself
    }
    void TearDown() override {
        screen.loop.scenes().Clear();
        ForgetSharedState();
        core::AppSystems::ResetForTests();
        engine::Log::RestoreSink();
    }

    PlayerAvatar& Seat(int seat) { return *avatars[static_cast<std::size_t>(seat)]; }

    // Seat `seat` taken by `id`, as the room fills a seat.
    void Fill(int seat, const std::string& id, const std::string& name, const std::string& country = "") {
        PlayerAvatar& avatar = Seat(seat);
        avatar.setSlotIndex(static_cast<std::uint8_t>(seat));
        avatar.setID(id);
        avatar.setNickname(name);
        avatar.setCountryCode(country);
    }

    // The connection owner of the run, with a client whose threads the test never runs.
    net::AppConnection& Connection() {
        if (!_connection) {
            _connection =
                &screen.loop.scenes().ActiveScene().CreateRoot("--CONNECTION--").AddComponent<net::AppConnection>();
            _connection->tcp_client = std::make_shared<net::KelmTCPClient>(net::KelmTCPClient::Threads::Stepped);
        }
        return *_connection;
    }
    // An offline game against the host: seat 0 a person, seat 1 a bot.
    void PlugOfflineHost() {
        LudoBot::Ludo::LudoLogicConfiguration conf;
        conf.PlayerSlots = {LudoBot::Ludo::PlayerType::CONNECTED, LudoBot::Ludo::PlayerType::ARMY_BOT,
                            LudoBot::Ludo::PlayerType::EMPTY, LudoBot::Ludo::PlayerType::EMPTY};
        Connection().tcp_client->PlugVirtualHost(conf, 1);
    }

    // The sprite an image shows ("" for none).
    static std::string SpriteOf(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name : "";
    }
    static bool Shown(const engine::Node* node) { return node && node->activeSelf(); }

    TempFolder temp;
    engine::FontLibrary fonts;
    std::unique_ptr<ui::Theme> theme;
    engine::ui_test::UiScreen screen;
    std::array<PlayerAvatar*, 4> avatars{};

private:
    net::AppConnection* _connection = nullptr;
};

}  // namespace avatar_test
