// How long destroying a TCP client takes while its reader thread is busy: in a read from a peer that says
// nothing, and in a connection attempt that a peer never completes. No frame may wait on the network, so
// both must return within a few tens of milliseconds.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "core/settings.h"
#include "engine/core/log.h"
#include "net/client/tcp_client.h"

namespace {

using namespace std::chrono_literals;

void UseBenchSettings() {
    core::Settings::SetCurrent(core::Settings::FromText(
        "stream_shift=41\nidentify_prefix=p\nidentify_separator=s\nendpoint=http://127.0.0.1:1/\n", "bench"));
    engine::Log::SilenceSink();
}

// A loopback listener with the given backlog; `accept` decides whether it takes connections.
struct Listener {
    explicit Listener(int backlog) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(fd, backlog);
        socklen_t length = sizeof address;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~Listener() {
        for (int c : accepted) ::close(c);
        for (int c : fillers) ::close(c);
        ::close(fd);
    }
    // Connections that fill the accept queue, so that the next one stays half open.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::connect(c, reinterpret_cast<sockaddr*>(&address), sizeof address);
            fillers.push_back(c);
        }
        std::this_thread::sleep_for(50ms);
    }
    int fd = -1;
    int port = 0;
    std::vector<int> accepted;
    std::vector<int> fillers;
};

void BM_NetDestroyClientInARead(benchmark::State& state) {
    UseBenchSettings();
    Listener listener(8);
    double slowest = 0;
    for (auto _ : state) {
        net::KelmTCPClient client(net::KelmTCPClient::Threads::Always);
        client.connect("127.0.0.1", listener.port, "token");
        while (!client.connected) std::this_thread::sleep_for(1ms);
        listener.accepted.push_back(::accept(listener.fd, nullptr, nullptr));
        std::this_thread::sleep_for(20ms);  // the reader is now waiting for the silent peer
        const auto start = std::chrono::steady_clock::now();
        client.destroy(net::DisconnectSocketReason::APPLICATION_QUIT);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000.0;
}
BENCHMARK(BM_NetDestroyClientInARead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_NetDestroyClientInAConnect(benchmark::State& state) {
    UseBenchSettings();
    Listener listener(0);
    listener.Fill(4);
    double slowest = 0;
    for (auto _ : state) {
        net::KelmTCPClient client(net::KelmTCPClient::Threads::Always);
        client.connect("127.0.0.1", listener.port, "token");
        while (!client.connecting) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(50ms);  // the attempt waits for a peer that never completes it
        const bool stillConnecting = client.connecting && !client.connected;
        const auto start = std::chrono::steady_clock::now();
        client.destroy(net::DisconnectSocketReason::APPLICATION_QUIT);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        slowest = std::max(slowest, seconds);
        if (!stillConnecting) state.SkipWithError("the attempt completed: the peer did not hold it open");
    }
}
BENCHMARK(BM_NetDestroyClientInAConnect)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
