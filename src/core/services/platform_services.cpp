/*
 * Builds the set of phone services and keeps it in one process-wide slot. Current fills an empty
 * slot from the run's folder and settings, Install replaces the contents and Reset empties it. A
 * shared pointer copied out earlier keeps its old service, so a replacement must be installed
 * before users take theirs.
 */
#include "core/services/platform_services.h"

#include <optional>

#include "core/app_storage.h"
#include "core/settings.h"
#include "platform/desktop_logins.h"
#include "platform/event_file.h"
#include "platform/kept_notifications.h"
#include "platform/sample_videos.h"

namespace core {

namespace {

// A static inside the function is made on the first call, so use during other static
// initialisation finds it ready.
std::optional<PlatformServices>& Slot() {
    static std::optional<PlatformServices> services;
    return services;
}

// An empty path stays empty; joined to the root it would name the resource folder itself.
std::filesystem::path FromResources(const std::string& path) {
    if (path.empty()) return {};
    const std::filesystem::path given(path);
    return given.is_absolute() ? given : AppStorage::Resources().Root() / given;
}

}  // namespace

PlatformServices PlatformServices::Desktop(const engine::DataFolder& folder, const Settings& settings) {
    // Stays null when no profile is named or loading gives nothing. The three log-in services
    // share this one object.
    platform::SharedIdentity identity;
    const std::string profile = settings.Find(SettingKeys::TEST_IDENTITY_PROFILE).value_or("");
    if (!profile.empty()) {
        const std::string picture = settings.Find(SettingKeys::TEST_IDENTITY_PICTURE).value_or("");
        if (auto loaded = platform::TestIdentity::Load(FromResources(profile), FromResources(picture)))
            identity = std::make_shared<const platform::TestIdentity>(std::move(*loaded));
    }
    PlatformServices services;
    services.videos = std::make_shared<platform::SampleVideos>();
    services.social = std::make_shared<platform::DesktopSocialNetwork>(identity);
    services.apple = std::make_shared<platform::DesktopAppleSignIn>(identity);
    services.games = std::make_shared<platform::DesktopGameServices>(identity);
    services.notifications = std::make_shared<platform::KeptNotifications>(folder);
    services.analytics = std::make_shared<platform::EventFile>(folder);
    return services;
}

// The reference points into the slot, so it must not be held across Reset.
PlatformServices& PlatformServices::Current() {
    auto& slot = Slot();
    if (!slot) slot = Desktop(AppStorage::Folder(), Settings::Current());
    return *slot;
}

void PlatformServices::Install(PlatformServices services) { Slot() = std::move(services); }

void PlatformServices::Reset() { Slot().reset(); }

}  // namespace core
