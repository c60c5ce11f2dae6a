/*
 * Turns a disconnect reason into the text shown in the log, using the reason's number as an index
 * into a fixed table.
 */
#include "net/client/disconnect_reason.h"

#include <array>

namespace net {

std::string_view DisconnectSocketReasonName(DisconnectSocketReason reason) {
    // The names stand in the order of the enum's values: READ_IDLE_TIMEOUT_RECONNECT is 4 and
    // finds the fifth entry. A reason added to the enum needs its name at the same position here.
    static constexpr std::array<std::string_view, 15> names = {
        "APPLICATION_QUIT",
        "REASON_PLUG_VIRTUALHOST_LOCAL_PLAY_NO_RECONNECT",
        "NOTIFIED_CONNECTION_LOST_OBJECT_SET_TO_NULL",
        "SERVER_ERROR_REPORTED",
        "READ_IDLE_TIMEOUT_RECONNECT",
        "FORCE_SWITCH_SERVERS_RECONNECT",
        "WRITE_ON_UNAVAILABLE_SOCKET_RECONNECT",
        "WRITE_STREAM_EXCEPTION_RECONNECT",
        "MAKING_NEW_CONNECTION_RECONNECT",
        "TRY_TOGGLING_IPV6_AND_IPV4_RECONNECT",
        "EXCEPTION_WHEN_COMPLETING_CONNECTION_RECONNECT",
        "READING_THREAD_SIZE_ZERO_RECONNECT",
        "READING_THREAD_EXCEPTION_RECONNECT",
        "TIMEOUT_TRYING_TO_CONNECT_RECONNECT",
        "USER_VOLUNTARY_TERMINATE_RECONNECT",
    };
    const auto index = static_cast<std::size_t>(reason);
    // A value past the table, such as 15 made by a cast, gives UNKNOWN instead of an out-of-range
    // read.
    return index < names.size() ? names[index] : std::string_view("UNKNOWN");
}

}  // namespace net
