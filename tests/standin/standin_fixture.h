#pragma once
// The stand-in server on free loopback ports, with the game's own client code as its peers: the web requests
// (a real HttpManager posting the start-up form), real TCP clients recording every record they hand to
// listeners, and a raw socket for the bytes no well-behaved client sends. The rooms' clock runs with a short
// step, so whole games finish in a few seconds.

#include <gtest/gtest.h>

#include <asio.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/prefs/game_configuration.h"
#include "core/prefs/user.h"
#include "core/settings.h"
#include "engine/core/log.h"
#include "engine/platform/number_format.h"
#include "engine/platform_temp_folder.h"
#include "net/client/tcp_client.h"
#include "net/http/http_manager.h"
#include "net/http_fixture.h"
#include "net/support/net_settings.h"
#include "net/wire/package_formatter.h"
#include "net/wire/records.h"
#include "net/wire/request_processor.h"
#include "net/wire/requests.h"
#include "standin/server.h"
#include "standin/standin_rules.h"

namespace standin_test {

using namespace std::chrono_literals;

// Waits for `done`, calling `pump` between looks; false when it does not hold within `timeout`.
inline bool Until(const std::function<bool()>& done, const std::function<void()>& pump = {},
                  std::chrono::milliseconds timeout = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        if (pump) pump();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// Every record the client hands to listeners, in order.
class Recorder final : public net::SocketListenerTable {
public:
    Recorder() {
        for (int code = 0; code < net::RequestFactory::MAX_REQUEST_TYPE; ++code) {
            setFunc(static_cast<std::uint8_t>(code), [this](const net::PackagePtr& p) { records.push_back(p); });
        }
    }
    [[nodiscard]] std::string getDesc() const override { return "Recorder"; }

    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> All(std::uint8_t type) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& record : records) {
            if (record->getTypeCode() != type) continue;
            if (auto typed = std::dynamic_pointer_cast<T>(record)) found.push_back(typed);
        }
        return found;
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Last(std::uint8_t type) const {
        auto found = All<T>(type);
        return found.empty() ? nullptr : found.back();
    }
    [[nodiscard]] bool Has(std::uint8_t type) const {
        for (const auto& record : records)
            if (record->getTypeCode() == type) return true;
        return false;
    }

    std::vector<net::PackagePtr> records;
};

// A real client of the game with its token.
struct Player {
    std::string uid;
    std::string token;
    std::unique_ptr<net::KelmTCPClient> client;
    Recorder recorder;

    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player() { Drop(); }

    void Connect(int port) {
        client = std::make_unique<net::KelmTCPClient>(net::KelmTCPClient::Threads::Always);
        client->addListener(&recorder);
        client->connect("127.0.0.1", port, token);
    }
    void Drop() {
        if (!client) return;
        client->removeListener(&recorder);
        client->destroy(net::DisconnectSocketReason::APPLICATION_QUIT);
        client.reset();
    }
    void Pump() {
        if (client) client->processCallback();
    }
};

// A socket that says what it is told, and the packages that come back (with the text or first byte of each).
class RawPeer {
public:
    struct Received {
        std::uint8_t type = 0;
        std::string text;
        std::uint8_t byte = 0;
    };

    explicit RawPeer(int port) : _socket(_io), _reader(_table) {
        _socket.connect(
            asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)));
        _socket.non_blocking(true);
        _shift = static_cast<std::uint8_t>(core::Settings::Current().Int(core::SettingKeys::STREAM_SHIFT));
    }

    // A framed package, shifted as the stream wants.
    void Send(net::Bytes framed) {
        for (auto& b : framed) b = static_cast<std::uint8_t>(b + _shift);
        SendRaw(framed);
    }
    void SendRaw(const net::Bytes& bytes) {
        std::error_code error;
        _socket.non_blocking(false);
        asio::write(_socket, asio::buffer(bytes), error);
        _socket.non_blocking(true);
    }

    // Reads until `done` holds, the server closes, or the timeout.
    bool ReadUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::array<std::uint8_t, 4096> buffer{};
        while (!done()) {
            if (closed || std::chrono::steady_clock::now() > deadline) return false;
            std::error_code error;
            const std::size_t count = _socket.read_some(asio::buffer(buffer), error);
            if (error == asio::error::would_block) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            if (error) {
                closed = true;
                continue;
            }
            for (std::size_t i = 0; i < count; ++i) Feed(static_cast<std::uint8_t>(buffer[i] - _shift));
        }
        return true;
    }
    [[nodiscard]] bool Got(std::uint8_t type) const {
        for (const auto& r : received)
            if (r.type == type) return true;
        return false;
    }
    [[nodiscard]] const Received* First(std::uint8_t type) const {
        for (const auto& r : received)
            if (r.type == type) return &r;
        return nullptr;
    }

    // Identifies with `token` as the client does.
    bool Identify(const std::string& token) {
        using F = net::RequestFactory;
        Send(net::PackageFormatter::make(F::IDENTIFY, F::DIALOG_SERVER_VERSION, std::string_view(token)));
        if (!ReadUntil([&] { return Got(F::IDENTIFY); })) return false;
        const std::string answer = net::IdentificationAnswer(First(F::IDENTIFY)->text, token);
        Send(net::PackageFormatter::make(F::IDENTIFY, F::DIALOG_SERVER_VERSION, std::string_view(answer)));
        return ReadUntil([&] { return Got(F::IDENTIFIED); });
    }

    std::vector<Received> received;
    bool closed = false;

private:
    void Feed(std::uint8_t b) {
        if (_reader.execute(b) != net::RequestProcessor::READY || _reader.req == nullptr) return;
        Received r;
        r.type = _reader.req->getTypeCode();
        if (auto* text = dynamic_cast<net::RequestByteAndString*>(_reader.req)) {
            r.text = text->utfString;
            r.byte = text->byteValue;
        } else if (auto* plain = dynamic_cast<net::RequestString*>(_reader.req)) {
            r.text = plain->utfString;
        } else if (auto* one = dynamic_cast<net::Request1Byte*>(_reader.req)) {
            r.byte = one->byteValue;
        }
        received.push_back(std::move(r));
    }

    asio::io_context _io;
    asio::ip::tcp::socket _socket;
    net::RequestFactory _table;
    net::RequestProcessor _reader;
    std::uint8_t _shift = 0;
};

class StandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        test_support::UseNetTestSettings();
        net::KelmTCPClient::ClearPendingPurchasesForTests();
        core::AppStorage::Open(engine::DataFolder(phone.path()), engine::Resources(phone / "share"));
        core::DataLoader::Reset();
        core::GameConfiguration::ResetForNewRun();
        engine::NumberFormat::SetDevice(engine::NumberFormat::EnUS());
        net::Dialogs::Install(&dialogs);
        StartServer();
    }

    void TearDown() override {
        players.clear();  // the players of a test are its own, gone by now
        tick = nullptr;
        manager.reset();
        server.reset();
        net::Dialogs::Install(nullptr);
        engine::Log::RestoreSink();
    }

    // A server on free ports over the accounts folder, and the endpoint setting pointing at it.
    void StartServer() {
        standin::ServerOptions options;
        options.dataDir = accounts.path();
        options.step = 2ms;
        options.seed = 11;
        server = std::make_unique<standin::Server>(options);
        ASSERT_TRUE(server->Start());
        core::Settings settings = core::Settings::FromText(test_support::NET_TEST_SETTINGS, "standin test settings");
        settings.Set("endpoint", fmt::format("http://127.0.0.1:{0}/ludo/gate", server->HttpPort()));
        core::Settings::SetCurrent(std::move(settings));
        manager = std::make_unique<net::HttpManager>(owner);
    }
    void RestartServer() {
        manager.reset();
        server->Stop();
        server.reset();
        StartServer();
    }

    // The game's start-up request for the device `did`; its reply handled.
    void Startup(const std::string& did, Player& player) {
        core::DataLoader::device().ID = did;
        net::HttpStartupRequest& request = *manager->GetStartupRequest();
        request.send();
        ASSERT_TRUE(standin_test::Until([&] { return !request.IsLoading(); }, [&] { manager->Update(); }));
        player.uid = manager->uid;
        player.token = manager->startupToken;
    }
    // Start-up, connection and identification.
    void Online(const std::string& did, Player& player) {
        Startup(did, player);
        ASSERT_FALSE(player.token.empty());
        player.Connect(server->TcpPort());
        players.push_back(&player);
        ASSERT_TRUE(Until([&] { return player.client->identified.load(); }));
    }
    void PumpAll() {
        if (tick) tick();
        for (Player* player : players) player->Pump();
    }
    bool Until(const std::function<bool()>& done, std::chrono::milliseconds timeout = 15s) {
        return standin_test::Until(
            done, [this] { PumpAll(); }, timeout);
    }

    TempFolder phone;     // the client's data folder
    TempFolder accounts;  // the server's
    http_test::FakeOwner owner;
    http_test::FakeDialogs dialogs;
    std::unique_ptr<standin::Server> server;
    std::unique_ptr<net::HttpManager> manager;
    std::vector<Player*> players;
    std::function<void()> tick;  // moves a test's manual clock along while the fixture waits
};

}  // namespace standin_test
