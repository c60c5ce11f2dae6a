#pragma once
// The phone's game-services account: it signs in at start-up, becomes the device id when no social-network
// log-in holds it, and hands its picture over as the player's avatar when that picture has changed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/social_login.h"

namespace core {

class FacebookManager;

enum class PlatformType : int { IOS = 0, ANDROID = 1, EDITOR = 2, UNKNOWN = 3 };

class PlatformManager {
public:
    PlatformType type = PlatformType::ANDROID;
    engine::Signal<> onNewProfilePictureAvailable;
    // Fires at the end of every log-in attempt, whatever its outcome.
    engine::Signal<> onAuthenticationComplete;

    // The account's picture (a sprite of it is the interface floor's to make) and its JPEG bytes.
    std::optional<platform::Picture> profilePicture;
    std::vector<std::uint8_t> jpeg;
    bool authenticating = false;
    bool isAuthenticated = false;
    bool isPlatformAvailable = false;
    std::string user_id;
    std::string first_name;

    // Subscribes to the service's status changes and starts the log-in. `facebook` (may be null) tells
    // whether a social-network log-in holds the device id.
    PlatformManager(std::shared_ptr<platform::GameServices> service, const FacebookManager* facebook);

    void connect();
    [[nodiscard]] bool isValid() const { return isAuthenticated && !user_id.empty(); }
    void ClearPicture();
    void reportLeaderboard(std::int64_t /*amount*/) {}

private:
    void OnStatus(platform::GameServices::Status status, const std::string& error);
    void OnPicture(const platform::Picture* picture);

    std::shared_ptr<platform::GameServices> _service;
    const FacebookManager* _facebook;
    engine::Connection _statusChanges;
};

}  // namespace core
