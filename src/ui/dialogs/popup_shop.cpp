/*
 * Offers the coin bonus and the rewarded video, and reports through _option which way the dialog
 * closed. The buttons set or leave _option and then hide the dialog; the completion action queued
 * by show() later hands the value to the requester. OnDisplay() may switch the table to automatic
 * play, and RestoreAutoMode() undoes that on completion. The countdown is recomputed from the
 * clock on every update, so no remaining time is stored here.
 */
#include "ui/dialogs/popup_shop.h"

#include <chrono>

#include "core/ads/ads_manager.h"
#include "core/localization/localization_manager.h"
#include "core/services/service_links.h"
#include "core/utils/formatting.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

constexpr std::string_view LOG_SOURCE = "PopupShop";

bool Send(net::Bytes package) {
    net::AppConnection* app = net::AppConnection::instance();
    // False means that nothing was queued for sending; true means the package was handed to the
    // client's write buffer, not that the server has answered.
    if (app == nullptr || !app->tcp_client) return false;
    app->tcp_client->addToWriteBuffer(std::move(package), true);
    return true;
}

}  // namespace

void PopupShop::show(std::function<void(int option)> callback) {
    PopupShop* popup = Popups::Get<PopupShop>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopupShop>(popup), callback = std::move(callback)] {
            if (!self) return;
            // Runs before the callback, so the requester finds the automatic mode as this dialog
            // leaves it.
            self->RestoreAutoMode();
            if (callback) callback(self->_option);
        });
    popup->AddToQueue(PRIORITY, false, std::move(params));
}

void PopupShop::ShowCollectCountdown(UIOptionButton* button, engine::Label* caption) {
    if (button == nullptr || !net::AppConnection::isConnected()) return;
    const net::KelmTCPClient& client = *net::AppConnection::instance()->tcp_client;
    const double elapsed =
        std::chrono::duration<double>(engine::Clock::Current().Now() - client.secondsLeftTillCollectPackageTime.load())
            .count();
    const double waiting = client.secondsLeftTillCollectReward.load();
    // With 100 seconds to wait and 40 elapsed the button is greyed and 60 seconds are shown; at
    // exactly 100 it is still greyed, as the comparison is strict.
    const bool ready = elapsed > waiting;
    button->SetEnabled(ready);
    if (caption != nullptr)
        caption->SetText(ready ? core::LocalizationManager::instance().GetLocalizedValue(COLLECT_KEY)
                               : core::Formatting::secondsToTime(waiting - elapsed));
}

bool PopupShop::SendCollectReward() { return Send(net::PackageFormatter::make(net::RequestFactory::COLLECT_REWARD)); }

void PopupShop::OnDisplay(const PopupTask& /*popupTask*/) {
    _option = NO_OPTION;
    // The server answers with the coin claims still pending.
    if (net::AppConnection::isConnected()) Send(net::PackageFormatter::make(net::RequestFactory::GET_PURCHASES_TOKEN));
    core::OpenTable& table = core::ServiceLinks::Table();
    // The flag is set just when this dialog did the switching, so a mode the player had already
    // chosen survives the closing. When a pre-empted request is displayed again with the mode
    // still on, this block is skipped and the flag keeps its value from the first time.
    if (table.Open() && !table.Autoplay()) {
        table.SetAutoplay(true);
        _disableAutoMode = true;
    }
    if (core::AdsManager* ads = core::AdsManager::instance()) ads->RequestRewardedVideo();
    ShowCollectCountdown(collectButton.get(), collectText.get());
}

void PopupShop::Update(float /*dt*/) { ShowCollectCountdown(collectButton.get(), collectText.get()); }

void PopupShop::dismiss() {
    _option = NO_OPTION;
    hide();
}

void PopupShop::WatchRewardedVideo() {
    // Set before hide(), because the completion action reads it. It stays set even when no video
    // could be played.
    _option = WATCH_VIDEO_OPTION;
    core::AdsManager* ads = core::AdsManager::instance();
    if (ads == nullptr || !ads->PlayVideoAd(true))
        PopupGenericInfo::show("dialog_no_ads_available_title", "dialog_no_ads_available", "dialog_ok_option");
    hide();
}

void PopupShop::CollectCoins() {
    if (net::AppConnection* app = net::AppConnection::instance(); app != nullptr && app->tcp_client) {
        engine::Log::Info(LOG_SOURCE, "collect coins reward...");
        SendCollectReward();
    }
    hide();
}

void PopupShop::RestoreAutoMode() {
    if (!_disableAutoMode) return;
    _disableAutoMode = false;
    core::OpenTable& table = core::ServiceLinks::Table();
    // The mode is read again because it may have been switched off, or the table's state changed,
    // while the dialog was open.
    if (table.Autoplay()) table.SetAutoplay(false);
}

}  // namespace ui
