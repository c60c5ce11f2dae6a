/*
 * Serves the phone services by looking up the connection owner and its client afresh at each call,
 * so no pointer is kept across a change of client. Requests to the server go through ReadyClient
 * and are dropped when it gives null, except claims, which are stored before a client is sought.
 */
#include "net/client/service_server_link.h"

#include "net/client/app_connection.h"
#include "net/client/tcp_client.h"
#include "net/http/http_manager.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"

namespace net {

namespace {

// The pointer is borrowed from the owner's shared_ptr: use it at once and do not store it.
KelmTCPClient* ReadyClient() {
    AppConnection* connection = AppConnection::instance();
    if (connection == nullptr || !connection->tcp_client || !connection->tcp_client->isReady()) return nullptr;
    return connection->tcp_client.get();
}

}  // namespace

bool ServiceServerLink::Connected() const { return ReadyClient() != nullptr; }

std::string ServiceServerLink::UserId() const {
    AppConnection* connection = AppConnection::instance();
    return connection != nullptr && connection->httpManager ? connection->httpManager->uid : std::string();
}

std::uint32_t ServiceServerLink::PurchaseToken() const { return KelmTCPClient::purchase_token.load(); }

void ServiceServerLink::QueueClaim(std::uint8_t type, std::uint32_t amount, const std::string& check) {
    // Stored first, in a list that belongs to no single client, so the claim waits there when
    // nobody can send it now.
    KelmTCPClient::AddPendingPurchasePack(
        PackageFormatter::make(RequestFactory::PROCESS_PURCHASE, type, amount, std::string_view(check)));
    if (KelmTCPClient* client = ReadyClient()) {
        // Sends the whole list, not just the new claim: with two already waiting, three go out,
        // and the token request follows them.
        client->sendCurrentPendingPurchasePack();
        client->addToWriteBuffer(PackageFormatter::make(RequestFactory::GET_PURCHASES_TOKEN), true);
    }
}

void ServiceServerLink::SendNickname(const std::string& name) {
    if (KelmTCPClient* client = ReadyClient()) client->sendNickname(name);
}

void ServiceServerLink::SendPlayerExtra(std::uint8_t slot, const std::string& value) {
    if (KelmTCPClient* client = ReadyClient())
        client->addToWriteBuffer(
            PackageFormatter::make(RequestFactory::PLAYER_EXTRA_PROFILE_DATA, slot, std::string_view(value)), true);
}

}  // namespace net
