#pragma once
// The yes/no question: a title, a text and two buttons. After the slide-out the yes or the no callback runs
// (either may be absent).

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "ui/dialogs/base_popup.h"

namespace ui {

class PopupGenericConfirm final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::NORMAL;

    static void show(const std::string& title, const std::string& content, const std::string& yesBtn,
                     const std::string& noBtn, PopupAction yesCallback, PopupAction noCallback = {});

    // The buttons.
    void onConfirmYes();
    void onConfirmNo();

    engine::Handle<engine::Label> titleField;
    engine::Handle<engine::Label> contentField;
    engine::Handle<engine::Label> yesButtonField;
    engine::Handle<engine::Label> noButtonField;
    // The actions of the request on screen.
    PopupAction onYes;
    PopupAction onNo;

protected:
    void OnDisplay(const PopupTask& popupTask) override;

private:
    void Complete() const;

    bool _yesChosen = false;
};

}  // namespace ui
