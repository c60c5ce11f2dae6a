#pragma once
// The dialogs that the connection code shows: the lost-connection notice with its "try again" button, the
// update notice of the start-up reply, and the closing of the status dialog after a merge. The interface
// floor implements it; until it is installed, a stand-in logs each request and answers nothing.

#include <functional>
#include <string>

namespace net {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An information dialog: title, text and button are localisation keys; `errorSound` plays the error clip.
    // `onButton` runs after the dialog has slid out, when its button was pressed.
    virtual void showGenericInfo(const std::string& title, const std::string& text, const std::string& button,
                                 bool errorSound, std::function<void()> onButton) = 0;
    // Closes the low-priority status dialog ("status_connecting" and the like), when one is shown.
    virtual void hideStatusPopup() = 0;
    // Closes every dialog of the queue.
    virtual void closeAll() = 0;

    // The installed dialogs, or the logging stand-in. `Install(nullptr)` restores the stand-in.
    static Dialogs& Current();
    static void Install(Dialogs* dialogs);
};

}  // namespace net
