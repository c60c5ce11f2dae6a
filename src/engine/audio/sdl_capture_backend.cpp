/*
 * Captures microphone audio through SDL and passes it to the sink as mono floats. Open starts the
 * audio subsystem if needed, stores the sink and starts the device; from then on SDL calls
 * Captured with this object as its user data until Close.
 */
#include <SDL.h>

#include "engine/audio/capture_backend.h"

namespace engine {
namespace {

constexpr Uint16 kCaptureBlock = 1024;

class SdlCaptureBackend final : public CaptureBackend {
public:
    ~SdlCaptureBackend() override {
        // The device is closed before the subsystem goes down. The qualified name makes plain that
        // no override is dispatched to during destruction.
        SdlCaptureBackend::Close();
        if (_initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::vector<std::string> DeviceNames() override {
        std::vector<std::string> names;
        if (!Init()) return names;
        // The argument 1 asks for capture devices. SDL may return -1 when it cannot list them, and
        // the loop then does not run.
        const int count = SDL_GetNumAudioDevices(1);
        for (int i = 0; i < count; ++i)
            if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
        return names;
    }

    std::optional<int> Open(const std::string& device, int rate, CaptureSink sink, std::string& error) override {
        Close();
        if (!Init()) {
            error = SDL_GetError();
            return std::nullopt;
        }
        // Stored before the device starts, because Captured calls it without checking for an empty
        // function.
        _sink = std::move(sink);
        SDL_AudioSpec want{};
        want.freq = rate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = kCaptureBlock;
        want.callback = &SdlCaptureBackend::Captured;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to the asked rate and to mono, which folds a stereo microphone.
        _device = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
        if (_device == 0) {
            error = SDL_GetError();
            return std::nullopt;
        }
        // SDL opens devices paused, so no samples flow until this call.
        SDL_PauseAudioDevice(_device, 0);
        return have.freq;
    }

    void Close() override {
        // SDL waits for a running callback before this returns, so the sink can be cleared only
        // afterwards.
        if (_device != 0) SDL_CloseAudioDevice(_device);
        _device = 0;
        _sink = nullptr;
    }

private:
    bool Init() {
        // Success is remembered so that the single quit in the destructor balances it; a failure
        // is tried again on the next call.
        if (!_initialised) _initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        return _initialised;
    }

    static void Captured(void* userdata, Uint8* stream, int bytes) {
        auto* self = static_cast<SdlCaptureBackend*>(userdata);
        const auto* samples = reinterpret_cast<const float*>(stream);
        self->_sink(std::span(samples, static_cast<size_t>(bytes) / sizeof(float)));
    }

    bool _initialised = false;
    SDL_AudioDeviceID _device = 0;
    CaptureSink _sink;
};

}  // namespace

std::unique_ptr<CaptureBackend> MakeSdlCaptureBackend() { return std::make_unique<SdlCaptureBackend>(); }

}  // namespace engine
