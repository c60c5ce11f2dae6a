#pragma once
// The text shown for a server's error code, in the menu and at the table alike.

#include <cstdint>
#include <string_view>

#include "net/wire/records_account.h"

namespace ui {

// The localisation key of the notice's content for the error `code`; codes without their own text share the
// generic one.
[[nodiscard]] constexpr std::string_view ConnectionErrorContentKey(std::uint8_t code) {
    using Error = net::KelmErrorDTO;
    switch (code) {
        case Error::INACTIVITY_TIMEOUT:
            return "dialog_connection_error_inactivity_timeout";
        case Error::IDENTIFY_TIMEOUT:
            return "dialog_connection_error_identify_timeout";
        case Error::ALREADY_EXISTING:
            return "dialog_connection_error_already_exists";
        case Error::LOWER_VERSION:
            return "dialog_connection_error_lower_version";
        case Error::HIGHER_VERSION:
            return "dialog_connection_error_higher_version";
        case Error::INVALID_PACKAGE:
            return "dialog_connection_error_invalid_package";
        case Error::INVALID_REQUEST:
            return "dialog_connection_error_invalid_request";
        case Error::SERVER_TOO_BUSY:
            return "dialog_connection_error_server_too_busy";
        default:
            return "dialog_connection_error_generic";
    }
}

}  // namespace ui
