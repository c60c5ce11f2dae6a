#pragma once
// All the game's sound goes through this one scene component, which lives across scene loads. Callers play an
// event by name, optionally with one or two numbers; grouped events play one of their variants. Effects take
// the next of 32 sources in turn, a repeat of an event within 0.05 s is dropped, and a few events set their
// own pitch or volume. One looping source plays the music and fades it out between tracks. The manager also
// owns the volume setting, a master volume (lowered while the microphone records), the vibration switch and
// a queue of sounds scheduled a few seconds ahead. Main thread only.

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/sound/sound_clips.h"
#include "core/sound/sound_events.h"
#include "core/sound/sound_variants.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/handle.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace core {

class SoundManager : public engine::Component, public SoundEvents {
public:
    enum class VolumeState : int { NO_SOUND = 0, ONLY_FX = 1, MUSIC_AND_FX = 2 };

    static constexpr float DEFAULT_FX_VOLUME = 0.75f;
    static constexpr float DEFAULT_MUSIC_VOLUME = 0.2f;
    // One semitone: every step of a pitch parameter multiplies the pitch by it.
    static constexpr float PITCH_FREQ = 1.05946f;
    static constexpr std::size_t POOL_SIZE = 32;
    static constexpr std::size_t PLAYED_HISTORY = 5;
    static constexpr std::chrono::milliseconds REPEAT_WINDOW{50};
    // The music volume falls by this much a frame while fading out: 50 frames from full.
    static constexpr float MUSIC_FADE_STEP = 0.02f;
    static constexpr int VIBRATION_MILLISECONDS = 50;
    static constexpr std::string_view OBJECT_NAME = "--AUDIO-MANAGER--";

    // `sceneClips`: the scene's own clips (the `waveforms`), named by event or variant; the rest are found among
    // the resources (see SoundClips).
    explicit SoundManager(std::vector<std::shared_ptr<const engine::AudioClip>> sceneClips = {});

    // The live instance; before one has woken, the first SoundManager on the roots of the active scene.
    [[nodiscard]] static SoundManager* instance();
    // The shared generator of the variant choices (tests seed it).
    [[nodiscard]] static engine::Random& rng();

    // Plays an event with the current parameters. Never throws: a failure is logged as an error.
    void play(std::string_view eventName);
    // Parameter 1 = p, parameter 2 = 0.
    template <typename P>
    requires std::is_arithmetic_v<P>
    void play(std::string_view eventName, P p) { play(eventName, static_cast<float>(p), 0.0f); }
    void play(std::string_view eventName, float p1, float p2);
    // Plays the event after `seconds` of frame time with these parameters (0: on the next frame).
    void playInQueue(std::string_view eventName, float seconds, float p1 = 0, float p2 = 0);

    // Switches the music to the clip of that name: at once when silent, after the playing track's fade
    // otherwise.
    void playLoop(std::string_view eventName);
    // Fades the music out with no track after it; false when no music was playing.
    bool stopLoop();
    // The music source holds the clip of that name.
    [[nodiscard]] bool IsCurrentLoop(std::string_view eventName) const;

    // The volumes of a state; with `saveSettings` the master volume goes back to 1 and the state is stored.
    void setVolumeState(VolumeState state, bool saveSettings);
    [[nodiscard]] VolumeState getVolumeState() const { return volume_state; }
    // Stores the switch in the preferences and applies it.
    void setVibration(bool on);
    [[nodiscard]] bool getVibration() const { return _vibration; }
    // Clamped to 0..1; scales the music and every effect source.
    void SetMasterVolume(float multiplier);
    [[nodiscard]] float masterVolume() const { return master_volume; }
    // 50 ms on the vibrator when vibration is on.
    void vibrate();
    // The next effect plays on `source` instead of the pool, once. The caller keeps the source alive until
    // then.
    void setPreSource(engine::AudioSource* source) { _preSource = source; }

    // Raised by the animated counter while it counts: the pitch step of its count-up sounds.
    float countup_pitch = 0;

    // What is playing, for tools and tests.
    [[nodiscard]] const engine::AudioSource& musicSource() const { return *loop; }
    [[nodiscard]] const engine::AudioSource& poolSource(std::size_t index) const { return *pool.at(index); }
    // The pool source the last effect went to.
    [[nodiscard]] std::size_t poolIndex() const { return pool_index; }
    [[nodiscard]] float fxVolume() const { return fx_volume; }
    [[nodiscard]] float musicVolume() const { return music_volume; }
    [[nodiscard]] bool musicFadingOut() const { return music_fading_out; }
    [[nodiscard]] std::size_t queuedSounds() const { return queue.size(); }

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    struct ScheduledSound {
        float time;  // seconds left
        std::string e;
        float p1, p2;
    };
    struct PlayedEvent {
        std::string name;
        std::optional<engine::Clock::SteadyTime> at;
    };

    void PlayNow(std::string_view eventName);
    // Records the event as played now; true when it was already played within the repeat window.
    bool IsRepeat(std::string_view eventName);
    void loadSoundVolume();
    void ApplyVolumes();
    void StepQueue(float dt);
    void StepMusicFade();

    // Declared first, so that the sources are gone before the device they play on.
    std::shared_ptr<engine::AudioDevice> _output;
    std::unique_ptr<engine::AudioSource> loop;
    std::array<std::unique_ptr<engine::AudioSource>, POOL_SIZE> pool;
    std::size_t pool_index = POOL_SIZE - 1;
    engine::AudioSource* _preSource = nullptr;

    std::vector<std::shared_ptr<const engine::AudioClip>> waveforms;
    SoundClips clips;
    SoundVariants variants;
    std::set<std::string, std::less<>> param1VolumeList;

    VolumeState volume_state = VolumeState::MUSIC_AND_FX;
    bool _vibration = true;
    float master_volume = 1;
    float fx_volume = DEFAULT_FX_VOLUME;
    float music_volume = DEFAULT_MUSIC_VOLUME;

    bool music_fading_out = false;
    float music_fading_vol = 1;
    bool music_play_clip_after_fadeout = false;
    std::shared_ptr<const engine::AudioClip> music_clip;

    float param1 = 0;
    float param2 = 0;
    std::vector<ScheduledSound> queue;
    std::array<PlayedEvent, PLAYED_HISTORY> playedTime;  // newest first

    static inline engine::Handle<SoundManager> _instance;
};

}  // namespace core
