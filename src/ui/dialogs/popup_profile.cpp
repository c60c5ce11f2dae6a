/*
 * Opens a player's public profile and sends the follow and like requests for it. OnDisplay empties
 * the statistics and disables both buttons before asking the server; OnPublicProfile enables them
 * once the answer turns out to be about someone else. Each click sends its package, disables its
 * own button and closes the dialog.
 */
#include "ui/dialogs/popup_profile.h"

#include "core/sound/sound_events.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

// Queues a package when a connection is up; false without one.
bool Send(net::Bytes package) {
    if (!net::AppConnection::isConnected()) return false;
    net::AppConnection::instance()->tcp_client->addToWriteBuffer(std::move(package), true);
    return true;
}

void Enable(const engine::Handle<UIOptionButton>& button, bool enabled) {
    if (UIOptionButton* target = button.get()) target->SetEnabled(enabled);
}

}  // namespace

void PopupProfile::show(const std::string& uid, const std::function<void()>& /*callback*/) {
    Request(Popups::Get<PopupProfile>(), uid);
}

void PopupProfile::OnDisplay(const PopupTask& popupTask) {
    // Otherwise the previous player's figures would stay up until the answer comes.
    statistics.Clear();
    Enable(followButton, false);
    Enable(likeButton, false);
    AskForProfile(popupTask);
}

void PopupProfile::OnPublicProfile(const net::KelmPublicPlayerProfileDTO& profile) {
    const net::AppConnection* app = net::AppConnection::instance();
    // When the player's own id cannot be read, the profile counts as someone else's.
    const bool someoneElse = app == nullptr || !app->httpManager || profile.id != app->httpManager->uid;
    Enable(followButton, someoneElse);
    Enable(likeButton, someoneElse);
}

void PopupProfile::OnFollowClick() {
    // Tested here because the result of Send is not used: without a connection the click makes no
    // success sound and the dialog stays open.
    if (!net::AppConnection::isConnected()) return;
    Send(net::PackageFormatter::make(net::RequestFactory::FOLLOW_PLAYER, std::uint8_t{1},
                                     std::string_view(profileId())));
    PlaySound(core::SoundEvents::SOUND_SUCCESS);
    Enable(followButton, false);
    hide();
}

void PopupProfile::OnLikeClick() {
    if (!net::AppConnection::isConnected()) return;
    Send(net::PackageFormatter::make(net::RequestFactory::POKE_PLAYER, std::string_view(profileId())));
    PlaySound(core::SoundEvents::SOUND_SUCCESS);
    net::AppConnection::instance()->tcp_client->sendPing();
    Enable(likeButton, false);
    hide();
}

}  // namespace ui
