#pragma once
// The menu tabs' requests to the game server: one framed package through the current TCP client, which
// reconnects when the write fails.

#include "net/wire/bytes.h"

namespace ui::server_requests {

// False when there is no TCP client to send through.
bool Send(net::Bytes package);

}  // namespace ui::server_requests
