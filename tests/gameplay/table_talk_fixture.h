#pragma once
// An online table against a scripted game server: the game scene with its sounds, the connection owner with
// an identified client on loopback, the dialog queue with the chat dialog, and the room granted with the
// local player in seat 0 ("Me") and "Karim" in seat 2, its game running and every piece in jail.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "effects_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "gameplay/dialogs/layout/chat_layout.h"
#include "gameplay/dialogs/popup_chat.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "net/client/app_connection.h"
#include "net/client/socket_listener.h"
#include "net/host/room_packages.h"
#include "net/support/frames.h"
#include "net/support/net_settings.h"
#include "net/support/scripted_peer.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popups.h"

namespace table_talk_test {

using net::RequestFactory;
using test_support::ScriptedPeer;

class TableTalkTest : public EffectsTest {
protected:
    static constexpr std::uint32_t ROOM = 4242;
    static constexpr std::uint8_t KARIM = 2;

    void SetUp() override {
        EffectsTest::SetUp();
        test_support::UseNetTestSettings();
        core::DataLoader::player().SlotIndex = 0;
    }
    void TearDown() override {
        if (app && app->tcp_client) app->tcp_client->destroy(net::DisconnectSocketReason::APPLICATION_QUIT);
        EffectsTest::TearDown();
    }

    // The scene on a screen of `width × height`, online and in the room.
    void Join(int width = 540, int height = 960) {
        Build(width, height);
        engine::Scene& scene = loop->scenes().ActiveScene();
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        for (const char* name :
             {"chat_key", "chat_send", "chat_message", "ui-scroll-001", "ui-scroll-002", "ui-scroll-003",
              "ui-emotes-popIn-001", "ui-emotes-popIn-002", "ui-emotes-popIn-003", "ui-emotes-05_sunglasses-001",
              "ui-emotes-05_sunglasses-002", "ui-emotes-05_sunglasses-003"})
            clips.push_back(engine::AudioClip::FromSamples(name, RATE, 1, std::vector<float>(RATE / 100, 0.1f)));
        sound = &scene.CreateRoot("sound").AddComponent<core::SoundManager>(std::move(clips));
        engine::Node& dialogs = gameplay::layout::ScreenCanvas(scene, "--POPUPS--");
        dialogs.AddComponent<engine::EventSystem>();
        ui::BuildPopups(dialogs, *theme);
        gameplay::layout::BuildChatDialog(dialogs, *theme);
        ui::Popups::instance()->ClearAllIncludingCache();

        app = &scene.CreateRoot("--CONNECTION--").AddComponent<net::AppConnection>();
        app->tcp_client = std::make_shared<net::KelmTCPClient>(net::KelmTCPClient::Threads::Always);
        app->tcp_client->connect("127.0.0.1", peer.port(), "0123456789abcdef0123456789abcdef");
        ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return app->tcp_client->identified.load(); }));
        // As the main menu does: it takes the grant and keeps the room, then the game scene's listener hooks in
        // and builds the table from it.
        MenuStandIn menu;
        app->tcp_client->addListener(&menu);
        app->SetListenerAsHooked(true);
        net::room_packages::RoomHeader header{.id = ROOM, .slot = 0, .buyin = 100};
        peer.send(net::room_packages::RoomInformation(RequestFactory::ENTER_ROOM_GRANTED, header, Running(),
                                                      {"1|acc-me|GB|Me|0|0", "", "1|acc-k|EG|Karim|0|0", ""}));
        ASSERT_TRUE(FramesUntil([&] { return app->current_room != nullptr; })) << "the room was never granted";
        app->tcp_client->removeListener(&menu);
        app->SetListenerAsHooked(false);
        Frames(3);
        Settle();
        seen = sound->poolIndex();
    }

    // One frame at a time until `condition` holds, waiting for the client's threads between frames.
    bool FramesUntil(const std::function<bool()>& condition, int atMost = 600) {
        for (int i = 0; i < atMost; ++i) {
            if (condition()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // A chat message of `seat` relayed by the server; waits until the client has it.
    void Message(std::uint8_t seat, const std::string& text) {
        const auto before = app->tcp_client->chatMessages().back().message;
        peer.send(test_support::DynamicPackage(RequestFactory::SEND_TEXT, {seat}, text));
        ASSERT_TRUE(ScriptedPeer::WaitFor([&] {
            const auto newest = app->tcp_client->chatMessages().back();
            return newest.used && newest.message == text;
        }));
    }
    // The payloads of `type` the server has had, once there are `count` of them.
    std::vector<ScriptedPeer::Package> Received(std::uint8_t type, std::size_t count) {
        (void)ScriptedPeer::WaitFor([&] { return peer.received(type).size() >= count; });
        return peer.received(type);
    }
    gameplay::PopupChat& Chat() { return *ui::Popups::Get<gameplay::PopupChat>(); }
    gameplay::GamePlayCommunicationProxy& Listener() {
        return *Registry().node().GetComponent<gameplay::GamePlayCommunicationProxy>();
    }
    // Opens the chat from its button, accepting the warning the first time.
    void OpenChat() {
        Listener().chat_disclaimer = true;
        Listener().ShowChatPopup();
        Frames(40);
    }

    class MenuStandIn final : public net::SocketListenerTable {
    public:
        MenuStandIn() {
            setFunc(RequestFactory::ENTER_ROOM_GRANTED, [](const net::PackagePtr& record) {
                auto room = std::dynamic_pointer_cast<net::KelmPellicsRoomInfoDTO>(record);
                net::AppConnection* owner = net::AppConnection::instance();
                if (!room || !owner) return;
                owner->current_room = room;
                owner->current_room_id = room->ID;
            });
        }
        [[nodiscard]] std::string getDesc() const override { return "MenuStandIn"; }
    };

    ScriptedPeer peer;
    net::AppConnection* app = nullptr;
};

}  // namespace table_talk_test
