/*
 * Turns a watched video, an invitation or a share into a claim queued for the server. The entry
 * points first put the coins into total_amount and then call processReward, which reads the amount
 * from there for the check, the claim and the reward dialog. Videos also advance the device's
 * watch counter, which selects the next reward, and their dialog can start another video.
 */
#include "core/ads/billing_management.h"

#include <fmt/format.h>

#include "core/ads/ads_manager.h"
#include "core/data/data_loader.h"
#include "core/notify/game_analytics.h"
#include "core/services/service_links.h"
#include "core/settings.h"
#include "core/startup/app_systems.h"
#include "core/utils/hashing.h"
#include "engine/core/log.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "BillingManagement";

// A missing setting is logged but does not stop the claim, which is still queued.
std::string Separator(std::string_view key) {
    std::optional<std::string> value = Settings::Current().Find(key);
    if (!value) engine::Log::Error(LOG_SOURCE, "the setting {0} is missing: the server will refuse the claim", key);
    return value.value_or("");
}

}  // namespace

std::uint32_t BillingManagement::VideoReward(std::int64_t watchCounter) {
    const auto count = static_cast<std::int64_t>(VIDEO_REWARDS.size());
    // The second modulo keeps the index in range for negative counters too. Counter 7 gives index
    // 2, so 50 coins; -1 gives (-1 + 5) % 5 = 4, so 100.
    return VIDEO_REWARDS[static_cast<std::size_t>(((watchCounter % count) + count) % count)];
}

std::string BillingManagement::ClaimCheck(const std::string& userId, std::uint32_t amount,
                                          std::uint32_t purchaseToken) {
    return Hashing::GetMD5Hash(fmt::format("{0}{1}{2}{3}{4}", userId, Separator(SettingKeys::CLAIM_SEPARATOR_FIRST),
                                           amount, Separator(SettingKeys::CLAIM_SEPARATOR_SECOND), purchaseToken));
}

void BillingManagement::processAdWatched(bool rewardCoins) {
    if (!rewardCoins) return;
    // The reward is read here, before processReward advances the counter, so the amount claimed is
    // the one for the video just watched.
    total_amount = VideoReward(DataLoader::device().watchAdsCounter);
    processReward(PURCHASE_TYPE_WATCH_VIDEO);
}

void BillingManagement::processReward(std::uint8_t type) {
    OpenTable& table = ServiceLinks::Table();
    // The mark is cleared as it is used, so one video switches autoplay off once and later claims
    // leave the table alone.
    if (table.Open() && _deactivateAutoModeAfterPurchase) {
        _deactivateAutoModeAfterPurchase = false;
        table.SetAutoplay(false);
    }
    ServiceLinks::Dialogs().ShowStatus("status_verifying");
    ServerLink& server = ServiceLinks::Server();
    // The check covers the same amount that is queued below; changing total_amount between the two
    // would make them disagree.
    const std::string check = ClaimCheck(server.UserId(), total_amount, server.PurchaseToken());
    engine::Log::Info(LOG_SOURCE, "processReward(Purchase): {0}, total:{1}", type, total_amount);
    server.QueueClaim(type, total_amount, check);

    if (type != PURCHASE_TYPE_WATCH_VIDEO) return;
    if (GameAnalytics* analytics = AppSystems::instance().analytics()) analytics->LogAdImpression();
    if (total_amount == 0) return;
    DataLoader::device().IncreaseWatchAdsCounter();
    ServiceLinks::Dialogs().ShowReward(total_amount, [] {
        // The manager is looked up when the dialog calls back, not captured, since it may have
        // been replaced or destroyed by then.
        if (AdsManager* ads = AdsManager::instance()) ads->PlayVideoAd(true);
    });
}

void BillingManagement::processInviteSent(std::uint32_t amount) {
    total_amount = amount;
    processReward(PURCHASE_TYPE_INVITE_SENT);
}

void BillingManagement::processShareSent() {
    total_amount = 1;
    processReward(PURCHASE_TYPE_SHARE);
}

void BillingManagement::DeactivateAutoModeAfterCompletion() {
    _deactivateAutoModeAfterPurchase = true;
    ServiceLinks::Table().SetAutoplay(true);
}

}  // namespace core
