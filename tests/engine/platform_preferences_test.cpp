/*
 * Checks a store of typed values under string keys. Setters change memory and mark the store
 * dirty, Save writes the file and clears the mark, and a new object on the same path reads the
 * values back.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "platform_temp_folder.h"

TEST(Preferences, EveryValueComesBackAfterARestart) {
    TempFolder temp;
    {
        engine::Preferences preferences(temp / "preferences.conf");
        preferences.SetInt("buyin_multiplier", -25);
        preferences.SetFloat("volume", 0.1f);
        // Holds a real line break and also a backslash followed by "n"; escaping must keep the two
        // apart, or one would come back as the other.
        preferences.SetString("Nickname", "two\nlines\r\\n and = sign");
        preferences.SetString("odd=key\n", "v");
        ASSERT_TRUE(preferences.Save());
    }
    engine::Preferences reread(temp / "preferences.conf");
    EXPECT_EQ(reread.GetInt("buyin_multiplier"), -25);
    EXPECT_EQ(reread.GetFloat("volume"), 0.1f);
    EXPECT_EQ(reread.GetString("Nickname"), "two\nlines\r\\n and = sign");
    EXPECT_EQ(reread.GetString("odd=key\n"), "v");
    // One entry a line, whatever the values held.
    const std::string file = temp.Get("preferences.conf");
    // Four entries give four line ends. A raw line break left in the nickname or in the odd key
    // would raise the count and split an entry.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4);
}

TEST(Preferences, AbsentOrMistypedKeysGiveTheFallback) {
    TempFolder temp;
    engine::Preferences preferences(temp / "preferences.conf");
    preferences.SetString("countryCode", "DE");
    EXPECT_FALSE(preferences.HasKey("buyins"));
    EXPECT_EQ(preferences.GetString("buyins", "1|4"), "1|4");
    EXPECT_EQ(preferences.GetInt("Buildings_scroll_index", -1), -1);
    // "DE" is no integer, so the fallback 7 comes back, and the failed read leaves the key in
    // place.
    EXPECT_EQ(preferences.GetInt("countryCode", 7), 7);
    EXPECT_TRUE(preferences.HasKey("countryCode"));
}

TEST(Preferences, ChangesReachTheFileOnlyOnSaveAndTheFileIsTheOwnersOnly) {
    TempFolder temp;
    engine::Preferences preferences(temp / "preferences.conf");
    preferences.SetInt("settingsSound", 1);
    EXPECT_TRUE(preferences.Dirty());
    EXPECT_FALSE(std::filesystem::exists(temp / "preferences.conf"));

    ASSERT_TRUE(preferences.Save());
    EXPECT_FALSE(preferences.Dirty());
    struct stat info {};
    ASSERT_EQ(::stat((temp / "preferences.conf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // The setter has to compare with the stored value before it marks the store dirty.
    preferences.SetInt("settingsSound", 1);
    EXPECT_FALSE(preferences.Dirty()) << "setting the same value changes nothing";
}
