#pragma once
// Voice chat without hardware or server: a fake microphone that hands samples over when the test says so, real
// Opus packets of a steady tone, the frame reader's way of relaying a packet as the server does (the speaker's
// seat put in front), a pitch meter for the mixed output, and a loop whose scene holds the voice components
// on a silent 48 kHz sound output that the test mixes itself.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "../engine/audio_test_support.h"
#include "../engine/platform_temp_folder.h"
#include "core/app_storage.h"
#include "core/data/data_loader.h"
#include "core/sound/sound_output.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/capture_backend.h"
#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "gameplay/voice/microphone_control.h"
#include "gameplay/voice/voice_codec.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "net/wire/request_processor.h"
#include "net/wire/requests_text.h"
#include "support/voice_tone.h"

namespace voice_test {

using gameplay::VoiceFormat;

constexpr int OUTPUT_RATE = 48000;

// A microphone whose samples arrive when the test calls `Speak`; `present` false is a phone without one.
class FakeMicrophone final : public engine::CaptureBackend {
public:
    struct Shared {
        engine::CaptureSink sink{};
        bool present = true;
        int grant = 0;  // the rate the device grants; 0: the one asked for
        int rate = 0;
        double phase = 0;
    };
    explicit FakeMicrophone(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}

    std::vector<std::string> DeviceNames() override {
        return _shared->present ? std::vector<std::string>{"Test Mic"} : std::vector<std::string>{};
    }
    std::optional<int> Open(const std::string&, int rate, engine::CaptureSink sink, std::string& error) override {
        if (!_shared->present) {
            error = "no capture device";
            return std::nullopt;
        }
        _shared->sink = std::move(sink);
        _shared->rate = _shared->grant ? _shared->grant : rate;
        return _shared->rate;
    }
    void Close() override { _shared->sink = nullptr; }

private:
    std::shared_ptr<Shared> _shared;
};

// `seconds` of a sine of `hz` at the capture's rate, continuing the last one; nothing while not capturing.
inline void Speak(FakeMicrophone::Shared& mic, double hz, double seconds, float amplitude = 0.5f) {
    if (!mic.sink) return;
    std::vector<float> samples(static_cast<std::size_t>(std::lround(mic.rate * seconds)));
    for (float& s : samples) {
        s = amplitude * static_cast<float>(std::sin(mic.phase));
        mic.phase += 2 * std::numbers::pi * hz / mic.rate;
    }
    mic.sink(samples);
}

// Encoded 40 ms frames of a steady sine at the codec's rate.
inline std::vector<std::vector<std::uint8_t>> TonePackets(double hz, int count, float amplitude = 0.5f) {
    return test_support::ToneFrames(hz, count, amplitude);
}

// The strength of `hz` in `samples` (Goertzel), as the amplitude of a sine of that frequency would show.
inline double Strength(std::span<const float> samples, double hz, int rate = OUTPUT_RATE) {
    const double w = 2 * std::numbers::pi * hz / rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float x : samples) {
        const double s0 = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

// The frequency in [lo, hi] that `samples` hold most strongly: a scan in 1 Hz steps, refined in tenths.
inline double Pitch(std::span<const float> samples, double lo, double hi, int rate = OUTPUT_RATE) {
    double best = lo, strongest = -1;
    const auto look = [&](double hz) {
        if (const double s = Strength(samples, hz, rate); s > strongest) {
            strongest = s;
            best = hz;
        }
    };
    for (double hz = lo; hz <= hi; hz += 1) look(hz);
    const double coarse = best;
    for (double hz = coarse - 1; hz <= coarse + 1; hz += 0.1) look(hz);
    return best;
}

using engine::testing::Left;

// Plays the server between two clients: reads what a client sent with the frame reader, puts the speaker's
// seat in front of the voice frame, frames it again and reads it back as the listener's reader would.
class Relay {
public:
    // The record the listener gets for one package a client sent, or nothing when the package is not read.
    std::optional<net::KelmPlayerMicrophoneDTO> Pass(const net::Bytes& sent, std::uint8_t seat) {
        const net::RequestByteArray* heard = Read(_fromSpeaker, sent);
        if (!heard) return std::nullopt;
        net::Bytes relayed{seat, heard->byteValue};
        relayed.insert(relayed.end(), heard->bytes.begin(), heard->bytes.end());
        const net::RequestByteArray* read =
            Read(_toListener, net::PackageFormatter::make(net::RequestFactory::PLAYER_MICROPHONE_OPUS, relayed, true));
        if (!read) return std::nullopt;
        return net::KelmPlayerMicrophoneDTO(*read);
    }

private:
    struct Reader {
        net::RequestFactory table;
        net::RequestProcessor processor{table};
    };
    static const net::RequestByteArray* Read(Reader& reader, const net::Bytes& package) {
        for (std::uint8_t b : package)
            if (reader.processor.execute(b) == net::RequestProcessor::READY && reader.processor.valid)
                return dynamic_cast<const net::RequestByteArray*>(reader.processor.req);
        return nullptr;
    }

    Reader _fromSpeaker, _toListener;
};

// Where voice components live in a test: a silent 48 kHz sound output, which the test mixes itself, and a loop
// with one empty scene.
struct VoiceStage {
    void Open() {
        core::SoundOutput::Install(device);
        loop = std::make_unique<engine::Loop>();
        loop->scenes().Register("Voice", [](engine::Scene&) {});
        loop->scenes().LoadScene("Voice");
        loop->Step();
    }
    void Close() {
        loop.reset();
        core::SoundOutput::Install(nullptr);
    }

    std::shared_ptr<engine::AudioDevice> device =
        std::make_shared<engine::AudioDevice>(engine::AudioDeviceOptions{.sampleRate = OUTPUT_RATE, .output = false});
    std::unique_ptr<engine::Loop> loop;
};

// A voice stage over the data folder; `Add` puts voice components in it.
class VoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SilenceSink();
        core::AppStorage::Open(engine::DataFolder(temp.path()), engine::Resources(temp / "share"));
        core::DataLoader::Reset();
        core::DataLoader::player().SlotIndex = 0;
        stage.Open();
    }
    void TearDown() override {
        stage.Close();
        engine::Log::RestoreSink();
    }

    // A voice component with its own fake microphone, whose sent packages go to `sent`.
    struct Client {
        gameplay::MicrophoneControl* control = nullptr;
        std::shared_ptr<FakeMicrophone::Shared> mic;
        std::vector<net::Bytes> sent;
        bool connected = true;
    };
    Client& Add(const std::string& name, bool microphone = true) {
        auto client = std::make_unique<Client>();
        client->mic = std::make_shared<FakeMicrophone::Shared>();
        client->mic->present = microphone;
        Client* self = client.get();
        gameplay::MicrophoneControl::Link link{
            .connected = [self] { return self->connected; },
            .send =
                [self](net::Bytes package) {
                    self->sent.push_back(std::move(package));
                    return true;
                },
        };
        client->control = &loop->scenes().ActiveScene().CreateRoot(name).AddComponent<gameplay::MicrophoneControl>(
            std::make_unique<FakeMicrophone>(client->mic), std::move(link));
        clients.push_back(std::move(client));
        loop->Step();
        return *self;
    }

    // One frame: the loop steps, then the audio thread's share of the frame is mixed; returns it (stereo).
    std::vector<float> Frame() {
        loop->Step();
        return device->MixForTest(OUTPUT_RATE / 60);
    }

    TempFolder temp;
    VoiceStage stage;
    std::shared_ptr<engine::AudioDevice>& device = stage.device;
    std::unique_ptr<engine::Loop>& loop = stage.loop;
    std::vector<std::unique_ptr<Client>> clients;
};

}  // namespace voice_test
