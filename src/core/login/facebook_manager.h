#pragma once
// The social-network log-in: the account's id and first name (and the extras the profile offers) become the
// player's stored identity and the device id, and the name the player's nickname. The log-in state survives
// restarts through the player file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/social_login.h"

namespace core {

struct FacebookFriend {
    std::string id;
    std::string name;
    [[nodiscard]] bool valid() const { return !id.empty(); }
};

class FacebookManager {
public:
    enum class ErrorResponses {
        NONE = 0,
        NULL_RESULT = 1,
        DEFINED_ERROR = 2,
        CANCELLED = 3,
        ERROR = 4,
        NO_ID_FOUND = 5,
        UNDEFINED = 6
    };

    bool isLoggedIn = false;
    bool isInitialized = false;
    bool logging = false;  // a log-in runs; the profile tab waits for it to end
    std::string LastResponse;
    ErrorResponses responseError = ErrorResponses::NONE;

    std::string user_id, first_name, email;
    bool emailAvailable = false;
    std::string gender, locale, age_range, location, timezone;

    std::vector<FacebookFriend> friends;
    std::string friends_ids_coma_separated;
    std::string friends_names_pipe_separated;
    bool uploadFriendListAfterPopulate = false;

    // Starts the service.
    explicit FacebookManager(std::shared_ptr<platform::SocialNetwork> service);

    // Nothing before the service is initialised.
    void login();
    void logout();
    [[nodiscard]] bool isValidLogin() const { return isLoggedIn && !user_id.empty(); }
    void ActivateApp();
    // Copies the identity into the player file and saves it.
    void SavedData();

    // Reads a profile reply of the graph into the fields; false (with `responseError` set) when it cannot.
    bool ReadProfile(const std::string& json);

    // Sends each profile extra that is not empty as one of the player's extra values, when connected.
    void uploadExtraProfileData();
    // The service's sharing and tracking calls, which this game leaves without effect.
    void notifyFriendsMyTable(std::uint32_t /*table*/) {}
    void shareAppLink() {}
    void inviteFriend() {}
    void trackViewedContent() {}
    void trackCompletedRegistration() {}
    void trackUnlockedAchievement(const std::string& /*name*/) {}

    // The slots of the player's extra values that the profile fills.
    static constexpr std::uint8_t EXTRA_GENDER_SLOT = 0;
    static constexpr std::uint8_t EXTRA_LOCALE_SLOT = 1;
    static constexpr std::uint8_t EXTRA_AGE_RANGE_SLOT = 2;
    static constexpr std::uint8_t EXTRA_LOCATION_SLOT = 3;
    static constexpr std::uint8_t EXTRA_TIME_ZONE_SLOT = 4;

private:
    void OnInitialised();
    void OnLogin(const platform::SocialNetwork::LoginResult* result);
    void OnProfile(const platform::SocialNetwork::GraphReply& reply);

    std::shared_ptr<platform::SocialNetwork> _service;
};

}  // namespace core
