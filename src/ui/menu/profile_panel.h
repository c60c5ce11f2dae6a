#pragma once
// The profile tab: the local player's public statistics beside the avatar and its coins, the public-profile
// switch, the list of the players the player follows and of those who follow the player (each row can be
// unfollowed or removed), and the die shop, where the design in the middle of the carousel is bought with
// coins or equipped when owned. Everything it shows comes from the server: a refresh asks for the player's
// public profile, opening the list asks for the follow lists, and each answer is taken once through the
// connection owner's single-reply slots.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "net/wire/records.h"
#include "ui/avatar/player_avatar.h"

namespace ui {

class ProfilePanel;
class ZeDiceShopScroller;

// One row of a player list: a followed player (with the following look and its marker) or a follower.
class PlayerSlotRow : public engine::Component {
public:
    static constexpr std::string_view UNFOLLOW_TITLE = "menu.profile.unfollow_title";
    static constexpr std::string_view UNFOLLOW_TEXT = "menu.profile.unfollow_desc";
    static constexpr std::string_view REMOVE_TITLE = "menu.profile.remove_follower_title";
    static constexpr std::string_view REMOVE_TEXT = "menu.profile.remove_follower_desc";

    void Initialise(bool following, const std::string& pid, bool active, const std::string& score,
                    const std::string& pos);
    // The row's switch: follows or stops following the player, with a connection.
    void ToggleActive();
    // Opens the player's public profile.
    void InfoClick();
    // Asks whether to unfollow (a followed player) or remove (a follower).
    void RemoveClick();
    void UnfollowPlayerFromList();
    void RemovePlayerFromList();

    [[nodiscard]] bool following() const { return _following; }

    std::string PlayerID;
    engine::Handle<engine::Image> tick;
    engine::Handle<ProfilePanel> profile;
    engine::Handle<engine::Image> frame;
    const engine::Sprite* followingFrame = nullptr;
    const engine::Sprite* followerFrame = nullptr;
    engine::Handle<engine::Node> notificationTick;
    engine::Handle<engine::Label> xp, position;
    engine::Handle<PlayerAvatar> avatar;

private:
    // Unfollows or removes the player, and empties the list until the lists come again.
    void SendListChange(std::uint8_t type);

    bool _following = false;
};

class ProfilePanel : public engine::Component {
public:
    // Public toggles closer together than this are refused.
    static constexpr std::chrono::milliseconds TOGGLE_INTERVAL{400};
    // The extra profile datum that carries the public switch.
    static constexpr std::uint8_t PLAYER_EXTRA_PUBLIC_PROFILE = 11;
    static constexpr float ROW_HEIGHT = 180;
    static constexpr float ROW_X = -294;
    static constexpr float LIST_WIDTH = 900;
    static constexpr float EMPTY_LIST_HEIGHT = 100;
    static constexpr std::string_view FOLLOWERS_TITLE = "gameplay_ui_followers";
    static constexpr std::string_view NO_FOLLOWERS_TEXT = "menu.profile.not_enough_followers";
    static constexpr std::string_view CONNECTING_TEXT = "status_connecting";
    static constexpr std::string_view FACEBOOK_TITLE = "dialog_facebook_connect_title";
    static constexpr std::string_view FACEBOOK_LOGGED_OUT = "dialog_facebook_logged_out";
    static constexpr std::string_view FACEBOOK_CANCELLED = "dialog_facebook_cancelled";
    static constexpr std::string_view FACEBOOK_FAILED = "dialog_facebook_login_failed";
    static constexpr std::string_view LINKING_TEXT = "status_linking_facebook";
    static constexpr std::string_view LINK_KEY = "menu.profile.link_account";
    static constexpr std::string_view UNLINK_KEY = "menu.profile.unlink_account";
    static constexpr std::string_view DELETE_TITLE = "menu.profile.delete_account";
    static constexpr std::string_view DELETE_TEXT = "menu.profile.delete_account_desc";
    static constexpr std::string_view DELETE_TOPIC = "Kavrex Delete Account";

    // Asks for the player's public profile (with a connection) and shows the avatar and coins again.
    void RefreshData();
    // The answer to the profile request.
    void PopulateData(const net::KelmPublicPlayerProfileDTO& profile);
    void TogglePublicProfileOnOff();
    void FollowersClick() { ToggleFollowerPanelVisibility(true); }
    void ToggleFollowerPanelVisibility(bool visible);
    void PrepareToRefreshFollowersList();
    // The answer to the follow lists: one row per followed player, then one per follower.
    void RefresfFollowersList(const net::KelmFollowListsDTO& lists);
    void ToggleDiceShopVisibility(bool visible);
    // The shop's button: equips the middle design when owned, else buys it when the coins suffice.
    void BuyDie();
    // Links the player to the social network (or, when linked, logs out of it); once the log-in ends, the
    // device account is merged into the network's account, whose name and picture the avatar then shows.
    void FacebookButtonClick();
    // The same with Sign in with Apple, where the phone offers it.
    void AppleButtonClick();
    // Asks, then opens a mail to support that asks for the account to be deleted.
    void DeleteAccountClick();
    [[nodiscard]] bool linking() const { return _loggingFacebook || _loggingApple; }

    [[nodiscard]] bool isPublic() const { return _public; }
    [[nodiscard]] std::uint32_t totalFollowers() const { return _totalFollowers; }
    [[nodiscard]] std::vector<PlayerSlotRow*> Rows() const;
    // Queues a package when a connection is up; false without one.
    static bool Send(net::Bytes package);

    engine::Handle<PlayerAvatar> slot;
    engine::Handle<engine::Label> xp, games_played, games_won, followers, create_date, last_update, likes;
    engine::Handle<engine::Image> publicTick;
    engine::Handle<engine::Node> diceCamera, diceCarousel, followersDimmer, followersWindow;
    // Makes one list row under the container (the builder's template).
    std::function<PlayerSlotRow&(engine::RectTransform& container)> rowTemplate;
    engine::Handle<engine::RectTransform> followersListContainer;
    engine::Handle<engine::Node> diceDimmer, diceWindow;
    engine::Handle<ZeDiceShopScroller> shop;
    // The social button's caption: link, or unlink once linked.
    engine::Handle<engine::Label> linkCaption;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    void AddRow(bool following, const net::FollowPlayerData& entry);
    void ClearList();
    // Follows the log-ins started here to their end.
    void WatchLogins();
    void LinkFailed(std::string_view textKey);

    bool _public = false;
    std::chrono::system_clock::time_point _toggleTimer{};
    float _height = 0;
    std::uint32_t _totalFollowers = 0;
    bool _loggingFacebook = false;
    bool _loggingApple = false;
    engine::Connection _nickname, _picture;
};

}  // namespace ui
