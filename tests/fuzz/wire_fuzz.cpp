// Fuzz target of the protocol's receiving side. The input is a stream of unshifted bytes: it goes through the
// TCP client's reader and its real handler table (records built and dispatched to a listener, as in the
// game), and through the offline host's reader and handlers with its rules engine. Bad input may drop
// packages or, for a text that should be a number, the link; it must never crash, hang or touch memory
// outside its arrays.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings.h"
#include "engine/core/log.h"
#include "net/client/tcp_client.h"
#include "net/host/virtual_host.h"
#include "net/wire/package_errors.h"

namespace {

class TakesEverything final : public net::SocketListenerTable {
public:
    TakesEverything() {
        for (int code = 0; code < 255; ++code) {
            setFunc(static_cast<std::uint8_t>(code), [this](const net::PackagePtr& record) {
                ++received;
                (void)record->getName();
            });
        }
    }
    [[nodiscard]] std::string getDesc() const override { return "fuzz"; }
    std::size_t received = 0;
};

struct Harness {
    Harness() {
        engine::Log::SilenceSink();
        core::Settings::SetCurrent(core::Settings::FromText(
            "stream_shift=41\nidentify_prefix=fuzz-\nidentify_separator=~\nendpoint=http://127.0.0.1:1/\n", "fuzz"));
        client = std::make_unique<net::KelmTCPClient>(net::KelmTCPClient::Threads::Stepped);
        client->addListener(&listener);
        LudoBot::Ludo::LudoLogicConfiguration conf;
        conf.PlayerSlots = {LudoBot::Ludo::PlayerType::CONNECTED, LudoBot::Ludo::PlayerType::ARMY_BOT,
                            LudoBot::Ludo::PlayerType::ARMY_BOT, LudoBot::Ludo::PlayerType::ARMY_BOT};
        conf.rules = 127;
        host = std::make_unique<net::VirtualHost>(conf, 1);
        drain.resize(net::KelmTCPClient::MAX_BUFF_SIZE);
    }
    TakesEverything listener;
    std::unique_ptr<net::KelmTCPClient> client;
    std::unique_ptr<net::VirtualHost> host;
    std::vector<std::uint8_t> drain;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    const std::uint8_t shift = net::KelmTCPClient::BytesShifted();
    std::vector<std::uint8_t> shifted(data, data + size);
    for (std::uint8_t& b : shifted) b = static_cast<std::uint8_t>(b + shift);

    try {
        harness.client->ProcessReceivedBytes(shifted);
    } catch (const net::PackageError&) {
        // The reader loop drops and reopens the link; the next input starts a new stream.
    }
    harness.client->processCallback();

    std::vector<std::uint8_t> toHost = shifted;
    harness.host->processPackageFromClient(toHost);
    while (harness.host->Read(harness.drain.data(), 0, static_cast<int>(harness.drain.size())) > 0) {
    }
    return 0;
}
