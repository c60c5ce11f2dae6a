#pragma once
// Another player's public profile: the avatar and the seven statistics the server answers for the player's
// id, with a button to follow the player and one to like (poke) them; neither is offered on the player's own
// profile. A profile the player keeps private closes the dialog as soon as it is answered, and a notice says
// that it is not public.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "net/wire/records.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dialogs/base_popup.h"
#include "ui/dialogs/profile_statistics.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

class PopupProfile final : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::NORMAL;
    static constexpr std::string_view NOT_PUBLIC_TITLE = "dialog_rules_title";
    static constexpr std::string_view NOT_PUBLIC_TEXT = "dialog_player_not_public_profile";

    // `callback` is accepted for the callers' sake; the dialog does not call it.
    static void show(const std::string& uid, std::function<void()> callback = {});

    // The server's answer to the profile request.
    void PopulateData(const net::KelmPublicPlayerProfileDTO& profile);
    // The buttons.
    void OnFollowClick();
    void OnLikeClick();
    void dismiss();

    [[nodiscard]] bool isPublic() const { return _public; }
    [[nodiscard]] const std::string& profileId() const { return _profileId; }

    engine::Handle<PlayerAvatar> slot;
    ProfileStatistics statistics;
    engine::Handle<UIOptionButton> followButton, likeButton;

protected:
    void OnDisplay(const PopupTask& popupTask) override;

private:
    // Closing: the reply slot is emptied, and a private profile is named as such.
    void OnClosed();

    bool _public = false;
    std::string _profileId;
};

}  // namespace ui
