#pragma once
// The device settings: three switches (notifications, vibration, playing the player's turns automatically)
// and the language, one of seven. Nothing is stored until the dialog closes; then a changed switch goes to the
// device record or the sound service, and a changed language is stored, loaded at once and reported to the
// requester, which restarts the menus so that every text is put up again in the new language.

#include <array>
#include <cstddef>
#include <string>

#include "core/localization/localization_manager.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "ui/dialogs/base_popup.h"

namespace ui {

class PopUpSettings final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::NORMAL;
    static constexpr std::size_t LANGUAGES = core::LocalizationManager::LANGUAGES.size();

    // `onRestartNeeded` runs after the dialog has closed when the language was changed.
    static void show(PopupAction onRestartNeeded);

    // The controls.
    void toggleTickboxNotifications();
    void toggleTickboxVibration();
    void toggleTickboxAutoplay();
    // The language of that index in the offered order; any other index changes nothing.
    void changeLanguage(int index);
    void dismiss();

    // Marks the language being edited (none for a code not offered).
    void refreshLanguage();
    // Stores what changed; sets `restart` when the language did.
    void SaveAllRequiredData();

    // Set by the builder: the ticks, shown while their switch is on, and the mark of each language.
    engine::Handle<engine::Image> notifications_tick, vibration_tick, autoplay_tick;
    std::array<engine::Handle<engine::Image>, LANGUAGES> langArrows;

    // Being edited.
    bool notifications = true;
    bool vibration = true;
    bool autoplay = false;
    std::string lang;
    bool restart = false;

protected:
    void OnDisplay(const PopupTask& popupTask) override;

private:
    void Toggle(bool& value, const engine::Handle<engine::Image>& tick);

    // The language loaded when the dialog opened.
    std::string _shownLanguage;
};

}  // namespace ui
