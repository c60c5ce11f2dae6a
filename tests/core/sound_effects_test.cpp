/*
 * These tests play sound effects through the SoundManager and check which clip lands on which
 * pooled source, with what pitch and volume, and whether it really starts. The fixture supplies a
 * device without output, a clock that the test moves with Later, and a fixed random seed. Because
 * a repeated event is refused for a short time, tests that need an event to start again must move
 * the clock first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "../engine/audio_test_support.h"
#include "core/prefs/preference_keys.h"
#include "core/prefs/stored_preferences.h"
#include "core/sound/vibration.h"
#include "sound_test_support.h"

namespace {

using namespace std::chrono_literals;
using core::SoundManager;

class Effects : public SoundTest {};

TEST_F(Effects, AnEventPlaysItsClipOnTheNextSourceOfThePool) {
    SoundManager& sound = Manager({"die_land"});
    const std::size_t before = sound.poolIndex();
    sound.play(SoundManager::SOUND_DIE_LAND);
    // The index wraps at the pool size, so after the last source the first one is used again.
    EXPECT_EQ(sound.poolIndex(), (before + 1) % SoundManager::POOL_SIZE);
    EXPECT_EQ(LastClip(sound), "die_land");
    EXPECT_TRUE(LastSource(sound).isPlaying());
    EXPECT_FLOAT_EQ(LastSource(sound).volume(), SoundManager::DEFAULT_FX_VOLUME);
    // Looks at the mixed samples too, since a source may claim to play while nothing is heard. The
    // tone is steady at 0.5, and 480 frames at 48000 per second are its first 10 ms.
    EXPECT_GT(engine::testing::Peak(device->MixForTest(480)), 0.3f);
}

TEST_F(Effects, StoredSettingsOffMakeItSilentAndStill) {
    // Both settings are stored before Manager() creates the component, so that it starts out with
    // them.
    core::StoredPreferences::SetInt(core::PreferenceKeys::SETTINGS_SOUND, 0);
    core::StoredPreferences::SetInt(core::PreferenceKeys::SETTINGS_VIBRATION, 0);
    // Stands in for the phone's vibration and keeps the length of each request.
    struct Recorder : core::Vibrator {
        void Vibrate(int milliseconds) override { calls.push_back(milliseconds); }
        std::vector<int> calls;
    };
    auto vibrator = std::make_shared<Recorder>();
    core::Vibration::SetVibrator(vibrator);

    SoundManager& sound = Manager({"die_land"});
    EXPECT_EQ(sound.getVolumeState(), SoundManager::VolumeState::NO_SOUND);
    sound.play(SoundManager::SOUND_DIE_LAND);
    EXPECT_EQ(engine::testing::Peak(device->MixForTest(480)), 0.0f);
    sound.vibrate();
    EXPECT_TRUE(vibrator->calls.empty());

    sound.setVibration(true);
    sound.vibrate();
    EXPECT_EQ(vibrator->calls, std::vector<int>{50});
    // The default of -1 can be neither on nor off, so reading 1 proves that setVibration stored
    // the value.
    EXPECT_EQ(core::StoredPreferences::GetInt(core::PreferenceKeys::SETTINGS_VIBRATION, -1), 1);
    // The vibrator is shared by all tests, so the recorder is taken out again.
    core::Vibration::SetVibrator(nullptr);
}

TEST_F(Effects, ARepeatWithinFiftyMillisecondsIsNotStarted) {
    SoundManager& sound = Manager({"won", "die_land", "die_six", "coin_land", "chat_key", "chat_send"});
    sound.play("won");
    EXPECT_TRUE(LastSource(sound).isPlaying());
    // 40 ms after the first play the repeat is still too early.
    Later(40ms);
    sound.play("won");
    EXPECT_EQ(LastClip(sound), "won");  // put on its source all the same
    EXPECT_FALSE(LastSource(sound).isPlaying());
    // Now 60 ms have passed since the refused play and 100 ms since the one that started.
    Later(60ms);
    sound.play("won");
    EXPECT_TRUE(LastSource(sound).isPlaying());

    // Only the last five events are remembered.
    const std::vector<std::string> others = {"die_land", "die_six", "coin_land", "chat_key", "chat_send"};
    // The clock stands still within a pass, so only the memory of five decides. With 4 events in
    // between, "won" is still the oldest of the five and is refused; with 5 it has been pushed out
    // and starts again.
    for (std::size_t between : {4u, 5u}) {
        // Moves past the time limit so that the first "won" of each pass starts normally.
        Later(100ms);
        sound.play("won");
        for (std::size_t i = 0; i < between; ++i) sound.play(others[i]);
        sound.play("won");
        EXPECT_EQ(LastSource(sound).isPlaying(), between == 5) << between << " events in between";
    }
}

TEST_F(Effects, AGroupedEventNeverPlaysTheSameVariantTwiceInARow) {
    SoundManager& sound = Manager({"button_down1", "button_down2", "button_down3"});
    std::set<std::string> heard;
    std::string previous;
    // The time never moves here, so the test judges the clip that was chosen and not whether it is
    // playing. Thirty rounds are enough for all three variants to turn up with the fixed seed.
    for (int i = 0; i < 30; ++i) {
        sound.play(SoundManager::SOUND_BUTTON_DOWN);
        const std::string clip = LastClip(sound);
        EXPECT_NE(clip, previous);
        heard.insert(clip);
        previous = clip;
    }
    EXPECT_EQ(heard, (std::set<std::string>{"button_down1", "button_down2", "button_down3"}));
}

TEST_F(Effects, SomeEventsChooseTheirVariantByTheFirstParameter) {
    std::vector<std::string> clips = {"ui-emoteAppears"};
    // Gives the names kavrex_jump0a to kavrex_jump5a; the parameter picks the digit.
    for (int i = 0; i <= 5; ++i) clips.push_back("kavrex_jump" + std::to_string(i) + "a");
    for (int i = 1; i <= 3; ++i) clips.push_back("ui-emotes-04_lol-00" + std::to_string(i));
    SoundManager& sound = Manager(clips);
    // For kavrex_jump the parameter is rounded and kept within 0 to 5: 9 gives 5, -1 gives 0, and
    // the halves go to the even side, 2.5 to 2 and 3.5 to 4. For ui-emoteAppears, 4 picks one of
    // the three lol clips at random, while 0 and 13 fall back to the plain clip.
    struct {
        std::string_view event;
        float p1;
        std::set<std::string> expected;
    } cases[] = {
        {"kavrex_jump", 9, {"kavrex_jump5a"}},
        {"kavrex_jump", -1, {"kavrex_jump0a"}},
        {"kavrex_jump", 2.5f, {"kavrex_jump2a"}},
        {"kavrex_jump", 3.5f, {"kavrex_jump4a"}},
        {"ui-emoteAppears", 4, {"ui-emotes-04_lol-001", "ui-emotes-04_lol-002", "ui-emotes-04_lol-003"}},
        {"ui-emoteAppears", 13, {"ui-emoteAppears"}},
        {"ui-emoteAppears", 0, {"ui-emoteAppears"}},
    };
    for (const auto& [event, p1, expected] : cases) {
        sound.play(event, p1);
        EXPECT_TRUE(expected.contains(LastClip(sound))) << event << " " << p1 << " played " << LastClip(sound);
    }
}

TEST_F(Effects, PitchAndVolumeFollowTheEventsParameters) {
    SoundManager& sound =
        Manager({"die_roll", "marimba_note", "badge_1", "badge_2", "badge_3", "countup_1", "countup_2", "countup_3"});
    const float fx = SoundManager::DEFAULT_FX_VOLUME;
    // countup takes its pitch from this field and not from a parameter: two semitones give 1.05946
    // squared.
    sound.countup_pitch = 2;
    // Each semitone multiplies the pitch by about 1.05946. die_roll counts semitones from 0, so 12
    // doubles the pitch, but marimba_note counts from 1, so 3 means two steps and 1 means none.
    // The volume factor is the second parameter for marimba_note and the first for badge.
    struct {
        std::string_view event;
        float p1, p2, master;
        float pitch, volume;
    } cases[] = {
        {"die_roll", 12, 0, 1, 2.0f, fx},  // one octave up
        {"die_roll", -1, 0, 1, 1 / 1.05946f, fx},
        {"marimba_note", 3, 0.5f, 1, 1.05946f * 1.05946f, 0.5f * fx},
        {"marimba_note", 1, 1, 0.5f, 1, 0.5f * fx * 0.5f},  // the master counts twice
        {"badge", 0.5f, 0, 1, 1, 0.5f * fx},
        {"countup", 0, 0, 1, 1.05946f * 1.05946f, fx},
    };
    for (const auto& [event, p1, p2, master, pitch, volume] : cases) {
        // Keeps the second die_roll and the second marimba_note from being treated as early
        // repeats.
        Later(100ms);
        // Set for every case, because the half volume of one case would otherwise carry over to
        // the next.
        sound.SetMasterVolume(master);
        sound.play(event, p1, p2);
        EXPECT_NEAR(LastSource(sound).pitch(), pitch, 1e-3) << event;
        EXPECT_NEAR(LastSource(sound).volume(), volume, 1e-4) << event;
    }
}

TEST_F(Effects, AScheduledSoundPlaysWhenItsTimeRunsOut) {
    SoundManager& sound = Manager({"die_land", "won"});
    // Even a delay of 0 waits for the next frame, so no clip is on a source right after these
    // calls.
    sound.playInQueue("die_land", 0);
    sound.playInQueue("won", 0.5f);
    EXPECT_EQ(LastClip(sound), "");
    Frames(1);
    EXPECT_EQ(LastClip(sound), "die_land");
    EXPECT_EQ(sound.queuedSounds(), 1u);
    // After 21 frames in all, the half second is not over yet; 20 more are enough. The frames
    // alone run the delay down, as the test never moves the clock.
    Frames(20);
    EXPECT_EQ(LastClip(sound), "die_land");
    Frames(20);
    EXPECT_EQ(LastClip(sound), "won");
    EXPECT_EQ(sound.queuedSounds(), 0u);
}

TEST_F(Effects, BakedClipsAreFoundAmongTheResourcesAndAMissingOneIsReportedOnce) {
    const auto samples = engine::testing::SineSamples(8000, 440, 0.2);
    const auto wav = engine::testing::WavBytes({.data = engine::testing::Pcm16(samples)});
    std::filesystem::create_directories(temp / "share/audio/sfx");
    std::filesystem::create_directories(temp / "share/audio/music");
    engine::testing::WriteFile(temp / "share/audio/sfx/coin_land.wav", wav);
    engine::testing::WriteFile(temp / "share/audio/music/menu_day.wav", wav);

    // No clips are handed over, so each name has to be found among the files written above.
    SoundManager& sound = Manager({});
    sound.play(SoundManager::SOUND_COIN_LAND);
    EXPECT_EQ(LastClip(sound), "coin_land");
    // The effect is loaded whole while the music below is streamed, though both files hold the
    // same bytes.
    EXPECT_FALSE(LastSource(sound).clip()->IsStreaming());
    EXPECT_GT(engine::testing::Peak(device->MixForTest(480)), 0.3f);

    sound.playLoop(SoundManager::SOUND_MUSIC_KAVREX_MENU_DAY);
    EXPECT_TRUE(sound.IsCurrentLoop("menu_day"));
    EXPECT_TRUE(sound.musicSource().clip()->IsStreaming());

    LogRecorder log;
    const std::size_t before = sound.poolIndex();
    sound.play(SoundManager::SOUND_WON);
    // Without this pause the second play could be skipped as a repeat, and the single log line
    // would prove nothing about reporting once.
    Later(100ms);
    sound.play(SoundManager::SOUND_WON);
    // A missing clip uses up no source of the pool.
    EXPECT_EQ(sound.poolIndex(), before);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Unable to play sound won"), 1);
}

}  // namespace
