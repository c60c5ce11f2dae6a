#pragma once
// Another player's public profile: the avatar and the seven statistics the server answers for the player's
// id, with a button to follow the player and one to like (poke) them; neither is offered on the player's own
// profile. A profile the player keeps private closes the dialog as soon as it is answered, and a notice says
// that it is not public.

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "ui/dialogs/public_profile_dialog.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

class PopupProfile final : public PublicProfileDialog {
public:
    // `callback` is accepted for the callers' sake; the dialog does not call it.
    static void show(const std::string& uid, const std::function<void()>& callback = {});

    // The buttons.
    void OnFollowClick();
    void OnLikeClick();

    engine::Handle<UIOptionButton> followButton, likeButton;

protected:
    void OnDisplay(const PopupTask& popupTask) override;
    void OnPublicProfile(const net::KelmPublicPlayerProfileDTO& profile) override;
};

}  // namespace ui
