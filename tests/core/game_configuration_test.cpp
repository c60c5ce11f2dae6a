/*
 * Checks what the preferences give on an empty store, after a write and after a restart on the
 * same folder, and how recorded steps are packed into text. Restart separates what is stored from
 * what the run has cached, which matters for the buy-ins: a new list is saved at once but used
 * only by the next run.
 */
#include <gtest/gtest.h>

#include "core/prefs/game_configuration.h"
#include "core/prefs/preference_keys.h"
#include "core/prefs/user.h"
#include "core_test_support.h"

using core::GameConfiguration;

class StoredPreferences : public CoreTest {
protected:
    // A new run on the same data folder: the store is read again and the run's caches are empty.
    void Restart() {
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(temp / "share"));
        GameConfiguration::ResetForNewRun();
    }
};

TEST_F(StoredPreferences, TheDefaultBuyinsAndTheirIndexes) {
    // The list is not sorted: 18 stands after 400, so its index is 7, its position and not its
    // rank. A buy-in outside the list gives -1.
    EXPECT_EQ(GameConfiguration::ReadTableBuyins(), (std::vector<int>{1, 4, 10, 20, 40, 100, 400, 18, 4000}));
    EXPECT_EQ(GameConfiguration::GetTableIndexFromBuyin(18), 7);
    EXPECT_EQ(GameConfiguration::GetTableIndexFromBuyin(5), -1);
    EXPECT_EQ(GameConfiguration::ReadBuyinMultiplier(), 25);
}

TEST_F(StoredPreferences, AStoredBuyinListTakesEffectAtTheNextRun) {
    // Reading before the write makes the run hold its list already, so the new one has to wait for
    // Restart.
    const auto& first = GameConfiguration::ReadTableBuyins();
    const int next[] = {2, 5, 50, 500, 5000, 9};
    GameConfiguration::SetTableBuyins(next);
    EXPECT_EQ(GameConfiguration::ReadTableBuyins(), first);

    Restart();
    EXPECT_EQ(GameConfiguration::ReadTableBuyins(), (std::vector<int>{2, 5, 50, 500, 5000, 9}));
}

TEST_F(StoredPreferences, PiecesThatAreNotWholeNumbersAreDropped) {
    // Dropped are a letter, an empty piece and 99999999999, which is too large for an int; the
    // rest keep their order.
    core::AppStorage::Prefs().SetString(core::PreferenceKeys::BUYINS, "1|x||7|99999999999|3");
    EXPECT_EQ(GameConfiguration::ReadTableBuyins(), (std::vector<int>{1, 7, 3}));
}

TEST_F(StoredPreferences, SoundAndVibrationAreBytes) {
    EXPECT_EQ(GameConfiguration::ReadSettingsSound(), 2);
    EXPECT_EQ(GameConfiguration::ReadSettingsVibration(), 1);
    GameConfiguration::SetSettingsSound(0);
    Restart();
    EXPECT_EQ(GameConfiguration::ReadSettingsSound(), 0);

    // Written straight to the store, since 256 is one more than a byte holds. It reads as no value
    // and does not wrap to 0.
    core::AppStorage::Prefs().SetInt(core::PreferenceKeys::SETTINGS_VIBRATION, 256);
    EXPECT_EQ(GameConfiguration::ReadSettingsVibration(), std::nullopt);
}

TEST_F(StoredPreferences, TheNicknameAndCountryAreCopiedForTheRun) {
    EXPECT_EQ(core::User::ReadPlayerNickname(), "YOU!");
    // The two-byte letter and the line feed must both survive the store's file.
    core::User::SetPlayerNickname("Zoë\nthe second");
    core::User::SaveCountryCode("PT");
    Restart();
    EXPECT_EQ(core::User::ReadPlayerNickname(), "Zoë\nthe second");
    EXPECT_EQ(core::User::Data::Nickname, "Zoë\nthe second");
    EXPECT_EQ(core::User::ReadCountryCode(), "PT");
    EXPECT_EQ(core::User::Data::CountryCode, "PT");
}

TEST_F(StoredPreferences, AGuestNameTakesEightLowerCaseCharacters) {
    EXPECT_EQ(GameConfiguration::GenerateUserName("ABCDEF0123456"), "GUEST_abcdef01");
    // A shorter id is used whole, without padding.
    EXPECT_EQ(GameConfiguration::GenerateUserName("Ab"), "GUEST_ab");
}

TEST(RecordedSteps, EachStepIsTheCannonThenForceAndRotationXyzwLittleEndianInBase64) {
    // The steps are static and outlive a test, so they are cleared before and after.
    core::User::resetLevelSteps();
    core::User::addStep(2, 1.5f, glm::quat(1, 0, 0, 0));  // glm takes w first
    core::User::addStep(7, 0, glm::quat(1.0f, 0.25f, 0.5f, 0.75f));
    // A step is one byte for the cannon and four for each of five floats, 21 in all, which Base64
    // turns into 28 characters without padding. A comma joins the steps, and w comes last in each.
    EXPECT_EQ(core::User::GetStepsPayload(), "AgAAwD8AAAAAAAAAAAAAAAAAAIA/,BwAAAAAAAIA+AAAAPwAAQD8AAIA/");

    core::User::resetLevelSteps();
    EXPECT_EQ(core::User::GetStepsPayload(), "");
}
