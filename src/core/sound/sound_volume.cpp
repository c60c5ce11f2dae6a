// The sound manager's volumes, music and vibration.

#include <algorithm>

#include "core/prefs/game_configuration.h"
#include "core/sound/sound_manager.h"
#include "core/sound/vibration.h"
#include "engine/core/log.h"

namespace core {

void SoundManager::loadSoundVolume() {
    // A setting that was never stored leaves the member at its present value.
    if (const auto vibration = GameConfiguration::ReadSettingsVibration()) _vibration = *vibration != 0;
    // A stored number above 2 is ignored like a missing one, so the cast sees only 0 to 2.
    if (const auto state = GameConfiguration::ReadSettingsSound(); state && *state <= 2)
        volume_state = static_cast<VolumeState>(*state);
    // Passing false keeps loading from writing the setting back and from resetting the master
    // volume.
    setVolumeState(volume_state, false);
}

void SoundManager::setVolumeState(VolumeState state, bool saveSettings) {
    volume_state = state;
    fx_volume = state == VolumeState::NO_SOUND ? 0 : DEFAULT_FX_VOLUME;
    // Effects sound in each state but NO_SOUND, music only in MUSIC_AND_FX, so the remaining state
    // plays effects alone.
    music_volume = state == VolumeState::MUSIC_AND_FX ? DEFAULT_MUSIC_VOLUME : 0;
    if (saveSettings) {
        // A saved change also undoes an earlier SetMasterVolume; ApplyVolumes below pushes the
        // result to the sources.
        master_volume = 1;
        GameConfiguration::SetSettingsSound(static_cast<std::uint8_t>(state));
    }
    ApplyVolumes();
}

void SoundManager::ApplyVolumes() {
    loop->SetVolume(master_volume * music_volume);
    for (auto& source : pool) source->SetVolume(master_volume * fx_volume);
}

void SoundManager::SetMasterVolume(float multiplier) {
    multiplier = std::clamp(multiplier, 0.0f, 1.0f);
    if (multiplier == master_volume) return;
    master_volume = multiplier;
    ApplyVolumes();
}

void SoundManager::setVibration(bool on) {
    GameConfiguration::SetSettingsVibration(on ? 1 : 0);
    _vibration = on;
}

void SoundManager::vibrate() {
    if (_vibration) Vibration::Vibrate(VIBRATION_MILLISECONDS);
}

void SoundManager::playLoop(std::string_view eventName) {
    auto clip = clips.Find(std::string(eventName), "loop");
    // An unknown clip leaves the current music playing.
    if (!clip) return;
    music_clip = std::move(clip);
    if (loop->isPlaying()) {
        // stopLoop clears the flag that asks for a following clip, so the flag must be set after
        // the call. StepMusicFade then starts music_clip once the old music has faded out.
        stopLoop();
        music_play_clip_after_fadeout = true;
        return;
    }
    loop->SetClip(music_clip);
    loop->SetVolume(master_volume * music_volume);
    loop->Play();
}

bool SoundManager::stopLoop() {
    if (!loop->isPlaying()) {
        music_fading_out = false;
        return false;
    }
    music_fading_out = true;
    // A fade already under way goes on from its level: at 0.5, with steps of 0.02, 25 steps
    // remain.
    if (music_fading_vol <= 0) music_fading_vol = 1;
    music_play_clip_after_fadeout = false;
    return true;
}

bool SoundManager::IsCurrentLoop(std::string_view eventName) const {
    // This is the clip set on the loop source, so during a fade it is still the outgoing one, not
    // the one waiting in music_clip.
    const auto& clip = loop->clip();
    return clip && clip->Name() == eventName;
}

void SoundManager::StepMusicFade() {
    if (!music_fading_out) return;
    music_fading_vol -= MUSIC_FADE_STEP;
    // Float steps of 0.02 leave a crumb above 0 after 50 frames; a fade is 50 frames.
    if (music_fading_vol < MUSIC_FADE_STEP / 2) music_fading_vol = 0;
    loop->SetVolume(master_volume * music_fading_vol * music_volume);
    if (music_fading_vol > 0) return;
    music_fading_out = false;
    loop->Stop();
    // After a plain stopLoop the music ends here; after playLoop the waiting clip starts at full
    // music volume, without a fade-in.
    if (!music_play_clip_after_fadeout) return;
    music_play_clip_after_fadeout = false;
    loop->SetClip(music_clip);
    loop->SetVolume(master_volume * music_volume);
    loop->Play();
}

}  // namespace core
