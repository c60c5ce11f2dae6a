// The options panel on another player: profile, poke, report, follow and mute. At most one panel is open in
// the scene; none opens in an offline game. Poke, report and follow go to the server once per avatar.
#include "core/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_profile.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/widgets/ui_option_button.h"

namespace ui {

namespace {

bool OfflineHostGame() {
    const net::AppConnection* app = net::AppConnection::instance();
    return app && app->tcp_client && app->tcp_client->IsVirtualHostPlugged();
}

void PlayClick() {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(core::SoundManager::SOUND_BUBBLE_CLICK);
}

void SendPing() {
    net::AppConnection* app = net::AppConnection::instance();
    if (app && app->tcp_client) app->tcp_client->sendPing();
}

}  // namespace

// Takes over the package. True means it was handed to the client's write buffer, not that the
// server received it.
bool PlayerAvatar::Send(net::Bytes package) {
    net::AppConnection* app = net::AppConnection::instance();
    if (!app || !app->tcp_client) return false;
    app->tcp_client->addToWriteBuffer(std::move(package), true);
    return true;
}

// With no panel open the handle yields null, which never equals this.
bool PlayerAvatar::optionsOpen() const { return currentAvatarOptions.get() == this; }

void PlayerAvatar::HideCurrentAvatarOptions() {
    if (PlayerAvatar* open = currentAvatarOptions.get()) open->HideOptions();
    // HideOptions() already resets the handle when the avatar exists; this also clears a handle
    // whose avatar is gone.
    currentAvatarOptions.reset();
}

void PlayerAvatar::HideOptions() {
    if (engine::Node* panel = options.get()) panel->SetActive(false);
    currentAvatarOptions.reset();
}

void PlayerAvatar::SetOption(engine::Image* button, bool enabled) {
    if (!button) return;
    // A missing sprite leaves the button's look as it is, but the button is still enabled or
    // disabled below.
    const auto& look = enabled ? optionEnabled : optionDisabled;
    if (look) button->SetSprite(*look);
    if (auto* press = button->node().GetComponent<UIOptionButton>()) {
        // The button shows the sprite it holds as its released look.
        if (look) press->imageUP = *look;
        press->SetEnabled(enabled);
    }
}

// On the local player's own seat all four buttons are disabled. Elsewhere poke, report and follow
// go dark once sent, while mute stays available because it is a toggle.
void PlayerAvatar::RefreshOptionButtons() {
    const bool own = IsLocalSeat();
    SetOption(followPlayerImage.get(), !own && !_followSent);
    SetOption(pokePlayerImage.get(), !own && !_pokeSent);
    SetOption(reportPlayerImage.get(), !own && !_reportSent);
    SetOption(mutePlayerImage.get(), !own);
}

void PlayerAvatar::ToggleOptionsOnOff() {
    if (OfflineHostGame()) return;
    // Refreshed before the panel shows, so it opens with the present state: a request sent since
    // the last opening is already disabled.
    RefreshOptionButtons();
    engine::Node* panel = options.get();
    if (IsEmpty() || !panel) return;
    if (optionsOpen()) {
        HideOptions();
        return;
    }
    // Has to run before the assignment below, since it resets the shared handle. Clicking seat 2
    // while seat 1's panel is open closes seat 1's, then records seat 2 as the open one.
    HideCurrentAvatarOptions();
    panel->SetActive(true);
    if (auto* entrance = panel->GetComponent<engine::Animator>()) entrance->Restart();
    currentAvatarOptions = this;
}

// A showProfile service, when set, takes the place of the built-in popup.
void PlayerAvatar::OptionInfoClick() {
    HideOptions();
    if (AvatarServices::showProfile) {
        AvatarServices::showProfile(_id);
    } else {
        PopupProfile::show(_id);
    }
}

void PlayerAvatar::OptionPokeClick() {
    // The click checks the conditions itself, because the button's look dates from when the panel
    // opened and the link may have dropped since.
    if (_pokeSent || IsLocalSeat() || !net::AppConnection::isConnected()) return;
    Send(net::PackageFormatter::make(net::RequestFactory::POKE_PLAYER, std::string_view(_id)));
    PlayClick();
    SendPing();
    _pokeSent = true;
    HideOptions();
}

// Only asks the question; the report goes out from SendReport() on confirmation. Until then
// _reportSent stays false, so a cancelled question can be asked again.
void PlayerAvatar::OptionReportClick() {
    if (_reportSent || IsLocalSeat() || !net::AppConnection::isConnected()) return;
    PopupGenericConfirm::show(std::string(REPORT_TITLE_KEY), std::string(REPORT_TEXT_KEY), std::string(YES_KEY),
                              std::string(CANCEL_KEY), [self = engine::Handle<PlayerAvatar>(this)] {
                                  // The dialog can outlive the avatar, so the callback holds a
                                  // handle and does nothing once the avatar is gone.
                                  if (self) self->SendReport();
                              });
    HideOptions();
}

void PlayerAvatar::SendReport() {
    // The link may have dropped while the question was on screen: then nothing is sent or marked.
    if (!net::AppConnection::isConnected()) return;
    Send(net::PackageFormatter::make(net::RequestFactory::REPORT_PLAYER, std::string_view(_id)));
    PlayClick();
    SendPing();
    _reportSent = true;
}

void PlayerAvatar::OptionFollowClick() {
    if (_followSent || IsLocalSeat() || !net::AppConnection::isConnected()) return;
    // The follow package carries a byte of 1 ahead of the player id, unlike poke and report, which
    // carry the id alone.
    Send(net::PackageFormatter::make(net::RequestFactory::FOLLOW_PLAYER, std::uint8_t{1}, std::string_view(_id)));
    PlayClick();
    _followSent = true;
    HideOptions();
}

void PlayerAvatar::OptionMuteClick() {
    if (IsLocalSeat()) return;
    // The service's answer is taken as the new mute state. Without a service the result is false
    // and the mute icon is hidden.
    const bool muted = AvatarServices::toggleMuteRemoteMic && AvatarServices::toggleMuteRemoteMic(_slot);
    if (engine::Node* icon = muteIcon.get()) icon->SetActive(muted);
    PlayClick();
    HideOptions();
}

// Like the profile, the shop goes through the service when one is set and otherwise opens the
// built-in popup.
void PlayerAvatar::ShowShopPopup() {
    if (AvatarServices::showShop) {
        AvatarServices::showShop();
    } else {
        PopupShop::show();
    }
}

}  // namespace ui
