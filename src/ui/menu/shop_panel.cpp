/*
 * Drives the shop tab from the server, the ad manager and the stored device data. Starting the
 * panel asks for pending claims and a rewarded video; after that the collect button and the video
 * streak are refreshed every frame. The streak polls a stored counter, so no call is needed when
 * that changes.
 */
#include "ui/menu/shop_panel.h"

#include <chrono>

#include "core/ads/ads_manager.h"
#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/utils/formatting.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/menu/menu_dialogs.h"
#include "ui/menu/server_requests.h"

namespace ui {

void ShopPanel::Start() {
    // The server answers with the coin claims still pending.
    if (net::AppConnection::isConnected())
        server_requests::Send(net::PackageFormatter::make(net::RequestFactory::GET_PURCHASES_TOKEN));
    if (core::AdsManager* ads = core::AdsManager::instance()) ads->RequestRewardedVideo();
}

void ShopPanel::Update(float /*dt*/) { PopupShop::ShowCollectCountdown(collectButton.get(), collectText.get()); }

void ShopPanel::FreeCoins() {
    core::AdsManager* ads = core::AdsManager::instance();
    // A missing manager and a video that does not play both end in the same dialog.
    if (ads != nullptr && ads->PlayVideoAd(true)) return;
    menu_dialogs::Info("dialog_no_ads_available_title", "dialog_no_ads_available");
}

void ShopPanel::CollectCoins() { PopupShop::SendCollectReward(); }

void WatchAdsCoinsStreak::Start() { Show(core::DataLoader::device().watchAdsCounter); }

void WatchAdsCoinsStreak::Update(float dt) {
    Show(core::DataLoader::device().watchAdsCounter);
    engine::Node* tick = currentTick.get();
    if (tick == nullptr) return;
    timer += dt;
    if (timer > BLINK_SECONDS) {
        timer = 0;
        tick->SetActive(!tick->activeSelf());
    }
}

void WatchAdsCoinsStreak::Show(std::int64_t watched) {
    // Update calls this every frame; without the early return the timer reset below would keep the
    // tick from ever blinking.
    if (watched == counter) return;
    counter = watched;
    const auto count = static_cast<std::int64_t>(ticks.size());
    // With 5 ticks and 7 watched, k is 2: ticks 0 to 2 light, tick 2 blinks and the bar fills to
    // 2/4.
    const std::int64_t k = count > 0 ? watched % count : watched;
    currentTick.reset();
    for (std::int64_t i = 0; i < count; ++i) {
        engine::Node* tick = ticks[static_cast<std::size_t>(i)].get();
        if (tick == nullptr) continue;
        tick->SetActive(i <= k);
        if (i <= k) currentTick = tick;
    }
    timer = 0;
    if (bar && count > 1) bar->SetFillAmount(static_cast<float>(k) / static_cast<float>(count - 1));
}

}  // namespace ui
