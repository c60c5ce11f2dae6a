#pragma once
// The TCP client's socket, and what the client's files share: its clock and its log name.

#include <sys/socket.h>
#include <unistd.h>

#include <asio.hpp>
#include <atomic>
#include <deque>
#include <memory>
#include <string_view>

#include "engine/core/clock.h"
#include "net/client/tcp_client.h"

namespace net {

// One socket of the client with the state of its asynchronous operations. Only the completion thread calls
// into the Asio socket once it is published; the reader thread reads from its descriptor directly, and a drop
// shuts the descriptor down (which wakes a pending read) and leaves the closing to the last owner.
struct ClientSocket {
    explicit ClientSocket(asio::io_context& io) : socket(io) {}

    asio::ip::tcp::socket socket;
    int fd = -1;
    std::atomic<bool> connectDone{false};
    std::atomic<bool> broken{false};
    // Completion thread only.
    std::deque<std::shared_ptr<Bytes>> writes;
    bool writing = false;
};

namespace tcp_client_parts {

inline constexpr std::string_view kLog = "KelmTCPClient";

inline KelmTCPClient::TimePoint Now() { return engine::Clock::Current().Now(); }

inline bool SystemSupportsIPv6() {
    const int probe = ::socket(AF_INET6, SOCK_STREAM, 0);
    if (probe < 0) return false;
    ::close(probe);
    return true;
}

}  // namespace tcp_client_parts

}  // namespace net
