/*
 * Plays events on a ring of pooled sources and steps the sound queue, the music fade and the
 * output once a frame. An event becomes a clip name through the variants, then a clip, then a
 * source with its pitch and volume. The two parameters are members, so they stay set from one play
 * to the next. A single live instance is kept through Awake and OnDestroy.
 */
#include "core/sound/sound_manager.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/sound/sound_output.h"
#include "core/utils/scene_lookup.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "SoundManager";

}  // namespace

SoundManager::SoundManager(std::vector<std::shared_ptr<const engine::AudioClip>> sceneClips)
    : _output(SoundOutput::Device()), waveforms(std::move(sceneClips)), variants(rng()) {
    loop = std::make_unique<engine::AudioSource>(_output->Mixer());
    loop->SetLoop(true);
    for (auto& source : pool) source = std::make_unique<engine::AudioSource>(_output->Mixer());
}

SoundManager* SoundManager::instance() {
    if (SoundManager* live = _instance.get()) return live;
    return SceneLookup::getComponentFromRoot<SoundManager>();
}

engine::Random& SoundManager::rng() {
    static engine::Random shared;
    return shared;
}

// The newest manager wins. The handle is cleared and then set to this one, and OnDestroy clears it
// just for its own object, so a late end of the older manager leaves the new one in place.
void SoundManager::Awake() {
    if (SoundManager* older = _instance.get(); older && older != this) {
        older->node().Destroy();
        _instance.reset();
    }
    _instance = this;
    engine::SceneManager::Current().DontDestroyOnLoad(node());

    param1VolumeList = {std::string(SOUND_BAGDE_APPEAR), std::string(SOUND_STAR_LAND)};
    clips.Add(waveforms);
    loadSoundVolume();
    node().Rename(std::string(OBJECT_NAME));
}

void SoundManager::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

void SoundManager::Update(float dt) {
    StepQueue(dt);
    StepMusicFade();
    _output->Update(dt);
}

void SoundManager::play(std::string_view eventName) {
    try {
        PlayNow(eventName);
    } catch (const std::exception& failure) {
        engine::Log::Error(LOG_SOURCE, "{0}", failure.what());
    }
}

// The numbers outlast this call: a later play with a name alone uses them again.
void SoundManager::play(std::string_view eventName, float p1, float p2) {
    param1 = p1;
    param2 = p2;
    play(eventName);
}

void SoundManager::playInQueue(std::string_view eventName, float seconds, float p1, float p2) {
    queue.push_back({seconds, std::string(eventName), p1, p2});
}

void SoundManager::PlayNow(std::string_view eventName) {
    const std::string clipName = variants.ClipFor(eventName, param1, rng());
    const auto clip = clips.Find(clipName, "sound");
    if (!clip) return;
    // Taken and cleared together, so the override serves one effect. An event without a clip
    // returns earlier and leaves it for the next.
    engine::AudioSource* taken = std::exchange(_preSource, nullptr);
    if (!taken) {
        // The index starts at 31, so the first effect uses source 0. After source 31 the ring
        // returns to 0 and reuses that source, whatever it was playing.
        pool_index = (pool_index + 1) % POOL_SIZE;
        taken = pool[pool_index].get();
    }
    engine::AudioSource& source = *taken;
    source.SetClip(clip);
    source.SetPitch(1);
    source.SetVolume(1);
    // A repeat keeps the clip on its source but does not start it.
    if (IsRepeat(eventName)) return;

    float pitch = 1;
    float volume = 1;
    if (eventName == SOUND_MARIMBA_NOTE) {
        // Note 1 plays at the clip's own pitch; note 13 gives 1.05946^12, about 2, one octave
        // higher.
        pitch = std::pow(PITCH_FREQ, param1 - 1);
        volume *= param2 * master_volume;
    } else if (eventName == SOUND_UI_COIN_COUNT_UP || eventName == SOUND_UI_COUNT_UP) {
        pitch = std::pow(PITCH_FREQ, countup_pitch);
    } else if (eventName == SOUND_DIE_ROLL) {
        pitch = std::pow(PITCH_FREQ, param1);
    }
    // For these events parameter 1 is a loudness, so 0 makes them silent.
    if (param1VolumeList.contains(eventName)) volume *= param1 * master_volume;
    source.SetPitch(pitch);
    source.SetVolume(volume * fx_volume * master_volume);
    source.Play();
}

// Dropped repeats are recorded too, which extends the window: calls at 0, 30 and 60 ms play just
// the first, since the third is 30 ms after the second. Five newer calls push an entry out of the
// history.
bool SoundManager::IsRepeat(std::string_view eventName) {
    const auto now = engine::Clock::Current().Steady();
    bool repeat = false;
    for (const PlayedEvent& played : playedTime)
        repeat = repeat || (played.at && played.name == eventName && now - *played.at < REPEAT_WINDOW);
    // Shifts each entry one place towards the end, dropping the oldest. The ranges overlap, so the
    // move has to run from the back.
    std::move_backward(playedTime.begin(), playedTime.end() - 1, playedTime.end());
    playedTime.front() = {std::string(eventName), now};
    return repeat;
}

// Due sounds leave the queue before any is played, so playing cannot disturb the loop over it.
// With 0.1 s left and frames of 0.04 s, a sound plays on the third frame. Those due together play
// in the order they were queued.
void SoundManager::StepQueue(float dt) {
    std::vector<ScheduledSound> due;
    for (auto it = queue.begin(); it != queue.end();) {
        it->time -= dt;
        if (it->time > 0) {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = queue.erase(it);
    }
    for (const ScheduledSound& sound : due) play(sound.e, sound.p1, sound.p2);
}

}  // namespace core
