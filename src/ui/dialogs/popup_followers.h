#pragma once
// The plainer public profile: the avatar and the seven statistics of a player, without the follow and like
// buttons. It keeps the statistics it showed last until the next answer replaces them, and asks for the
// profile only with a connection; a private profile closes it and is named as such, as in PopupProfile.

#include <functional>
#include <string>

#include "ui/dialogs/public_profile_dialog.h"

namespace ui {

class PopupFollowers final : public PublicProfileDialog {
public:
    // `callback` is accepted for the callers' sake; the dialog does not call it.
    static void show(const std::string& uid, const std::function<void()>& callback = {});

protected:
    void OnDisplay(const PopupTask& popupTask) override { AskForProfile(popupTask); }
};

}  // namespace ui
