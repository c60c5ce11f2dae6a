/*
 * Fetches one player's profile and fills the dialog from the answer. Request queues the dialog
 * with the uid and a closing callback; AskForProfile then sends the query and puts a handler in
 * the connection owner's reply slot, and PopulateData takes the answer. The _public flag carries
 * the outcome from the answer to OnClosed, which chooses by it whether to show the notice.
 */
#include "ui/dialogs/public_profile_dialog.h"

#include <memory>

#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/dialogs/popup_generic_info.h"

namespace ui {

namespace {

void ClearReplySlot() {
    if (net::AppConnection* app = net::AppConnection::instance()) app->OnPublicPlayerInfoReceived = nullptr;
}

}  // namespace

// The completion callback holds a handle, not the raw pointer, so a dialog destroyed while its
// request waits is not called.
void PublicProfileDialog::Request(PublicProfileDialog* popup, const std::string& uid) {
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)["uid"] = uid;
    (*params)[std::string(PopupTask::ON_COMPLETE)] = PopupAction([self = engine::Handle<PublicProfileDialog>(popup)] {
        if (self) self->OnClosed();
    });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PublicProfileDialog::AskForProfile(const PopupTask& popupTask) {
    // The dialog may have shown another player before, so the flag, the id and the avatar are
    // reset before anything is asked. Without a connection the method stops after this reset.
    _public = false;
    _profileId = popupTask.GetParam<std::string>("uid", std::string());
    if (PlayerAvatar* avatar = slot.get()) {
        avatar->initialize();
        avatar->clear();
    }
    if (!net::AppConnection::isConnected()) return;
    net::AppConnection& app = *net::AppConnection::instance();
    // The handler is installed before the request is written, so the answer cannot come to an
    // empty slot. It replaces whatever handler was there, and it ignores the answer if the dialog
    // has gone or the profile pointer is null.
    app.OnPublicPlayerInfoReceived = [self = engine::Handle<PublicProfileDialog>(this)](
                                         const std::shared_ptr<net::KelmPublicPlayerProfileDTO>& profile) {
        if (self && profile) self->PopulateData(*profile);
    };
    app.tcp_client->addToWriteBuffer(
        net::PackageFormatter::make(net::RequestFactory::GET_PLAYER_INFO, std::string_view(_profileId)), true);
}

void PublicProfileDialog::PopulateData(const net::KelmPublicPlayerProfileDTO& profile) {
    ClearReplySlot();
    _public = profile.active;
    // A private profile leaves the avatar and statistics unfilled, and OnPublicProfile is not
    // called.
    if (!_public) {
        hide();
        return;
    }
    // From here the id is the one the server answered with, not the one asked for.
    _profileId = profile.id;
    if (PlayerAvatar* avatar = slot.get()) {
        avatar->setID(profile.id);
        avatar->setNickname(profile.nickname);
        avatar->setCountryCode(profile.country_code);
    }
    statistics.Show(profile);
    // Called last, so an override finds the id, avatar and statistics already filled.
    OnPublicProfile(profile);
}

void PublicProfileDialog::dismiss() { hide(); }

void PublicProfileDialog::OnClosed() {
    ClearReplySlot();
    if (!_public)
        PopupGenericInfo::show(std::string(NOT_PUBLIC_TITLE), std::string(NOT_PUBLIC_TEXT),
                               std::string(PopupGenericInfo::DEFAULT_BUTTON));
}

}  // namespace ui
