/*
 * Runs rewarded videos from request to coin claim. A request either shows a ready video or leaves
 * a flag that the service's loaded signal picks up, and the finished signal passes the watched
 * video to billing. The flag that says whether the video pays coins is stored at the request and
 * read again at the end, so it also survives the wait for loading. The service moves forward only
 * through the per-frame update.
 */
#include "core/ads/ads_manager.h"

#include "core/ads/billing_management.h"
#include "core/ads/gdpr_flow.h"
#include "core/services/platform_services.h"
#include "core/services/service_links.h"
#include "core/settings.h"
#include "core/startup/app_systems.h"
#include "core/utils/scene_lookup.h"
#include "core/utils/text_time_web.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace core {

namespace {
constexpr std::string_view LOG_SOURCE = "AdsManager";
}  // namespace

AdsManager* AdsManager::instance() {
    // A copy already marked for destruction counts as gone, so the scene roots are searched again.
    if (AdsManager* live = _instance.get(); live != nullptr && !live->IsDestroyPending()) return live;
    _instance = SceneLookup::getComponentFromRoot<AdsManager>();
    return _instance.get();
}

void AdsManager::Awake() {
    if (AdsManager* older = _instance.get(); older != nullptr && older != this) older->node().Destroy();
    _instance = this;
    engine::SceneManager::Current().DontDestroyOnLoad(node());

    _videos = PlatformServices::Current().videos;
    if (!_videos) {
        engine::Log::Warning(LOG_SOURCE, "no video service");
        return;
    }
    // Both signals are connected before the service is initialised, so one raised during
    // initialisation already has its listener.
    _loaded = _videos->onLoaded.Connect([this] { OnLoaded(); });
    _finished = _videos->onFinished.Connect([this] { OnFinished(); });
    const std::string key = Settings::Current().Find(SettingKeys::VIDEO_APP_KEY).value_or("");
    _videos->Initialise(key);
    _consent = GDPRFlow::IsConsentGiven();
}

void AdsManager::OnDestroy() {
    // A replaced copy is destroyed after the newer one took the slot, so it must not clear a
    // handle that is no longer its own.
    if (_instance.get() == this) _instance = nullptr;
}

void AdsManager::Update(float) {
    if (_videos) _videos->Update();
}

bool AdsManager::PlayVideoAd(bool rewardCoins) {
    rewardAfterVideoCoins = rewardCoins;
    return Play();
}

bool AdsManager::Play() {
    if (_videos && _videos->IsReady()) {
        OpenTable& table = ServiceLinks::Table();
        // A table already on autoplay is left alone: marking it would make the next claim switch
        // off an autoplay that was on before the video.
        if (table.Open() && !table.Autoplay()) {
            if (BillingManagement* billing = AppSystems::instance().billing())
                billing->DeactivateAutoModeAfterCompletion();
        }
        _videos->Show();
        return true;
    }
    playVideoWhenLoaded = true;
    if (_videos) _videos->Cache();
    return false;
}

void AdsManager::OnLoaded() {
    if (!playVideoWhenLoaded) return;
    // Cleared before the call, because Play sets it again when the video turns out not to be
    // ready; clearing it afterwards would lose the request.
    playVideoWhenLoaded = false;
    Play();
}

void AdsManager::OnFinished() {
    if (BillingManagement* billing = AppSystems::instance().billing()) billing->processAdWatched(rewardAfterVideoCoins);
}

void AdsManager::SetUserID(const std::string& uid) { engine::Log::Info(LOG_SOURCE, "video user {0}", uid); }

void AdsManager::showEditGDPRPopup() {
    if (std::optional<std::string> page = Settings::Current().Find(SettingKeys::PRIVACY_PAGE_URL);
        page && !page->empty()) {
        TextTimeWeb::OpenURL(*page);
        return;
    }
    engine::Log::Warning(LOG_SOURCE, "no privacy page to open: the setting {0} names none",
                         SettingKeys::PRIVACY_PAGE_URL);
}

void AdsManager::PrintStatus(const std::string& text) { engine::Log::Info(LOG_SOURCE, "{0}", text); }

}  // namespace core
