#pragma once
// The phone services this run talks to. On first use they are the desktop stand-ins over the run's data
// folder and settings; a test installs others (or the same on a folder of its own) before the registry is
// made. The managers of the registry take their service from here when they are created.

#include <memory>

#include "engine/platform/data_folder.h"
#include "platform/analytics.h"
#include "platform/notifications.h"
#include "platform/rewarded_videos.h"
#include "platform/social_login.h"

namespace core {

class Settings;

struct PlatformServices {
    std::shared_ptr<platform::RewardedVideos> videos;
    std::shared_ptr<platform::SocialNetwork> social;
    std::shared_ptr<platform::AppleSignIn> apple;
    std::shared_ptr<platform::GameServices> games;
    std::shared_ptr<platform::NotificationService> notifications;
    std::shared_ptr<platform::Analytics> analytics;

    // The desktop stand-ins: sample videos, log-ins as the settings' test identity (none when the settings
    // name no profile), notifications and analytics kept in `folder`. Relative identity paths are taken from
    // the resource folder.
    static PlatformServices Desktop(const engine::DataFolder& folder, const Settings& settings);

    static PlatformServices& Current();
    static void Install(PlatformServices services);
    // Forgets the installed services; the next use makes the desktop ones again.
    static void Reset();
};

}  // namespace core
