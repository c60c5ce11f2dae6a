#pragma once
// The status line of a join, a room creation or a connection attempt ("status_joining" and the like), with
// the seconds it still waits. The lowest request of all: any other dialog goes first. A refresh restarts the
// count at 30; it closes by itself 30 seconds after its last refresh, or at once when nobody wants it shown
// any more (`showing_intended`, which the queue's showStatusPopup and hideStatusPopup set).

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"

namespace ui {

class PopupSimpleStatus final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::LOW;
    static constexpr int COUNTDOWN_SECONDS = 30;
    static constexpr std::string_view REMAINING_KEY = "dialog_remaining_secs";

    // Shared by every status request.
    static inline bool showing_intended = false;

    static void show(const std::string& content, bool autoDismiss, PopupAction callback = {});

    // Shows `text` (a key), restarting the count; a new text plays the status sound.
    void refresh(const std::string& text);
    // The close button.
    void dismiss() { hide(); }
    // One second less on the count; at none left, closes.
    void decreaseSecs();

    engine::Handle<engine::Label> contentField;
    engine::Handle<engine::Label> secondsField;
    float timer = 0;
    int seconds = 0;

protected:
    void OnDisplay(const PopupTask& popupTask) override;
    void Update(float dt) override;
};

}  // namespace ui
