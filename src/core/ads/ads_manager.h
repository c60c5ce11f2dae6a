#pragma once
// The rewarded videos for coins: a scene component kept across scene loads (a newer copy replaces an older
// one) over the phone's video service. A video watched to its end makes a coin claim; one asked for while
// none is ready starts by itself once one loads.

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "platform/rewarded_videos.h"

namespace core {

class AdsManager final : public engine::Component {
public:
    bool playVideoWhenLoaded = false;
    bool rewardAfterVideoCoins = false;

    // The live copy, found on the scene roots on first use.
    [[nodiscard]] static AdsManager* instance();

    // True when a video started; otherwise it starts once one has loaded.
    bool PlayVideoAd(bool rewardCoins);
    void SetUserID(const std::string& uid);
    [[nodiscard]] bool areAdsAllowed() const { return true; }
    void PrintStatus(const std::string& text);
    // The service caches videos by itself, and there is no consent to ask here.
    void RequestRewardedVideo() {}
    void preloadVideoAd() {}
    void showConsentGDPRPopup() {}
    // Opens the privacy page of the settings; without one it only logs.
    void showEditGDPRPopup();

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    bool Play();
    void OnLoaded();
    void OnFinished();

    static inline engine::Handle<AdsManager> _instance;
    static inline bool _consent = true;
    std::shared_ptr<platform::RewardedVideos> _videos;
    engine::Connection _loaded, _finished;
};

}  // namespace core
