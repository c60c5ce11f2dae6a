// The phone services' link to the game server, while no connection owner exists.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "net/client/service_server_link.h"
#include "net/client/tcp_client.h"

namespace {

TEST(ServiceServerLink, AClaimMadeOfflineWaitsAmongThePendingClaims) {
    engine::Log::SilenceSink();
    net::KelmTCPClient::ClearPendingPurchasesForTests();
    net::ServiceServerLink link;
    EXPECT_FALSE(link.Connected());
    EXPECT_EQ(link.UserId(), "");
    link.SendNickname("Ana");  // dropped, not queued: only claims wait for a connection
    link.QueueClaim(2, 25, "709ee187f9246d744b674c12d1213388");
    link.QueueClaim(2, 35, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(net::KelmTCPClient::PendingPurchaseCount(), 2u);
    net::KelmTCPClient::ClearPendingPurchasesForTests();
    engine::Log::RestoreSink();
}

}  // namespace
