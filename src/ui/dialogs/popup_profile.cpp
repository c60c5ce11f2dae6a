#include "ui/dialogs/popup_profile.h"

#include "core/sound/sound_events.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popups.h"

namespace ui {

namespace {

// Queues a package when a connection is up; false without one.
bool Send(net::Bytes package) {
    if (!net::AppConnection::isConnected()) return false;
    net::AppConnection::instance()->tcp_client->addToWriteBuffer(std::move(package), true);
    return true;
}

void ClearReplySlot() {
    if (net::AppConnection* app = net::AppConnection::instance()) app->OnPublicPlayerInfoReceived = nullptr;
}

void Enable(const engine::Handle<UIOptionButton>& button, bool enabled) {
    if (UIOptionButton* target = button.get()) target->SetEnabled(enabled);
}

}  // namespace

void PopupProfile::show(const std::string& uid, std::function<void()> /*callback*/) {
    PopupProfile* popup = Popups::Get<PopupProfile>();
    if (popup == nullptr) return;
    auto params = std::make_shared<PopupParams>();
    (*params)["uid"] = uid;
    (*params)[std::string(PopupTask::ON_COMPLETE)] = PopupAction([self = engine::Handle<PopupProfile>(popup)] {
        if (self) self->OnClosed();
    });
    popup->AddToQueue(PRIORITY, true, std::move(params));
}

void PopupProfile::OnDisplay(const PopupTask& popupTask) {
    _public = false;
    _profileId = popupTask.GetParam<std::string>("uid", std::string());
    statistics.Clear();
    Enable(followButton, false);
    Enable(likeButton, false);
    if (PlayerAvatar* avatar = slot.get()) {
        avatar->initialize();
        avatar->clear();
    }
    if (!net::AppConnection::isConnected()) return;
    net::AppConnection::instance()->OnPublicPlayerInfoReceived =
        [self = engine::Handle<PopupProfile>(this)](const std::shared_ptr<net::KelmPublicPlayerProfileDTO>& profile) {
            if (self && profile) self->PopulateData(*profile);
        };
    Send(net::PackageFormatter::make(net::RequestFactory::GET_PLAYER_INFO, std::string_view(_profileId)));
}

void PopupProfile::PopulateData(const net::KelmPublicPlayerProfileDTO& profile) {
    ClearReplySlot();
    _public = profile.active;
    if (!_public) {
        hide();
        return;
    }
    _profileId = profile.id;
    if (PlayerAvatar* avatar = slot.get()) {
        avatar->setID(profile.id);
        avatar->setNickname(profile.nickname);
        avatar->setCountryCode(profile.country_code);
    }
    statistics.Show(profile);
    const net::AppConnection* app = net::AppConnection::instance();
    const bool someoneElse = app == nullptr || !app->httpManager || profile.id != app->httpManager->uid;
    Enable(followButton, someoneElse);
    Enable(likeButton, someoneElse);
}

void PopupProfile::OnFollowClick() {
    if (!net::AppConnection::isConnected()) return;
    Send(
        net::PackageFormatter::make(net::RequestFactory::FOLLOW_PLAYER, std::uint8_t{1}, std::string_view(_profileId)));
    PlaySound(core::SoundEvents::SOUND_SUCCESS);
    Enable(followButton, false);
    hide();
}

void PopupProfile::OnLikeClick() {
    if (!net::AppConnection::isConnected()) return;
    Send(net::PackageFormatter::make(net::RequestFactory::POKE_PLAYER, std::string_view(_profileId)));
    PlaySound(core::SoundEvents::SOUND_SUCCESS);
    net::AppConnection::instance()->tcp_client->sendPing();
    Enable(likeButton, false);
    hide();
}

void PopupProfile::dismiss() { hide(); }

void PopupProfile::OnClosed() {
    ClearReplySlot();
    if (!_public)
        PopupGenericInfo::show(std::string(NOT_PUBLIC_TITLE), std::string(NOT_PUBLIC_TEXT),
                               std::string(PopupGenericInfo::DEFAULT_BUTTON));
}

}  // namespace ui
