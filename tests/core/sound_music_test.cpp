/*
 * These tests follow the one music source of the SoundManager through starting, fading, muting and
 * scene changes. A track change first fades the old track over fifty frames and only then swaps
 * the clip, so the tests step the loop and look at the source on both sides of that moment. The
 * last test checks which manager stays alive when scenes are loaded.
 */
#include <gtest/gtest.h>

#include "core/prefs/preference_keys.h"
#include "core/prefs/stored_preferences.h"
#include "sound_test_support.h"

namespace {

using core::SoundManager;
using State = SoundManager::VolumeState;

class Music : public SoundTest {
protected:
    // Two tracks to change between, and one effect clip.
    SoundManager& Menu() { return Manager({"menu_day", "menu_night", "die_land"}); }
};

TEST_F(Music, ANewTrackStartsAtOnceWhenSilentAndAfterAFiftyFrameFadeOtherwise) {
    SoundManager& sound = Menu();
    sound.playLoop(SoundManager::SOUND_MUSIC_KAVREX_MENU_DAY);
    EXPECT_TRUE(sound.IsCurrentLoop("menu_day"));
    EXPECT_TRUE(sound.musicSource().isPlaying());
    EXPECT_FLOAT_EQ(sound.musicSource().volume(), SoundManager::DEFAULT_MUSIC_VOLUME);

    sound.playLoop(SoundManager::SOUND_MUSIC_KAVREX_MENU_NIGHT);
    // Halfway through the fade, 25 of 50 frames, the old track is still on the source at half
    // volume.
    Frames(25);
    EXPECT_TRUE(sound.IsCurrentLoop("menu_day"));
    EXPECT_NEAR(sound.musicSource().volume(), SoundManager::DEFAULT_MUSIC_VOLUME / 2, 1e-4);
    // Frame 49 is the last one with the old track; the single frame after it makes the swap, and
    // the new track starts at full volume without fading in.
    Frames(24);
    EXPECT_TRUE(sound.IsCurrentLoop("menu_day"));
    Frames(1);
    EXPECT_TRUE(sound.IsCurrentLoop("menu_night"));
    EXPECT_TRUE(sound.musicSource().isPlaying());
    EXPECT_FLOAT_EQ(sound.musicSource().volume(), SoundManager::DEFAULT_MUSIC_VOLUME);
}

TEST_F(Music, StopLoopFadesOutWithNothingAfter) {
    SoundManager& sound = Menu();
    // The result tells whether there was music to stop: false before any track and again once the
    // fade is over.
    EXPECT_FALSE(sound.stopLoop());
    sound.playLoop("menu_day");
    EXPECT_TRUE(sound.stopLoop());
    Frames(50);
    EXPECT_FALSE(sound.musicSource().isPlaying());
    EXPECT_FALSE(sound.musicFadingOut());
    EXPECT_FALSE(sound.stopLoop());

    // The next track after a finished fade starts at once, at full volume.
    sound.playLoop("menu_night");
    EXPECT_TRUE(sound.musicSource().isPlaying());
    EXPECT_FLOAT_EQ(sound.musicSource().volume(), SoundManager::DEFAULT_MUSIC_VOLUME);
}

TEST_F(Music, AnUnknownLoopChangesNothing) {
    SoundManager& sound = Menu();
    sound.playLoop("menu_day");
    LogRecorder log;
    sound.playLoop("music_kavrex_space");
    // The running track is neither replaced nor faded, so the name must be looked up before a fade
    // begins.
    EXPECT_TRUE(sound.IsCurrentLoop("menu_day"));
    EXPECT_FALSE(sound.musicFadingOut());
    EXPECT_FALSE(sound.IsCurrentLoop("music_kavrex_space"));
    EXPECT_EQ(log.lines, std::vector<std::string>{"Unable to play loop music_kavrex_space"});
}

TEST_F(Music, EffectsOnlyKeepsTheMusicRunningSilently) {
    SoundManager& sound = Menu();
    sound.playLoop("menu_day");
    // The music is muted by volume and not stopped, so it can come back without starting over. The
    // true stores the choice, here as 1.
    sound.setVolumeState(State::ONLY_FX, true);
    EXPECT_TRUE(sound.musicSource().isPlaying());
    EXPECT_EQ(sound.musicSource().volume(), 0.0f);
    EXPECT_FLOAT_EQ(sound.poolSource(0).volume(), SoundManager::DEFAULT_FX_VOLUME);
    EXPECT_EQ(core::StoredPreferences::GetInt(core::PreferenceKeys::SETTINGS_SOUND, -1), 1);

    // With false the change applies to the sources but is not stored, which is why the preference
    // still reads 1 below.
    sound.setVolumeState(State::MUSIC_AND_FX, false);
    EXPECT_FLOAT_EQ(sound.musicSource().volume(), SoundManager::DEFAULT_MUSIC_VOLUME);
    EXPECT_EQ(core::StoredPreferences::GetInt(core::PreferenceKeys::SETTINGS_SOUND, -1), 1);
}

TEST_F(Music, TheMasterVolumeScalesEverySourceAndASavedStateResetsIt) {
    SoundManager& sound = Menu();
    sound.playLoop("menu_day");
    sound.SetMasterVolume(0.1f);
    EXPECT_FLOAT_EQ(sound.musicSource().volume(), 0.1f * SoundManager::DEFAULT_MUSIC_VOLUME);
    EXPECT_FLOAT_EQ(sound.poolSource(31).volume(), 0.1f * SoundManager::DEFAULT_FX_VOLUME);
    // Values above 1 are cut to 1.
    sound.SetMasterVolume(3);
    EXPECT_EQ(sound.masterVolume(), 1.0f);

    // Lowered again because the line above left it at 1, where a reset could not be seen.
    sound.SetMasterVolume(0.1f);
    sound.setVolumeState(State::MUSIC_AND_FX, true);
    EXPECT_EQ(sound.masterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sound.musicSource().volume(), SoundManager::DEFAULT_MUSIC_VOLUME);
}

TEST_F(Music, TheManagerOutlivesSceneLoadsAndANewerCopyReplacesIt) {
    SoundManager& first = Manager({"menu_day"}, "Loading");
    EXPECT_EQ(first.node().name(), SoundManager::OBJECT_NAME);
    // The manager has moved from the "Loading" scene to the kept scene, which loading another
    // scene does not empty.
    EXPECT_EQ(&first.node().scene(), &loop->scenes().KeptScene());
    first.playLoop("menu_day");

    // This scene has no manager of its own, so the first one must carry on with its music.
    loop->scenes().Register("GamePlay", [](engine::Scene& scene) { scene.CreateRoot("board"); });
    loop->scenes().LoadScene("GamePlay");
    EXPECT_EQ(SoundManager::instance(), &first);
    EXPECT_TRUE(first.musicSource().isPlaying());

    SoundManager& second = Manager({"menu_night"}, "MainMenu");
    EXPECT_NE(&second, &first);
    // The newer manager takes over at once, while the older one still exists until the frame ends.
    EXPECT_EQ(SoundManager::instance(), &second);
    // After this frame `first` refers to a removed component and must not be used, so the
    // comparison with it comes earlier.
    Frames(1);  // the older copy goes at the end of the frame
    EXPECT_EQ(loop->scenes().KeptScene().RootCount(), 1u);
    EXPECT_EQ(SoundManager::instance(), &second);
}

}  // namespace
