#include "ui/menu/menu_dialogs.h"

#include "core/sound/sound_manager.h"
#include "net/client/app_connection.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popups.h"

namespace ui::menu_dialogs {

void ShowStatus(const std::string& key) {
    if (Popups* queue = Popups::instance()) queue->showStatusPopup(key);
}

void HideStatus() {
    if (Popups* queue = Popups::instance()) queue->hideStatusPopup();
}

void Info(const std::string& title, const std::string& content, bool errorSound) {
    PopupGenericInfo::show(title, content, std::string(PopupGenericInfo::DEFAULT_BUTTON), {}, errorSound);
}

void UnableToConnect() {
    // The lost-connection notice, whose "try again" connects anew, is dropped when another dialog pre-empts it
    // (a video's reward, say): after a start-up that was answered, this notice's button connects anew instead.
    // So it does for a client that has stopped trying by itself, as after a server's error notice.
    PopupGenericInfo::show(
        "dialog_unable_to_connect_title", "dialog_on_disconnect_1", std::string(PopupGenericInfo::DEFAULT_BUTTON),
        [] {
            net::AppConnection* app = net::AppConnection::instance();
            if (app == nullptr || !app->httpManager || app->httpManager->startupToken.empty()) return;
            if (!app->tcp_client) {
                app->initializeTcpSocket(true);
            } else {
                app->tcp_client->forceReconnection();
            }
        },
        true);
}

void PlaySound(std::string_view event) {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(event);
}

}  // namespace ui::menu_dialogs
