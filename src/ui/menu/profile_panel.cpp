/*
 * Drives the player's own profile panel: public data, follow lists, dice purchases and account
 * linking. Requests leave through Send, which refuses while disconnected, and answers come back
 * through single callback slots on the connection that are filled before asking and emptied once
 * used. The follow list is rebuilt from scratch for each answer, and its rows send their own
 * changes and then ask the panel to get ready for a fresh list. Log-ins are not reported by
 * callback: a click raises a flag, and the per-frame update watches the login managers until they
 * finish, then merges the account or reports the failure.
 */
#include "ui/menu/profile_panel.h"

#include <chrono>

#include <fmt/format.h>

#include "core/data/data_loader.h"
#include "core/localization/localization_manager.h"
#include "core/login/apple_login_manager.h"
#include "core/login/facebook_manager.h"
#include "core/sound/sound_events.h"
#include "core/sound/sound_manager.h"
#include "core/startup/app_systems.h"
#include "core/utils/formatting.h"
#include "core/utils/table_rules.h"
#include "core/utils/text_time_web.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/avatar/avatar_services.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popup_not_enough_coins.h"
#include "ui/dialogs/popup_profile.h"
#include "ui/dialogs/popup_shop.h"
#include "ui/dialogs/popups.h"
#include "ui/dialogs/profile_statistics.h"
#include "ui/menu/dice_shop_scroller.h"
#include "ui/menu/menu_controller.h"

namespace ui {

namespace {

constexpr std::string_view LOG_SOURCE = "ProfilePanel";
constexpr std::string_view YES_KEY = "dialog_yes_option";
constexpr std::string_view CANCEL_KEY = "dialog_cancel_option";
constexpr std::string_view OK_KEY = "dialog_ok_option";

void Play(std::string_view sound) {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound);
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* field = label.get()) field->SetText(text);
}

Popups* Queue() { return Popups::instance(); }

// Null until the app systems are initialised, so callers check the result.
core::FacebookManager* Facebook() {
    return core::AppSystems::initialized() ? core::AppSystems::instance().facebook() : nullptr;
}

// The player's id on the game server, which the profile and the follow lists are asked for (the game
// services' own account id is another one).
std::string OwnId() {
    const net::AppConnection* app = net::AppConnection::instance();
    return app && app->httpManager ? app->httpManager->uid : std::string();
}

}  // namespace

// ---- the list rows

void PlayerSlotRow::Initialise(bool following, const std::string& pid, bool active, const std::string& score,
                               const std::string& pos) {
    // Kept because RemoveClick later chooses by it between unfollowing a player and removing a
    // follower.
    _following = following;
    PlayerID = pid;
    // The tick's enabled state is the row's only record of the setting; ToggleActive reads it back
    // from here.
    if (engine::Image* toggle = tick.get()) toggle->SetEnabled(active);
    if (engine::Image* look = frame.get()) {
        if (const engine::Sprite* sprite = following ? followingFrame : followerFrame) look->SetSprite(*sprite);
    }
    if (engine::Node* marker = notificationTick.get()) marker->SetActive(following);
    SetText(position, pos);
    SetText(xp, score);
}

void PlayerSlotRow::ToggleActive() {
    engine::Image* toggle = tick.get();
    // The connection is checked before the tick is flipped, so the picture does not change for a
    // request that cannot be sent.
    if (!toggle || !net::AppConnection::isConnected()) return;
    toggle->SetEnabled(!toggle->enabled());
    // Read after the flip, so the new state is sent: a tick that was on goes off and 0 is sent.
    const std::uint8_t on = toggle->enabled() ? 1 : 0;
    ProfilePanel::Send(net::PackageFormatter::make(net::RequestFactory::FOLLOW_PLAYER, on, std::string_view(PlayerID)));
    Play(core::SoundEvents::SOUND_BUBBLE_CLICK);
}

void PlayerSlotRow::InfoClick() { PopupProfile::show(PlayerID); }

void PlayerSlotRow::RemoveClick() {
    // The row may be destroyed by a list refresh while the dialog is open; the handle then yields
    // null and the answer does nothing.
    engine::Handle<PlayerSlotRow> self(this);
    auto then = [self] {
        if (PlayerSlotRow* row = self.get()) {
            if (row->_following)
                row->UnfollowPlayerFromList();
            else
                row->RemovePlayerFromList();
        }
    };
    PopupGenericConfirm::show(std::string(_following ? UNFOLLOW_TITLE : REMOVE_TITLE),
                              std::string(_following ? UNFOLLOW_TEXT : REMOVE_TEXT), std::string(YES_KEY),
                              std::string(CANCEL_KEY), then);
}

void PlayerSlotRow::UnfollowPlayerFromList() { SendListChange(net::RequestFactory::UNFOLLOW_PLAYER); }

void PlayerSlotRow::RemovePlayerFromList() { SendListChange(net::RequestFactory::REMOVE_FOLLOWER_PLAYER); }

// Shared by unfollowing and removing, which differ only in the request type. While disconnected it
// stops before the sound and the clearing, so the list stays as it was.
void PlayerSlotRow::SendListChange(std::uint8_t type) {
    if (!ProfilePanel::Send(net::PackageFormatter::make(type, std::string_view(PlayerID)))) return;
    Play(core::SoundEvents::SOUND_CONFIRM_WINDOW);
    // Kept last because it clears the list this very row belongs to; nothing after it may use the
    // row.
    if (ProfilePanel* panel = profile.get()) panel->PrepareToRefreshFollowersList();
}

// ---- the panel

bool ProfilePanel::Send(net::Bytes package) {
    // This check stands in for null checks of the instance and its socket client, so it has to
    // come first. The result tells callers whether the package was queued, not whether the server
    // accepted it.
    if (!net::AppConnection::isConnected()) return false;
    net::AppConnection::instance()->tcp_client->addToWriteBuffer(std::move(package), true);
    return true;
}

void ProfilePanel::Awake() {
    // The first public toggle is measured from the panel's creation.
    _toggleTimer = engine::Clock::Current().Now();
}

void ProfilePanel::OnEnable() {
    if (net::AppConnection* app = net::AppConnection::instance()) {
        engine::Handle<ProfilePanel> self(this);
        // These two keep the avatar in step when a merge brings a new name or picture while the
        // panel is open.
        _nickname = app->OnMergeNewNickname.Connect([self](const std::string& nickname) {
            if (ProfilePanel* panel = self.get(); panel && panel->slot) panel->slot->setNickname(nickname);
        });
        _picture = app->OnMergeNewPicture.Connect([self](const engine::Sprite& picture) {
            if (ProfilePanel* panel = self.get(); panel && panel->slot) panel->slot->OverwritePicture(picture);
        });
    }
    RefreshData();
}

void ProfilePanel::OnDisable() {
    // Replaces the connections made in OnEnable, which makes new ones the next time the panel is
    // shown.
    _nickname = {};
    _picture = {};
    // The follower list's slot stays: a list asked for just before is still taken, and hides its status.
    if (net::AppConnection* app = net::AppConnection::instance()) app->OnPublicPlayerInfoReceived = nullptr;
    // The dice shop has its own camera, so it is switched off along with the panel.
    ToggleDiceShopVisibility(false);
}

// The avatar is set up even while disconnected; only the request for the public profile needs the
// connection.
void ProfilePanel::RefreshData() {
    if (PlayerAvatar* avatar = slot.get()) {
        avatar->initialize();
        if (avatar->coins) avatar->coins->connectToData();
    }
    if (!net::AppConnection::isConnected()) return;
    engine::Handle<ProfilePanel> self(this);
    // The slot is filled before the request goes out, so the answer finds its receiver.
    // PopulateData empties it again, which makes this good for one answer.
    net::AppConnection::instance()->OnPublicPlayerInfoReceived =
        [self](const std::shared_ptr<net::KelmPublicPlayerProfileDTO>& profile) {
            if (ProfilePanel* panel = self.get(); panel && profile) panel->PopulateData(*profile);
        };
    Send(net::PackageFormatter::make(net::RequestFactory::GET_PLAYER_INFO, std::string_view(OwnId())));
}

void ProfilePanel::PopulateData(const net::KelmPublicPlayerProfileDTO& profile) {
    if (net::AppConnection* app = net::AppConnection::instance()) app->OnPublicPlayerInfoReceived = nullptr;
    _public = profile.active;
    if (engine::Image* tick = publicTick.get()) tick->SetEnabled(_public);
    if (PlayerAvatar* avatar = slot.get()) {
        avatar->setID(profile.id);
        avatar->setNickname(profile.nickname);
        avatar->setCountryCode(profile.country_code);
    }
    ProfileStatistics{xp, games_played, games_won, followers, create_date, last_update, likes}.Show(profile);
    // Both directions count because the window lists both: no followers but 2 followed players
    // gives 2, and the window can open.
    _totalFollowers = profile.total_followers + profile.total_following;
}

void ProfilePanel::TogglePublicProfileOnOff() {
    const auto now = engine::Clock::Current().Now();
    // A click exactly TOGGLE_INTERVAL after the last accepted one is still refused. Refused clicks
    // do not move the timer, so repeated clicking does not lengthen the wait.
    if (now - _toggleTimer <= TOGGLE_INTERVAL || !net::AppConnection::isConnected()) return;
    _toggleTimer = now;
    // Flipped locally without waiting for an answer; the sound, the tick and the "1" or "0" sent
    // below all use the new value. The next profile received overwrites it.
    _public = !_public;
    Play(_public ? core::SoundEvents::SOUND_NEW_FOLLOWER : core::SoundEvents::SOUND_BUBBLE_CLICK);
    if (engine::Image* tick = publicTick.get()) tick->SetEnabled(_public);
    Send(net::PackageFormatter::make(net::RequestFactory::PLAYER_EXTRA_PROFILE_DATA, PLAYER_EXTRA_PUBLIC_PROFILE,
                                     std::string_view(_public ? "1" : "0")));
    net::AppConnection::instance()->tcp_client->sendPing();
}

void ProfilePanel::ToggleFollowerPanelVisibility(bool visible) {
    // This total comes from the last profile received, not from the rows in the list.
    if (_totalFollowers == 0) {
        PopupGenericInfo::show(std::string(FOLLOWERS_TITLE), std::string(NO_FOLLOWERS_TEXT), std::string(OK_KEY));
        return;
    }
    if (!net::AppConnection::isConnected()) return;
    if (engine::Node* dimmer = followersDimmer.get()) dimmer->SetActive(visible);
    if (engine::Node* window = followersWindow.get()) window->SetActive(visible);
    if (visible) {
        // Old rows go and the answer's slot is filled before the request is sent. The status line
        // stays up until the list arrives or the window is closed.
        PrepareToRefreshFollowersList();
        if (Popups* queue = Queue()) queue->showStatusPopup(std::string(CONNECTING_TEXT));
        Send(net::PackageFormatter::make(net::RequestFactory::FOLLOW_LISTS, std::string_view(OwnId())));
    } else {
        // Closing gives up the pending list: with the slot empty, a late answer no longer reaches
        // this panel.
        net::AppConnection::instance()->OnFollowersListReceived = nullptr;
        if (Popups* queue = Queue()) queue->hideStatusPopup();
    }
}

// Empties the list and arms the slot for the next one, but sends no request. Opening the window
// sends its own afterwards; after a row's change, the panel simply takes the next list that comes
// in.
void ProfilePanel::PrepareToRefreshFollowersList() {
    ClearList();
    net::AppConnection* app = net::AppConnection::instance();
    if (!app) return;
    engine::Handle<ProfilePanel> self(this);
    app->OnFollowersListReceived = [self](const std::shared_ptr<net::KelmFollowListsDTO>& lists) {
        if (ProfilePanel* panel = self.get(); panel && lists) panel->RefresfFollowersList(*lists);
    };
}

void ProfilePanel::RefresfFollowersList(const net::KelmFollowListsDTO& lists) {
    engine::Log::Info(LOG_SOURCE, "RefresfFollowersList, received. followers:{0}, following:{1}",
                      lists.followers.size(), lists.following.size());
    if (net::AppConnection* app = net::AppConnection::instance()) app->OnFollowersListReceived = nullptr;
    if (Popups* queue = Queue()) queue->hideStatusPopup();
    // Cleared again so that the rows come from this answer alone, even if some were added since
    // the list was prepared.
    ClearList();
    // AddRow places each row at this running height and then adds to it, so it must restart at
    // zero for each list.
    _height = 0;
    // The order of the two loops is the order on screen: followed players first, followers below
    // them.
    for (const net::FollowPlayerData& entry : lists.following) AddRow(true, entry);
    for (const net::FollowPlayerData& entry : lists.followers) AddRow(false, entry);
    // The container grows with the rows but never drops below the empty height. Two followed
    // players and one follower put rows at 0, -ROW_HEIGHT and -2 * ROW_HEIGHT, giving a height of
    // 3 * ROW_HEIGHT if that is the larger.
    if (engine::RectTransform* container = followersListContainer.get())
        container->SetSizeDelta({LIST_WIDTH, std::max(_height, EMPTY_LIST_HEIGHT)});
}

void ProfilePanel::AddRow(bool following, const net::FollowPlayerData& entry) {
    engine::RectTransform* container = followersListContainer.get();
    // Without a container or a row template the height is left alone, so the list ends up at its
    // empty size.
    if (!container || !rowTemplate) return;
    PlayerSlotRow& row = rowTemplate(*container);
    // The offset is negative because the rows run downwards from the top of the container.
    row.node().transform().SetLocalPosition({ROW_X, -_height, 0});
    row.node().transform().SetLocalScale({1, 1, 1});
    _height += ROW_HEIGHT;
    if (PlayerAvatar* avatar = row.avatar.get()) {
        avatar->initialize();
        avatar->setID(entry.id);
        avatar->setNickname(entry.nickname);
        avatar->setCountryCode(entry.country_code);
    }
    // Lets the row reach back to this panel after an unfollow or a removal.
    row.profile = this;
    row.Initialise(following, entry.id, entry.active, "", "");
}

std::vector<PlayerSlotRow*> ProfilePanel::Rows() const {
    std::vector<PlayerSlotRow*> rows;
    if (const engine::RectTransform* container = followersListContainer.get()) {
        // Only children that carry a PlayerSlotRow are returned, in the container's child order.
        for (engine::Node* child : container->node().Children())
            if (auto* row = child->GetComponent<PlayerSlotRow>()) rows.push_back(row);
    }
    return rows;
}

void ProfilePanel::ClearList() {
    engine::RectTransform* container = followersListContainer.get();
    if (!container) return;
    // The children are copied before the loop, so destroying nodes cannot disturb the walk, which
    // runs from last to first. Everything under the container goes, not only the rows.
    std::vector<engine::Node*> children = container->node().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->Destroy();
    container->SetSizeDelta({LIST_WIDTH, EMPTY_LIST_HEIGHT});
}

void ProfilePanel::ToggleDiceShopVisibility(bool visible) {
    engine::Node* camera = diceCamera.get();
    // The camera decides for the whole shop: without it the carousel, dimmer and window are left
    // as they are.
    if (!camera) return;
    camera->SetActive(visible);
    for (const auto* part : {&diceCarousel, &diceDimmer, &diceWindow})
        if (engine::Node* node = part->get()) node->SetActive(visible);
}

void ProfilePanel::BuyDie() {
    // A shop set on the panel takes precedence over the global scroller.
    ZeDiceShopScroller* carousel = shop ? shop.get() : ZeDiceShopScroller::instance();
    if (!carousel) return;
    const int design = carousel->SelectedDieIndex();
    // The request carries the design in one byte, so only 1 to 255 can be sent; 256 would
    // otherwise wrap round to 0.
    if (design <= 0 || design > 255) return;
    const auto n = static_cast<std::uint8_t>(design);
    core::PlayerData& player = core::DataLoader::player();
    // For a die already owned the same button equips it, and does nothing if it is the one in use.
    if (player.bougthDieAlready(n)) {
        if (design == ZeDiceShopScroller::EquippedDesign()) return;
        Send(net::PackageFormatter::make(net::RequestFactory::EQUIP_DIE, n));
        return;
    }
    const std::int64_t cost = ZeDiceShopScroller::PriceOf(design);
    const std::int64_t coins = player.coins;
    // An exact match is enough: with a price of 500, 500 coins send the request, while 320 coins
    // open the dialog with the missing 180. No coins are deducted here and the die is not marked
    // as owned.
    if (coins >= cost) {
        Send(net::PackageFormatter::make(net::RequestFactory::BUY_DIE, n));
        return;
    }
    // Accepting goes to the coins shop.
    PopupNotEnoughCoins::show(cost - coins, [](bool openShop) {
        if (openShop) PopupShop::show();
    });
}

void ProfilePanel::FacebookButtonClick() {
    core::FacebookManager* facebook = Facebook();
    if (facebook == nullptr) return;
    // One button serves both directions: a valid log-in is ended here, otherwise a new one is
    // started.
    if (facebook->isValidLogin()) {
        facebook->logout();
        PopupGenericInfo::show(std::string(FACEBOOK_TITLE), std::string(FACEBOOK_LOGGED_OUT), std::string(OK_KEY));
        return;
    }
    // Raised before login() is called, so WatchLogins sees the result even if the log-in finishes
    // at once.
    _loggingFacebook = true;
    if (Popups* queue = Queue()) queue->showStatusPopup(std::string(LINKING_TEXT));
    facebook->login();
}

void ProfilePanel::AppleButtonClick() {
    core::AppleLoginManager* apple = core::AppleLoginManager::instance();
    if (apple == nullptr) return;
    if (apple->isValid()) {
        apple->relogin();
    } else {
        apple->login();
    }
    // Set for a fresh log-in and a repeated one alike, so WatchLogins handles the end of either.
    _loggingApple = true;
}

void ProfilePanel::DeleteAccountClick() {
    // Nothing is deleted here: agreeing opens a mail to support whose subject carries DELETE_TOPIC
    // and the player's id.
    PopupGenericConfirm::show(std::string(DELETE_TITLE), std::string(DELETE_TEXT), std::string(YES_KEY),
                              std::string(CANCEL_KEY),
                              [] { core::TextTimeWeb::OpenURL(MenuController::SupportMailLink(DELETE_TOPIC)); });
}

void ProfilePanel::Update(float /*dt*/) {
    WatchLogins();
    if (engine::Label* caption = linkCaption.get()) {
        const core::FacebookManager* facebook = Facebook();
        const std::string text = core::LocalizationManager::instance().GetLocalizedValue(
            facebook != nullptr && facebook->isValidLogin() ? UNLINK_KEY : LINK_KEY);
        // The caption is worked out every frame, so it follows log-ins and log-outs without an
        // event; the label is touched only when the text differs.
        if (caption->text() != text) caption->SetText(text);
    }
}

void ProfilePanel::WatchLogins() {
    net::AppConnection* app = net::AppConnection::instance();
    const core::PlayerData& player = core::DataLoader::player();
    if (core::FacebookManager* facebook = Facebook(); _loggingFacebook && facebook && !facebook->logging) {
        // Lowered before the result is handled, so each log-in is dealt with once and not again on
        // the next frame.
        _loggingFacebook = false;
        engine::Log::Info(LOG_SOURCE, "Facebook login completed: {0}", facebook->LastResponse);
        using Error = core::FacebookManager::ErrorResponses;
        // Cancelling has to be tested first, since it also differs from NONE and would otherwise
        // be reported as a failure.
        if (facebook->responseError == Error::CANCELLED) {
            LinkFailed(FACEBOOK_CANCELLED);
        } else if (facebook->responseError != Error::NONE || !facebook->isValidLogin()) {
            // A log-in that never started (the service not ready) ends here too, without an id to merge.
            LinkFailed(FACEBOOK_FAILED);
        } else if (app != nullptr) {
            // The player's stored id and name are what gets merged, so this is reached only with a
            // valid log-in and no error.
            app->MergeDevice(player.fb_id, player.fb_name);
        }
    }
    // A missing manager also ends the wait, so the flag cannot stay raised for good. The account
    // is merged only if the log-in ended authenticated.
    if (core::AppleLoginManager* apple = core::AppleLoginManager::instance();
        _loggingApple && (apple == nullptr || !apple->authenticating)) {
        _loggingApple = false;
        if (apple != nullptr && apple->isAuthenticated && app != nullptr)
            app->MergeDevice(player.apple_id, player.apple_name);
    }
}

void ProfilePanel::LinkFailed(std::string_view textKey) {
    // The linking status raised by the button click is taken down before the failure is shown.
    if (Popups* queue = Queue()) queue->hideStatusPopup();
    PopupGenericInfo::show(std::string(FACEBOOK_TITLE), std::string(textKey), std::string(OK_KEY));
}

}  // namespace ui
