#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kLogSource = "Audio";

void SdlMix(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    const int frames = bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels);
    mixer->Mix(reinterpret_cast<float*>(stream), frames);  // SDL hands out suitably aligned buffers
}

}  // namespace

AudioDevice::AudioDevice(const AudioDeviceOptions& options) {
    const int wanted = std::clamp(options.sampleRate, 8000, 192000);
    if (options.output) OpenOutput(wanted, options);
    if (_deviceId == 0) _mixer = std::make_unique<AudioMixer>(wanted, false);
}

// The callback needs the mixer and the mixer needs the rate: open for the wanted rate and, when the device
// grants another, close and reopen at exactly that rate. Only the rate may differ; SDL converts anything else,
// so the mixer always sees float stereo.
void AudioDevice::OpenOutput(int rate, const AudioDeviceOptions& options) {
    // A chosen driver applies to this opening only; the hint is put back so later openings choose afresh.
    std::optional<std::string> oldDriver;
    if (const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER)) oldDriver = hint;
    if (!options.driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, options.driver.c_str());
    const int initialised = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!options.driver.empty()) {
        if (oldDriver)
            SDL_SetHint(SDL_HINT_AUDIODRIVER, oldDriver->c_str());
        else
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (initialised != 0) {
        Log::Warning(kLogSource, "No audio output ({0}); the game plays silently", SDL_GetError());
        return;
    }
    _sdlAudioInitialised = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto mixer = std::make_unique<AudioMixer>(rate, true);
        SDL_AudioSpec want{};
        want.freq = rate;
        want.format = AUDIO_F32SYS;
        want.channels = AudioMixer::kChannels;
        want.samples = static_cast<Uint16>(std::clamp(options.bufferFrames, 64, 8192));
        want.callback = SdlMix;
        want.userdata = mixer.get();
        SDL_AudioSpec have{};
        const int changes = attempt == 0 ? SDL_AUDIO_ALLOW_FREQUENCY_CHANGE : 0;
        const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, changes);
        if (id == 0) break;
        if (have.freq == rate) {  // opened paused: the callback starts only now
            _deviceId = id;
            _mixer = std::move(mixer);
            Log::Info(kLogSource, "Audio output at {0} Hz through {1}", rate, SDL_GetCurrentAudioDriver());
            SDL_PauseAudioDevice(id, 0);
            return;
        }
        SDL_CloseAudioDevice(id);
        rate = have.freq;
    }
    Log::Warning(kLogSource, "No audio output ({0}); the game plays silently", SDL_GetError());
}

AudioDevice::~AudioDevice() {
    if (_deviceId != 0) SDL_CloseAudioDevice(_deviceId);  // waits for the audio thread to leave the mixer
    if (_sdlAudioInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Update(double seconds) {
    if (!HasOutput() && seconds > 0) {
        _owedFrames += seconds * SampleRate();
        const auto frames = static_cast<int>(std::floor(_owedFrames));
        _owedFrames -= frames;
        for (int done = 0; done < frames;) {
            const int n = std::min(frames - done, AudioMixer::kBlockFrames);
            _discard.resize(static_cast<size_t>(n) * AudioMixer::kChannels);
            MixNow(_discard.data(), n);
            done += n;
        }
    }
    _mixer->CollectRetired();
    for (const std::string& error : _mixer->Streamer().TakeErrors()) Log::Error(kLogSource, "{0}", error);
}

std::vector<float> AudioDevice::MixForTest(int frames) {
    if (HasOutput()) return {};  // the audio thread mixes; a second mixer on this thread would race it
    std::vector<float> out(static_cast<size_t>(std::max(frames, 0)) * AudioMixer::kChannels);
    for (int done = 0; done < frames;) {
        const int n = std::min(frames - done, AudioMixer::kBlockFrames);
        MixNow(out.data() + static_cast<ptrdiff_t>(done) * AudioMixer::kChannels, n);
        done += n;
    }
    _mixer->CollectRetired();
    return out;
}

// Without a loader thread the streams are topped up before each block; a block is far shorter than a ring.
void AudioDevice::MixNow(float* out, int frames) {
    _mixer->Streamer().FillAll();
    _mixer->Mix(out, frames);
}

}  // namespace engine
