/*
 * Keeps the menu's listener attached to the current TCP client and looks, once a frame, for work
 * that replies have left behind. Start may raise a connecting status, which Update lowers when the
 * log-in and the start-up request are done with. Update also hooks the handler table when the
 * connection owner asks for it, and acts on a stored room offer, until a granted join ends this
 * polling. The weekend countdown is worked out on demand from the last seconds received and the
 * time since they came.
 */
#include "ui/menu/main_menu_communication_proxy.h"

#include "core/localization/localization_manager.h"
#include "core/login/platform_manager.h"
#include "core/startup/app_systems.h"
#include "core/utils/formatting.h"
#include "engine/core/log.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popups.h"
#include "ui/menu/menu_dialogs.h"

namespace ui {

namespace {

using net::AppConnection;

// The start-up request, while the connection owner has one.
net::HttpStartupRequest* StartupRequest() {
    AppConnection* app = AppConnection::instance();
    return app != nullptr && app->httpManager ? app->httpManager->GetStartupRequest() : nullptr;
}

// The phone's game-services log-in is still under way.
bool Authenticating() {
    if (!core::AppSystems::initialized()) return false;
    const core::PlatformManager* platform = core::AppSystems::instance().platform();
    return platform != nullptr && platform->authenticating;
}

}  // namespace

void MainMenuCommunicationProxy::Start() {
    _instance = this;
    // The menu waits for the log-in and for the start-up request's answer.
    if (const net::HttpStartupRequest* startup = StartupRequest();
        Authenticating() || (startup != nullptr && startup->IsLoading())) {
        _loadingStartupRequest = true;
        menu_dialogs::ShowStatus("status_connecting");
    }
}

void MainMenuCommunicationProxy::Update(float /*dt*/) {
    if (_loadingStartupRequest && !Authenticating()) {
        const net::HttpStartupRequest* startup = StartupRequest();
        // A missing request counts as finished. Once sendCounter passes 1 the wait ends too, even
        // if the request is still loading, so repeated sends do not hold the status on screen.
        if (startup == nullptr || !startup->IsLoading() || startup->sendCounter > 1) {
            _loadingStartupRequest = false;
            menu_dialogs::HideStatus();
        }
    }
    if (!_leftForRoom) checkForInitialisation();
}

void MainMenuCommunicationProxy::OnDisable() {
    const AppConnection* app = AppConnection::instance();
    if (app != nullptr && app->tcp_client) DetachSocket();
}

void MainMenuCommunicationProxy::OnDestroy() {
    // A listener that is gone must not stay in any client's table.
    if (const auto client = _hookedClient.lock()) client->removeListener(this);
    _hookedClient.reset();
    // Another menu may have started and taken the handle before this one is destroyed; its
    // registration has to stay.
    if (_instance.get() == this) _instance.reset();
}

void MainMenuCommunicationProxy::checkForInitialisation() {
    AppConnection* app = AppConnection::instance();
    if (app != nullptr && AppConnection::RequireListenerHookAfterReconnection()) {
        // An older client that is still alive would otherwise go on calling this listener beside
        // the new one.
        if (const auto older = _hookedClient.lock(); older && older != app->tcp_client) older->removeListener(this);
        FillCallbacks();
        const std::shared_ptr<net::KelmTCPClient> client = app->tcp_client;
        client->addListener(this);
        _connectedSubscription = client->callback.onConnected.Connect([] {});
        _disconnectedSubscription = client->callback.onDisconnected.Connect([this] {
            engine::Log::Info(getDesc(), "TCPDisconnected!");
            DetachSocket();
        });
        _hookedClient = client;
        app->SetListenerAsHooked(true);
        // The old countdown is dropped with the old connection, so the text is empty until a new
        // answer comes. The request below still obeys the interval.
        _weekendTableOpen = false;
        _secondsLeftToWeekendTable = SECONDS_NOT_RECEIVED;
        CheckRefreshWeekendTable();
        // Textures and clips are shared and go with their last user, so nothing is left to free here.
    }

    const ExistingRoom offer = existing_room_available;
    // Cleared before acting, or the friends dialog would open again on every frame.
    existing_room_available = ExistingRoom::NONE;
    if (offer == ExistingRoom::MYSELF_EXISTING) {
        JoinExistingRoom();
    } else if (offer == ExistingRoom::FRIENDS_AVAILABLE) {
        PopupGenericConfirm::show("dialog_friends_available_title", "dialog_friends_available", "dialog_yes_option",
                                  "dialog_cancel_option", [] { JoinExistingRoom(); });
    }
}

void MainMenuCommunicationProxy::DetachSocket() {
    if (const auto client = _hookedClient.lock()) client->removeListener(this);
    _hookedClient.reset();
    _connectedSubscription.Reset();
    _disconnectedSubscription.Reset();
    if (AppConnection* app = AppConnection::instance()) app->SetListenerAsHooked(false);
}

// ---------------------------------------------------------------- the weekend table

void MainMenuCommunicationProxy::CheckRefreshWeekendTable() {
    if (!AppConnection::isConnected()) return;
    const Calendar now = engine::Clock::Current().Now();
    if (now - _weekendTableRequestSent <= WEEKEND_REQUEST_INTERVAL) return;
    // The time of sending is kept, not that of the answer, so a lost answer is asked for again
    // after the interval. Exactly ten seconds is still too early.
    _weekendTableRequestSent = now;
    AppConnection::instance()->tcp_client->addToWriteBuffer(
        net::PackageFormatter::make(net::RequestFactory::SECONDS_LEFT_TO_WEEKEND_TABLE), true);
}

std::string MainMenuCommunicationProxy::GetSecondsToWeekendTable() {
    CheckRefreshWeekendTable();
    if (!IsWeekendTableSecondsReceived()) return {};
    const double elapsed =
        std::chrono::duration<double>(engine::Clock::Current().Now() - _secondsLeftToWeekendTableReceived).count();
    const auto seconds = static_cast<double>(_secondsLeftToWeekendTable);
    // With 90 seconds received, 30 seconds later the text shows 60 left, and after more than 90
    // the table is open; a received 0 opens it at once. The flag is brought up to date only when
    // this text is asked for.
    _weekendTableOpen = _secondsLeftToWeekendTable == 0 || elapsed > seconds;
    if (_weekendTableOpen) return core::LocalizationManager::instance().GetLocalizedValue("menu_ui_open");
    return core::Formatting::secondsToTime(seconds - elapsed);
}

}  // namespace ui
