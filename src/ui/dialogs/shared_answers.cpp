/*
 * Turns three server answers into what the player sees or hears. In each, a code of zero means
 * success and any other value failure, and the status dialog is closed on both paths. The
 * functions keep nothing themselves; a started chat is recorded on the connection owner.
 */
#include "ui/dialogs/shared_answers.h"

#include <string>

#include "core/sound/sound_events.h"
#include "core/sound/sound_manager.h"
#include "net/client/app_connection.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popups.h"

namespace ui::shared_answers {

namespace {

void HideStatus() {
    if (Popups* queue = Popups::instance()) queue->hideStatusPopup();
}

void Info(const std::string& title, const std::string& content) {
    PopupGenericInfo::show(title, content, std::string(PopupGenericInfo::DEFAULT_BUTTON));
}

}  // namespace

void PairingDevice(const net::KelmPairingDeviceDTO& pairing) {
    HideStatus();
    if (pairing.error != 0) {
        // The message field has two uses: the error's text here, the new contact's name in the
        // branch below. The empty braces mean no button callback, and the final true asks for the
        // error sound.
        PopupGenericInfo::show("Pairing Error", pairing.message, "OK", {}, true);
    } else {
        Info("New Contact", "User '" + pairing.message + "' has been successfully added to your list.");
    }
}

void InitialiseChat(const net::KelmInitialiseChatDTO& chat) {
    HideStatus();
    if (chat.error != 0) {
        PopupGenericInfo::show("Initialize Chat", chat.message, "OK", {}, true);
    } else if (net::AppConnection* app = net::AppConnection::instance()) {
        // On success the message is the group's id, not text to show. Without a connection owner
        // it is dropped.
        app->chatting_groupId = chat.message;
    }
}

void CoinClaim(const net::KelmPurchaseResultDTO& result) {
    HideStatus();
    if (result.result != 0) {
        Info("dialog_store_transaction_failed_title", "dialog_store_transaction_failed");
    } else if (core::SoundManager* sound = core::SoundManager::instance()) {
        // Success shows no dialog; without a sound manager it passes silently.
        sound->play(core::SoundEvents::SOUND_COIN_LAND);
    }
}

}  // namespace ui::shared_answers
