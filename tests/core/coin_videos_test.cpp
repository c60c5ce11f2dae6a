// Rewarded videos for coins: the claims they make, their check, and the consent rules.
#include <chrono>

#include "core/ads/ads_manager.h"
#include "core/ads/billing_management.h"
#include "core/ads/gdpr_flow.h"
#include "core/prefs/stored_preferences.h"
#include "engine/core/clock.h"
#include "engine/scene/loop.h"
#include "phone_services_test_support.h"
#include "platform/sample_videos.h"

namespace {

using namespace std::chrono_literals;
using core::BillingManagement;

class CoinVideos : public PhoneServicesTest {
protected:
    void SetUp() override {
        PhoneServicesTest::SetUp();
        UseSettings();
        (void)core::AppSystems::instance();
        loop.scenes().Register(
            "Videos", [](engine::Scene& scene) { scene.CreateRoot("--VIDEOS--").AddComponent<core::AdsManager>(); });
        ASSERT_TRUE(loop.scenes().LoadScene("Videos"));
        ads = core::AdsManager::instance();
        ASSERT_NE(ads, nullptr);
    }
    void TearDown() override {
        loop.scenes().Clear();
        PhoneServicesTest::TearDown();
    }

    // Lets `length` of the clock pass, then plays a frame.
    void Watch(std::chrono::milliseconds length) {
        clock.Advance(length);
        loop.Step();
    }

    engine::ManualClock clock;
    engine::ScopedClock scoped{clock};
    engine::Loop loop;
    core::AdsManager* ads = nullptr;
};

TEST_F(CoinVideos, AVideoWatchedToItsEndClaimsTheNextRewardAndOneClosedEarlyNothing) {
    ASSERT_TRUE(ads->PlayVideoAd(true));
    Watch(4s);
    EXPECT_TRUE(server.claims.empty()) << "still playing";
    Watch(1s);
    ASSERT_EQ(server.claims.size(), 1u);
    EXPECT_EQ(server.claims[0].type, BillingManagement::PURCHASE_TYPE_WATCH_VIDEO);
    EXPECT_EQ(server.claims[0].amount, 25u);
    // MD5 of "u42-a-25-b-7": the user id, the first separator, the amount, the second separator, the token.
    EXPECT_EQ(server.claims[0].check, "709ee187f9246d744b674c12d1213388");
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"status_verifying", "reward 25"}));
    EXPECT_EQ(core::DataLoader::device().watchAdsCounter, 1);

    // "More coins" in the reward dialog plays the next one, for the next entry of the table.
    ASSERT_TRUE(dialogs.more);
    dialogs.more();
    Watch(5s);
    ASSERT_EQ(server.claims.size(), 2u);
    EXPECT_EQ(server.claims[1].amount, 35u);

    ASSERT_TRUE(ads->PlayVideoAd(true));
    Watch(3s);
    static_cast<platform::SampleVideos&>(*core::PlatformServices::Current().videos).CloseEarly();
    Watch(5s);
    EXPECT_EQ(server.claims.size(), 2u) << "a video closed early pays nothing";
    EXPECT_EQ(core::DataLoader::device().watchAdsCounter, 2);

    ASSERT_TRUE(ads->PlayVideoAd(false));
    Watch(5s);
    EXPECT_EQ(server.claims.size(), 2u) << "a video that pays no coins makes no claim";
}

TEST_F(CoinVideos, AVideoAskedForWhilePlayingStartsOnceTheSampleIsReadyAgain) {
    ASSERT_TRUE(ads->PlayVideoAd(true));
    EXPECT_FALSE(ads->PlayVideoAd(true));
    EXPECT_TRUE(ads->playVideoWhenLoaded);
    Watch(5s);  // the first ends, and the waiting one starts by itself
    EXPECT_FALSE(ads->playVideoWhenLoaded);
    Watch(5s);
    EXPECT_EQ(server.claims.size(), 2u);
}

TEST_F(CoinVideos, TheRewardFollowsTheWatchCounterRoundTheTable) {
    struct {
        std::int64_t counter;
        std::uint32_t coins;
    } cases[] = {{0, 25}, {1, 35}, {4, 100}, {5, 25}, {9, 100}};
    for (auto [counter, coins] : cases) EXPECT_EQ(BillingManagement::VideoReward(counter), coins) << counter;
}

TEST_F(CoinVideos, ConsentIsGivenWithAndWithoutAStoredFlag) {
    EXPECT_TRUE(core::GDPRFlow::IsConsentGiven());
    core::GDPRFlow::SaveConsentGiven(true);
    EXPECT_TRUE(core::GDPRFlow::IsConsentGiven());
    EXPECT_TRUE(core::GDPRFlow::IsEEAUser("DE"));
    EXPECT_FALSE(core::GDPRFlow::IsEEAUser("de")) << "codes match exactly";
}

}  // namespace
