#pragma once
// The coin claims: a watched video (or a sent invitation, a share) asks the game server for its coins with
// a claim whose check the server can verify. The coins themselves come only from the server's answer.

#include <array>
#include <cstdint>
#include <string>

namespace core {

class BillingManagement {
public:
    static constexpr std::uint8_t PURCHASE_TYPE_WATCH_VIDEO = 2;
    static constexpr std::uint8_t PURCHASE_TYPE_INVITE_SENT = 4;
    static constexpr std::uint8_t PURCHASE_TYPE_SHARE = 5;
    // The coins of a video, by the device's watch counter modulo their number.
    static constexpr std::array<std::uint32_t, 5> VIDEO_REWARDS = {25, 35, 50, 75, 100};

    std::uint32_t total_amount = 0;
    bool _deactivateAutoModeAfterPurchase = false;

    [[nodiscard]] static std::uint32_t VideoReward(std::int64_t watchCounter);
    // The lower-case MD5 of the user id, the first separator, the amount, the second separator and the
    // purchase token; the separators are settings shared with the server.
    [[nodiscard]] static std::string ClaimCheck(const std::string& userId, std::uint32_t amount,
                                                std::uint32_t purchaseToken);

    // A video watched to its end; only a video that pays coins makes a claim.
    void processAdWatched(bool rewardCoins);
    void processReward(std::uint8_t type);
    void processInviteSent(std::uint32_t amount);
    void processShareSent();
    // Switches the open table to autoplay while a video plays, and marks it to be switched back.
    void DeactivateAutoModeAfterCompletion();
};

}  // namespace core
