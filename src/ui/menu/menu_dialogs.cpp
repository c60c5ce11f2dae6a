#include "ui/menu/menu_dialogs.h"

#include "core/sound/sound_manager.h"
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

void UnableToConnect() { Info("dialog_unable_to_connect_title", "dialog_on_disconnect_1", true); }

void PlaySound(std::string_view event) {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(event);
}

}  // namespace ui::menu_dialogs
