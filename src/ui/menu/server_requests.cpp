/*
 * Hands a package to the current client's write buffer; true means it was queued, not that it
 * arrived.
 */
#include "ui/menu/server_requests.h"

#include "net/client/app_connection.h"

namespace ui::server_requests {

bool Send(net::Bytes package) {
    net::AppConnection* app = net::AppConnection::instance();
    if (app == nullptr || !app->tcp_client) return false;
    app->tcp_client->addToWriteBuffer(std::move(package), true);
    return true;
}

}  // namespace ui::server_requests
