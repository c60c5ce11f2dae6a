#pragma once
// Why the game-server socket was dropped. Reasons above SERVER_ERROR_REPORTED let the client reconnect by
// itself.

#include <cstdint>
#include <string_view>

namespace net {

enum class DisconnectSocketReason : std::uint8_t {
    APPLICATION_QUIT = 0,
    REASON_PLUG_VIRTUALHOST_LOCAL_PLAY_NO_RECONNECT = 1,
    NOTIFIED_CONNECTION_LOST_OBJECT_SET_TO_NULL = 2,
    SERVER_ERROR_REPORTED = 3,
    READ_IDLE_TIMEOUT_RECONNECT = 4,
    FORCE_SWITCH_SERVERS_RECONNECT = 5,
    WRITE_ON_UNAVAILABLE_SOCKET_RECONNECT = 6,
    WRITE_STREAM_EXCEPTION_RECONNECT = 7,
    MAKING_NEW_CONNECTION_RECONNECT = 8,
    TRY_TOGGLING_IPV6_AND_IPV4_RECONNECT = 9,
    EXCEPTION_WHEN_COMPLETING_CONNECTION_RECONNECT = 10,
    READING_THREAD_SIZE_ZERO_RECONNECT = 11,
    READING_THREAD_EXCEPTION_RECONNECT = 12,
    TIMEOUT_TRYING_TO_CONNECT_RECONNECT = 13,
    USER_VOLUNTARY_TERMINATE_RECONNECT = 14,
};

// The reason's name, as the log shows it.
std::string_view DisconnectSocketReasonName(DisconnectSocketReason reason);

// True for the reasons after which the client tries again on its own.
constexpr bool AllowsReconnection(DisconnectSocketReason reason) {
    return static_cast<std::uint8_t>(reason) > static_cast<std::uint8_t>(DisconnectSocketReason::SERVER_ERROR_REPORTED);
}

}  // namespace net
