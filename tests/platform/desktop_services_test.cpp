// The desktop's log-ins as the test identity, and its sample videos.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "../engine/platform_temp_folder.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/desktop_logins.h"
#include "platform/sample_videos.h"

namespace {

using namespace std::chrono_literals;
using platform::GameServices;

// The id is text, as FromJson requires. The social log-in is expected to hand this profile back
// character for character, so any change in its spacing shows up in that comparison.
constexpr std::string_view PROFILE = R"({"id": "10042", "first_name": "Ana", "email": "ana@example.invalid"})";

class DesktopServices : public ::testing::Test {
protected:
    // The log's sink is shared by the whole process, so it is silenced for each test and must be
    // put back afterwards, or later tests would run without their log output.
    void SetUp() override { engine::Log::SilenceSink(); }
    void TearDown() override { engine::Log::RestoreSink(); }

    // The picture is added by hand, since FromJson gets no image: 2 by 1 pixels of four bytes
    // each, one red and one blue, eight bytes in all. The services share one constant identity, so
    // none of them can change it for the others.
    [[nodiscard]] platform::SharedIdentity Identity() const {
        auto identity = platform::TestIdentity::FromJson(std::string(PROFILE));
        identity->picture = platform::Picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
        return std::make_shared<const platform::TestIdentity>(*identity);
    }

    TempFolder temp;
};

// Refused in turn are text that isn't JSON, JSON that isn't an object, an object without an id,
// and an id given as a number instead of text.
TEST_F(DesktopServices, ATestIdentityNeedsAJsonObjectWithATextId) {
    for (std::string_view profile : {"not json", "[]", R"({"first_name": "Ana"})", R"({"id": 10042})"})
        EXPECT_FALSE(platform::TestIdentity::FromJson(std::string(profile))) << profile;

    temp.Put("profile.json", PROFILE);
    // The two files are not equally important: a missing picture still gives an identity, while a
    // missing profile, checked last, gives none.
    const auto loaded = platform::TestIdentity::Load(temp / "profile.json", temp / "missing.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->id, "10042");
    EXPECT_EQ(loaded->firstName, "Ana");
    EXPECT_FALSE(loaded->picture) << "an unreadable picture is left out";
    EXPECT_FALSE(platform::TestIdentity::Load(temp / "absent.json", ""));
}

// The callbacks are expected to run before each call returns. The checks read the captured
// variables straight away, with no waiting or event loop in between.
TEST_F(DesktopServices, EveryLogInSignsInAsTheTestIdentity) {
    const auto identity = Identity();

    platform::DesktopSocialNetwork social(identity);
    bool initialised = false;
    social.Init([&] { initialised = true; });
    platform::SocialNetwork::LoginResult result;
    // The result arrives by pointer and is copied here, so the checks below don't depend on how
    // long the original lives.
    social.LogIn({"public_profile"}, [&](const platform::SocialNetwork::LoginResult* given) { result = *given; });
    std::string profile;
    social.GraphGet("/me?fields=first_name,email",
                    [&](const platform::SocialNetwork::GraphReply& reply) { profile = reply.text; });
    EXPECT_TRUE(initialised && social.IsLoggedIn());
    EXPECT_EQ(result.error, "");
    EXPECT_NE(result.rawResult, "");
    // Email is granted although only the public profile was asked for. The graph reply likewise
    // holds the whole profile, whatever fields the query names.
    EXPECT_EQ(result.grantedPermissions, (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(profile, PROFILE);

    platform::DesktopAppleSignIn apple(identity);
    platform::AppleSignIn::Credential credential;
    apple.SignIn([&](const platform::AppleSignIn::Credential& given) { credential = given; }, {});
    EXPECT_EQ(credential.userId, "10042");
    EXPECT_EQ(credential.givenName, "Ana");
    std::vector<platform::AppleSignIn::CredentialState> states;
    // An id is authorised only if it equals the identity's own; another one is reported as not
    // found through the success callback, not as a failure.
    for (const char* id : {"10042", "other"})
        apple.GetCredentialState(id, [&](platform::AppleSignIn::CredentialState state) { states.push_back(state); },
                                 {});
    EXPECT_EQ(states, (std::vector{platform::AppleSignIn::CredentialState::Authorized,
                                   platform::AppleSignIn::CredentialState::NotFound}));

    platform::DesktopGameServices games(identity);
    std::vector<GameServices::Status> statuses;
    // Connected before Authenticate, because both statuses are sent during that call and a later
    // listener would miss them.
    auto watching = games.onStatusChanged.Connect(
        [&](GameServices::Status status, const std::string&) { statuses.push_back(status); });
    games.Authenticate();
    EXPECT_EQ(statuses, (std::vector{GameServices::Status::Authenticating, GameServices::Status::Authenticated}));
    EXPECT_EQ(games.LocalAccount().displayName, "Ana");
    int width = 0;
    // Three outcomes can be told apart: 0 means the callback did not run, -1 that it came without
    // a picture, and 2 that the right picture arrived.
    games.RequestPicture([&](const platform::Picture* picture) { width = picture ? picture->width : -1; });
    EXPECT_EQ(width, 2);
}

// A null identity must still lead to an answer from every service. A caller waiting for a callback
// would otherwise hang, so each log-in is expected to report failure at once.
TEST_F(DesktopServices, WithoutAnIdentityEveryLogInSaysItIsNotAvailable) {
    platform::DesktopSocialNetwork social(nullptr);
    // An empty callback must be accepted here, as must the missing failure callbacks passed
    // elsewhere in these tests.
    social.Init({});
    std::string error;
    social.LogIn({"public_profile"}, [&](const platform::SocialNetwork::LoginResult* given) { error = given->error; });
    EXPECT_EQ(error, platform::DesktopSocialNetwork::NO_IDENTITY);
    EXPECT_FALSE(social.IsLoggedIn());

    platform::DesktopAppleSignIn apple(nullptr);
    EXPECT_FALSE(apple.IsSupported());
    bool failed = false;
    apple.SignIn([](const platform::AppleSignIn::Credential&) { ADD_FAILURE() << "signed in as nobody"; },
                 [&](const platform::AppleSignIn::Failure&) { failed = true; });
    EXPECT_TRUE(failed);

    platform::DesktopGameServices games(nullptr);
    EXPECT_FALSE(games.IsAvailable());
    std::vector<GameServices::Status> statuses;
    auto watching = games.onStatusChanged.Connect(
        [&](GameServices::Status status, const std::string&) { statuses.push_back(status); });
    games.Authenticate();
    // NotAuthenticated comes alone, without an Authenticating before it, since there is nobody to
    // sign in.
    EXPECT_EQ(statuses, (std::vector{GameServices::Status::NotAuthenticated})) << "the start-up never waits for ever";
}

// Records what the sample videos show.
struct RecordingScreen final : platform::VideoScreen {
    // Keeps the close callback, so a test can play the viewer's tap at a moment of its choosing.
    void Open(double length, std::function<void()> onClose) override {
        opened = length;
        closeTapped = std::move(onClose);
    }
    void Progress(double fraction) override { last = fraction; }
    void Close() override { ++closes; }

    // `last` starts at -1, which is no valid fraction, so a video that reported no progress can't
    // be mistaken for one at its beginning.
    double opened = 0, last = -1;
    int closes = 0;
    std::function<void()> closeTapped;
};

// Time moves only through the manual clock, and a video takes notice of it in Update, so each step
// advances the clock first and updates after. Finished means the reward is due; closed is sent at
// the end of every showing, watched through or not.
TEST_F(DesktopServices, ASampleVideoFinishesOnlyWhenWatchedToItsEnd) {
    engine::ManualClock clock;
    // Puts the manual clock in place before the videos exist. It is declared after the clock it
    // refers to, so it is also destroyed first.
    engine::ScopedClock scoped(clock);
    auto screen = std::make_shared<RecordingScreen>();
    platform::SampleVideos videos;
    videos.SetScreen(screen);
    int finished = 0, closed = 0, loaded = 0;
    auto a = videos.onFinished.Connect([&] { ++finished; });
    auto b = videos.onClosed.Connect([&] { ++closed; });
    auto c = videos.onLoaded.Connect([&] { ++loaded; });

    // Refused are an empty key, one of 16 characters, and one of the right length of 48 that
    // contains capital letters.
    for (std::string_view key : {"", "0123456789abcdef", "0123456789ABCDEF0123456789abcdef0123456789abcdef"})
        EXPECT_FALSE(videos.Initialise(key)) << key;
    EXPECT_FALSE(videos.IsReady());
    ASSERT_TRUE(videos.Initialise("0123456789abcdef0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(loaded, 1);

    videos.Show();
    EXPECT_EQ(screen->opened, 5.0);
    EXPECT_FALSE(videos.IsReady()) << "one at a time";
    // Half of the 5 seconds has passed, so the progress is 2.5 / 5 = 0.5.
    clock.Advance(2500ms);
    videos.Update();
    EXPECT_DOUBLE_EQ(screen->last, 0.5);
    // Reaching exactly 5 seconds is enough to finish; no time beyond it is needed.
    clock.Advance(2500ms);
    videos.Update();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(videos.IsReady());

    // A second showing needs no new Initialise, as the videos became ready again when the first
    // one ended.
    videos.Show();
    clock.Advance(4s);
    videos.Update();
    screen->closeTapped();
    // The clock runs well past the video's end after the tap at 4 seconds. An update then must
    // neither finish the closed video nor close it again, so both counts stay at 2 closings for 2
    // showings.
    clock.Advance(10s);
    videos.Update();
    EXPECT_EQ(finished, 1) << "closed early: no reward";
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(screen->closes, 2);
}

}  // namespace
