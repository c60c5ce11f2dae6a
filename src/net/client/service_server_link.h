#pragma once
// The phone services' way to the game server: coin claims join the TCP client's pending claims, nicknames
// and extra profile values go out while the client is identified, and the user id and purchase token are
// those of the connection owner's start-up reply and the server's last token package.

#include "core/services/service_links.h"

namespace net {

class ServiceServerLink final : public core::ServerLink {
public:
    [[nodiscard]] bool Connected() const override;
    [[nodiscard]] std::string UserId() const override;
    [[nodiscard]] std::uint32_t PurchaseToken() const override;
    void QueueClaim(std::uint8_t type, std::uint32_t amount, const std::string& check) override;
    void SendNickname(const std::string& name) override;
    void SendPlayerExtra(std::uint8_t slot, const std::string& value) override;
};

}  // namespace net
