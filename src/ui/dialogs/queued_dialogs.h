#pragma once
// The connection code's dialogs (net::Dialogs) over the dialog queue: the information dialog, the status line's
// closing, and the closing of every dialog. The queue object installs one while it lives.

#include <functional>
#include <string>

#include "net/dialogs.h"

namespace ui {

class QueuedDialogs final : public net::Dialogs {
public:
    void showGenericInfo(const std::string& title, const std::string& text, const std::string& button, bool errorSound,
                         std::function<void()> onButton) override;
    void hideStatusPopup() override;
    // Forgets every waiting request and sends the dialog on screen away without its callback.
    void closeAll() override;
};

}  // namespace ui
