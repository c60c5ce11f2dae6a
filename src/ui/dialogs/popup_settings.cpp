/*
 * Lets the player edit copies of the device settings, which reach the device record, the sound
 * service and the localization manager when the dialog completes. OnDisplay() fills the copies,
 * the controls change them together with their marks, and the completion action queued by show()
 * calls SaveAllRequiredData(). That call has to come before the restart flag is read, because it
 * is what sets the flag.
 */
#include "ui/dialogs/popup_settings.h"

#include "core/data/data_loader.h"
#include "core/sound/sound_events.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

constexpr std::string_view kLog = "PopUpSettings";

void ShowTick(const engine::Handle<engine::Image>& tick, bool on) {
    if (tick) tick->node().SetActive(on);
}

}  // namespace

void PopUpSettings::show(PopupAction onRestartNeeded) {
    PopUpSettings* popup = Popups::Get<PopUpSettings>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)[std::string(PopupTask::ON_COMPLETE)] =
        PopupAction([self = engine::Handle<PopUpSettings>(popup), restart = std::move(onRestartNeeded)] {
            if (!self) return;
            self->SaveAllRequiredData();
            if (self->restart && restart) restart();
        });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopUpSettings::OnDisplay(const PopupTask& /*popupTask*/) {
    const core::DeviceData& device = core::DataLoader::device();
    notifications = device.notifications;
    autoplay = device.autoplay;
    const core::SoundManager* sound = core::SoundManager::instance();
    // The sound service takes precedence, as SaveAllRequiredData() compares against it and writes
    // to it; the device record is read when there is no service.
    vibration = sound != nullptr ? sound->getVibration() : device.vibration;
    ShowTick(notifications_tick, notifications);
    ShowTick(vibration_tick, vibration);
    ShowTick(autoplay_tick, autoplay);
    _shownLanguage = core::LocalizationManager::instance().languageCode();
    lang = _shownLanguage;
    refreshLanguage();
}

void PopUpSettings::Toggle(bool& value, const engine::Handle<engine::Image>& tick) {
    value = !value;
    ShowTick(tick, value);
    PlaySound(value ? core::SoundEvents::SOUND_BUBBLE_CLICK : core::SoundEvents::SOUND_BUTTON_OUT);
}

void PopUpSettings::toggleTickboxNotifications() { Toggle(notifications, notifications_tick); }
void PopUpSettings::toggleTickboxVibration() { Toggle(vibration, vibration_tick); }
void PopUpSettings::toggleTickboxAutoplay() { Toggle(autoplay, autoplay_tick); }

void PopUpSettings::changeLanguage(int index) {
    // The sign is tested before the cast, since -1 as std::size_t would be a huge number. With
    // seven languages 0 to 6 pass, while 7 is logged and leaves lang as it was.
    if (index >= 0 && static_cast<std::size_t>(index) < LANGUAGES) {
        lang = std::string(core::LocalizationManager::LANGUAGES[static_cast<std::size_t>(index)]);
    } else {
        engine::Log::Warning(kLog, "no language {0} among the {1} offered", index, LANGUAGES);
    }
    refreshLanguage();
    PlaySound(core::SoundEvents::SOUND_BUTTON_OUT);
}

void PopUpSettings::dismiss() { hide(); }

void PopUpSettings::refreshLanguage() {
    for (std::size_t i = 0; i < LANGUAGES; ++i)
        ShowTick(langArrows[i], core::LocalizationManager::LANGUAGES[i] == lang);
}

void PopUpSettings::SaveAllRequiredData() {
    // Cleared first, because the dialog object is reused and a flag left from an earlier closing
    // would run the requester's action again.
    restart = false;
    core::DeviceData& device = core::DataLoader::device();
    bool changed = false;
    if (notifications != device.notifications) {
        device.notifications = notifications;
        changed = true;
    }
    if (autoplay != device.autoplay) {
        device.autoplay = autoplay;
        changed = true;
    }
    if (core::SoundManager* sound = core::SoundManager::instance();
        sound != nullptr && vibration != sound->getVibration())
        sound->setVibration(vibration);
    // A record that names no language yet speaks the one loaded.
    const std::string& stored = device.lang.empty() ? _shownLanguage : device.lang;
    // If the record names no language and the picked one is the one loaded at opening, the two
    // match and nothing is stored or reloaded.
    if (!lang.empty() && lang != stored) {
        device.lang = lang;
        core::LocalizationManager::instance().load(lang);
        restart = true;
        changed = true;
    }
    // A change of vibration alone does not save the record: it goes to the sound service and
    // leaves changed false.
    if (changed) device.save();
}

}  // namespace ui
