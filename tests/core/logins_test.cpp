// The social and game-services log-ins over the desktop's test identity.
#include <regex>

#include "core/login/apple_login_manager.h"
#include "core/login/facebook_manager.h"
#include "core/login/platform_manager.h"
#include "engine/scene/loop.h"
#include "phone_services_test_support.h"
#include "platform/picture.h"

namespace {

using core::FacebookManager;
using Error = core::FacebookManager::ErrorResponses;

constexpr std::string_view PROFILE = R"({"id": "10042", "first_name": "Ana \u00e9", "email": "ana@example.invalid"})";

// Adds a test identity on disk to the phone-services fixture. The files stay in the test's folder
// across StartRun, so a second run finds the same identity next to the records the first one
// saved.
class LogIns : public PhoneServicesTest {
protected:
    // The test identity's profile, and a picture of it as a JPEG file.
    void WriteIdentity(std::uint8_t red) {
        temp.Put("identity/profile.json", PROFILE);
        // Two by two pixels of four bytes make the 16 bytes, all set to the same value.
        const platform::Picture picture{2, 2, std::vector<std::uint8_t>(16, red)};
        const std::vector<std::uint8_t> jpeg = picture.EncodeJpeg();
        temp.Put("identity/picture.jpg", std::string(jpeg.begin(), jpeg.end()));
        UseSettings((temp / "identity/profile.json").string(), (temp / "identity/picture.jpg").string());
    }
};

// An age range becomes one text: both limits give "18,20", a single one stands alone as "21" or
// "17". A location is joined as id, bar, name: "9|Lima".
TEST_F(LogIns, ProfileRepliesAreReadFieldByField) {
    struct {
        const char* reply;
        const char* ageRange;
        const char* location;
    } cases[] = {
        {R"({"id": "1", "age_range": {"min": 21}})", "21", ""},
        {R"({"id": "1", "age_range": {"min": 18, "max": 20}})", "18,20", ""},
        {R"({"id": "1", "age_range": {"max": 17}, "location": {"id": "9", "name": "Lima"}})", "17", "9|Lima"},
    };
    for (const auto& c : cases) {
        // A new manager for each case, so a location or age range from one reply cannot show up in
        // the next.
        FacebookManager facebook(nullptr);
        ASSERT_TRUE(facebook.ReadProfile(c.reply)) << c.reply;
        EXPECT_EQ(facebook.age_range, c.ageRange) << c.reply;
        EXPECT_EQ(facebook.location, c.location) << c.reply;
    }

    FacebookManager facebook(nullptr);
    ASSERT_TRUE(facebook.ReadProfile(R"({"id": "1", "first_name": "Jos\\u00e9", "email": ""})"));
    EXPECT_EQ(facebook.first_name, "José");
    // An empty address in the reply counts as no address.
    EXPECT_FALSE(facebook.emailAvailable);

    FacebookManager anonymous(nullptr);
    // A reply without an id is refused even though it holds a name, and the user id stays empty.
    // Text that is not JSON is told apart by the general error.
    EXPECT_FALSE(anonymous.ReadProfile(R"({"first_name": "Ana"})"));
    EXPECT_EQ(anonymous.responseError, Error::NO_ID_FOUND);
    EXPECT_EQ(anonymous.user_id, "");
    EXPECT_FALSE(anonymous.ReadProfile("not json"));
    EXPECT_EQ(anonymous.responseError, Error::ERROR);

    FacebookManager extras(nullptr);
    ASSERT_TRUE(extras.ReadProfile(R"({"id": "1", "locale": "es_PE", "age_range": {"max": 17}})"));
    extras.uploadExtraProfileData();
    // Each entry is slot=value: the locale goes to slot 1 and the age range to slot 2.
    EXPECT_EQ(server.extras, (std::vector<std::string>{"1=es_PE", "2=17"})) << "only the extras that are there";
}

TEST_F(LogIns, WithATestIdentityEveryLogInBecomesThePlayer) {
    // The identity and settings must be in place before StartRun, since the game services sign in
    // while the registry starts.
    WriteIdentity(200);
    core::AppSystems& registry = StartRun();

    // The game services sign in at start-up and, without a social log-in, take the device id and the avatar.
    const core::PlatformManager& games = *registry.platform();
    EXPECT_TRUE(games.isValid());
    EXPECT_FALSE(games.authenticating);
    EXPECT_EQ(core::DataLoader::player().p_id, "10042");
    EXPECT_EQ(core::DataLoader::device().ID, "10042");
    EXPECT_TRUE(games.profilePicture);
    EXPECT_FALSE(games.jpeg.empty());
    // The stored size and hash describe the encoded JPEG; the second run below compares its
    // picture with them.
    EXPECT_EQ(core::DataLoader::device().avatar_size, static_cast<std::int64_t>(games.jpeg.size()));
    const std::string hash = core::DataLoader::device().avatar_hash;
    EXPECT_EQ(hash.size(), 32u);

    FacebookManager& facebook = *registry.facebook();
    ASSERT_TRUE(facebook.isInitialized);
    facebook.login();
    // Over the test identity the log-in finishes inside login(), so the result can be checked at
    // once with no loop step.
    EXPECT_FALSE(facebook.logging);
    EXPECT_EQ(facebook.responseError, Error::NONE);
    EXPECT_EQ(core::DataLoader::player().fb_id, "10042");
    EXPECT_EQ(core::DataLoader::player().fb_email, "ana@example.invalid");
    EXPECT_EQ(server.nicknames, (std::vector<std::string>{"Ana é"}));

    // The next run keeps the social log-in from the player file, and the same picture raises nothing.
    core::AppSystems& next = StartRun();
    // StartRun drops the records in memory, so a valid log-in here must have come from the saved
    // player file.
    EXPECT_TRUE(next.facebook()->isValidLogin());
    // The flag means a new picture, not that one exists: it was true in the first run and is false
    // now that the hash is unchanged.
    EXPECT_FALSE(next.platform()->profilePicture) << "the picture matches the stored avatar hash";
    EXPECT_EQ(core::DataLoader::device().avatar_hash, hash);
}

TEST_F(LogIns, WithoutAnIdentityTheLogInsFailAndStoreNothing) {
    UseSettings();
    core::AppSystems& registry = StartRun();
    const core::PlatformManager& games = *registry.platform();
    EXPECT_FALSE(games.isPlatformAvailable);
    // Must be false even though no sign-in took place, or whatever waits for the game services at
    // start-up would keep waiting.
    EXPECT_FALSE(games.authenticating) << "nothing to wait for at start-up";

    FacebookManager& facebook = *registry.facebook();
    facebook.login();
    EXPECT_FALSE(facebook.logging);
    // The failure also arrives inside login(): the log-in is no longer running, the error is set,
    // and neither a player id nor a nickname has been passed on.
    EXPECT_EQ(facebook.responseError, Error::DEFINED_ERROR);
    EXPECT_FALSE(facebook.isValidLogin());
    EXPECT_EQ(core::DataLoader::player().fb_id, "");
    EXPECT_TRUE(server.nicknames.empty());
}

TEST_F(LogIns, AnAppleSignInWithoutANameNamesThePlayerAndTheNextStartSignsInQuietly) {
    // The profile has an id but no name, which makes the manager draw one of the form Player_ and
    // a number.
    temp.Put("identity/profile.json", R"({"id": "apple.7"})");
    UseSettings((temp / "identity/profile.json").string());
    (void)StartRun();
    engine::Loop loop;
    loop.scenes().Register(
        "Start", [](engine::Scene& scene) { scene.CreateRoot("apple").AddComponent<core::AppleLoginManager>(); });
    ASSERT_TRUE(loop.scenes().LoadScene("Start"));
    loop.Step();
    core::AppleLoginManager& apple = *core::AppleLoginManager::instance();
    ASSERT_TRUE(apple.isPlatformAvailable);
    EXPECT_FALSE(apple.isAuthenticated) << "no id kept yet";

    int completed = 0;
    // The connection is kept in a variable for the length of the test. A count of 1 straight after
    // login() shows that the signal is raised once and within the call.
    auto counting = apple.onAuthenticationComplete.Connect([&] { ++completed; });
    apple.login();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(apple.isValid());
    std::smatch number;
    // A named copy is needed because the match results point into the text they were made from;
    // number[1] is read from it further down.
    const std::string name = core::DataLoader::player().apple_name;
    // Fatal on purpose: without a match number[1] would be empty and std::stoi would throw.
    ASSERT_TRUE(std::regex_match(name, number, std::regex("Player_([0-9]+)"))) << name;
    const int drawn = std::stoi(number[1].str());
    EXPECT_GE(drawn, core::AppleLoginManager::GENERATED_NAME_FIRST);
    EXPECT_LE(drawn, core::AppleLoginManager::GENERATED_NAME_LAST);
    EXPECT_EQ(apple.first_name, name);
    // The scene with the manager is taken down before StartRun replaces the registry and the
    // records under it.
    loop.scenes().Clear();

    // A later start finds the kept id authorised and signs in with it without asking.
    (void)StartRun();
    ASSERT_TRUE(loop.scenes().LoadScene("Start"));
    loop.Step();
    core::AppleLoginManager& again = *core::AppleLoginManager::instance();
    EXPECT_TRUE(again.isValid());
    // The profile still has no name, so the same name here means it was read back from the
    // player's record and not drawn again.
    EXPECT_EQ(again.first_name, name);
    // The recorder lives through both runs, so a single entry means that the name was sent once in
    // all, not once for each sign-in.
    EXPECT_EQ(server.nicknames, (std::vector<std::string>{name})) << "the kept name goes to the server";
    loop.scenes().Clear();
}

}  // namespace
