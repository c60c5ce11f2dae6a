#pragma once
// The information dialog: a title, a text and one button. Texts are localisation keys (ready texts pass
// unchanged). The callback runs once the dialog has slid out after its button.

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"

namespace ui {

class PopupGenericInfo final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::NORMAL;
    static constexpr std::string_view DEFAULT_BUTTON = "dialog_ok_option";

    static void show(const std::string& title, const std::string& content,
                     const std::string& okBtn = std::string(DEFAULT_BUTTON), PopupAction callback = {},
                     bool playErrorSound = false);

    // The button.
    void dismiss() { hide(); }

    engine::Handle<engine::Label> titleField;
    engine::Handle<engine::Label> contentField;
    engine::Handle<engine::Label> okButtonField;
    bool playErrorSound = false;

protected:
    void OnDisplay(const PopupTask& popupTask) override;
};

}  // namespace ui
