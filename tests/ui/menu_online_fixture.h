#pragma once
// The menu's listener and connection owner (see menu_fixture.h) linked to a scripted game server on
// loopback: `Connect` gives an identified client, as after a verified start-up reply, with its own threads.

#include <functional>
#include <vector>

#include "core/prefs/user.h"
#include "menu_fixture.h"
#include "net/support/scripted_peer.h"

namespace menu_test {

class MenuOnlineTest : public MenuTest {
protected:
    void TearDown() override {
        if (app != nullptr && app->tcp_client) app->DestroyTcpClient(net::DisconnectSocketReason::APPLICATION_QUIT);
        MenuTest::TearDown();
    }

    // An identified link to the scripted server and the menu hooked on it; StartMenu must have run.
    void Connect() {
        core::User::Data::Server = "127.0.0.1";
        core::User::Data::Port = peer.port();
        app->httpManager->startupToken = "0123456789abcdef0123456789abcdef";
        app->clientThreads = net::KelmTCPClient::Threads::Always;
        app->initializeTcpSocket(true);
        ASSERT_TRUE(test_support::ScriptedPeer::WaitFor([&] { return net::AppConnection::isConnected(); }));
        loop.Step();
        ASSERT_TRUE(proxy->IsHooked());
    }
    // Steps frames (the clock with them) until `done`, or gives up after a few real seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        return test_support::ScriptedPeer::WaitFor([&] {
            Seconds(1.0 / 60);
            return done();
        });
    }
    // The packages of `type` the server has had, once there are `count` of them or after a few real seconds.
    std::vector<test_support::ScriptedPeer::Package> Received(std::uint8_t type, std::size_t count = 1) {
        (void)test_support::ScriptedPeer::WaitFor([&] { return peer.received(type).size() >= count; });
        return peer.received(type);
    }

    test_support::ScriptedPeer peer;
};

}  // namespace menu_test
