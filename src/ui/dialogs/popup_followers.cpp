/*
 * Passes the dialog found in Popups and the player's uid to Request.
 */
#include "ui/dialogs/popup_followers.h"

#include "ui/dialogs/popups.h"

namespace ui {

void PopupFollowers::show(const std::string& uid, const std::function<void()>& /*callback*/) {
    Request(Popups::Get<PopupFollowers>(), uid);
}

}  // namespace ui
