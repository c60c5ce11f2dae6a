#pragma once
// What the dialogs that show a player's public profile share: the request for the profile of the "uid"
// parameter, whose answer is taken once through the connection owner's single reply slot; the avatar and the
// seven statistics the answer fills; and the closing, which empties the slot again and, when the profile turned
// out to be private, says so. A private profile closes the dialog as soon as it is answered.

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "net/wire/records.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dialogs/base_popup.h"
#include "ui/dialogs/profile_statistics.h"

namespace ui {

class PublicProfileDialog : public BasePopup {
public:
    static constexpr PopupPriority PRIORITY = PopupPriority::NORMAL;
    static constexpr std::string_view NOT_PUBLIC_TITLE = "dialog_rules_title";
    static constexpr std::string_view NOT_PUBLIC_TEXT = "dialog_player_not_public_profile";

    // The server's answer to the profile request.
    void PopulateData(const net::KelmPublicPlayerProfileDTO& profile);
    void dismiss();

    [[nodiscard]] bool isPublic() const { return _public; }
    [[nodiscard]] const std::string& profileId() const { return _profileId; }

    engine::Handle<PlayerAvatar> slot;
    ProfileStatistics statistics;

protected:
    // Queues a request of `popup` (when there is one) for the profile of `uid`, dropped when a higher dialog
    // takes the screen.
    static void Request(PublicProfileDialog* popup, const std::string& uid);
    // Takes the "uid" parameter, clears the avatar and, with a connection, asks for the profile.
    void AskForProfile(const PopupTask& popupTask);
    // A public profile has just been shown.
    virtual void OnPublicProfile(const net::KelmPublicPlayerProfileDTO& /*profile*/) {}

private:
    void OnClosed();

    bool _public = false;
    std::string _profileId;
};

}  // namespace ui
