/*
 * Carries voice in both directions. The button merely changes the recording flag, and Update acts
 * on it frame by frame: it opens the microphone, reads new samples, sends them once enough are
 * collected, and closes the capture when the flag drops. Received frames go to the playback
 * object, which is shared with the audio callback. Start publishes the instance and the avatar
 * hooks, and OnDestroy withdraws them.
 */
#include "gameplay/voice/microphone_control.h"

#include <fmt/format.h>

#include "core/data/data_loader.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_output.h"
#include "engine/core/log.h"
#include "engine/ui/pointer.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"
#include "ui/avatar/avatar_services.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay {
namespace {

constexpr std::string_view kLog = "Voice";

MicrophoneControl::Link DefaultLink() {
    return {
        .connected = [] { return net::AppConnection::isConnected(); },
        .send =
            [](net::Bytes package) {
                net::AppConnection* connection = net::AppConnection::instance();
                if (!connection || !connection->tcp_client) return false;
                return connection->tcp_client->addToWriteBuffer(std::move(package), true);
            },
    };
}

}  // namespace

// The link is chosen by its `send`: without one the default link replaces the whole argument,
// including a `connected` that was given. The output comes before the playback and the source,
// which take its sample rate and mixer.
MicrophoneControl::MicrophoneControl(std::unique_ptr<engine::CaptureBackend> capture, Link link)
    : _link(link.send ? std::move(link) : DefaultLink()),
      _microphone(capture ? std::make_unique<engine::Microphone>(std::move(capture))
                          : std::make_unique<engine::Microphone>()),
      _output(core::SoundOutput::Device()),
      _playback(std::make_shared<VoicePlayback>(_output->SampleRate())),
      audioSource(std::make_unique<engine::AudioSource>(_output->Mixer())) {
    // A link with its own `send` but no `connected` counts as always connected.
    if (!_link.connected) _link.connected = [] { return true; };
    // The callback holds the playback too, so it stays until the audio thread has let go of the source.
    audioSource->SetMixCallback(
        [playback = _playback](float* out, int frames, int channels) { playback->Mix(out, frames, channels); });
}

MicrophoneControl::~MicrophoneControl() = default;

MicrophoneControl* MicrophoneControl::instance() { return _instance.get(); }

void MicrophoneControl::Start() {
    _instance = this;
    audioSource->Play();
    // The hooks look the instance up at each call instead of holding this object, so they answer
    // false when no control is there.
    ui::AvatarServices::isRemoteMicPlaying = [](int slot) {
        MicrophoneControl* control = instance();
        return control && control->isRemoteMicPlaying(slot);
    };
    ui::AvatarServices::toggleMuteRemoteMic = [](int slot) {
        MicrophoneControl* control = instance();
        return control && control->toggleMuteRemoteMic(slot);
    };
    engine::Log::Info(kLog, "Voice playback at {0} Hz, {1}x the codec's rate", _output->SampleRate(),
                      _playback->playbackFactor());
}

void MicrophoneControl::OnDestroy() {
    // Sends what is still collected before the source stops; the volume is restored next in case
    // recording was on.
    skip();
    SetGameVolume(1);
    audioSource->Stop();
    // Another control may have started since and taken over the instance and the hooks; those must
    // stay.
    if (_instance.get() == this) {
        _instance = nullptr;
        ui::AvatarServices::isRemoteMicPlaying = {};
        ui::AvatarServices::toggleMuteRemoteMic = {};
    }
}

// ---------------------------------------------------------------- the button

void MicrophoneControl::ToggleOnAndOff() {
    if (_recording)
        turnOFF();
    else
        turnON();
}

// Prepares a recording without opening the device, which Update does on its next pass. A hide left
// waiting by an earlier recording is forgotten.
void MicrophoneControl::turnON() {
    _hideAfterCompleteRecording = false;
    _microphone->RequestPermission();
    if (!_microphone->HasPermission()) {
        engine::Log::Warning(kLog, "No leave to use the microphone: voice chat stays off");
        turnOFF();
        return;
    }
    // The device list may be unknown while the default microphone still opens: a missing microphone shows
    // when the capture starts.
    const std::vector<std::string> devices = _microphone->Devices();
    DEVICE_NAME.clear();
    const engine::Microphone::RateRange rates = _microphone->Rates(DEVICE_NAME);
    _recording = true;
    // Takes the lowest rate the device offers: a range of 16000 to 48000 gives 16000, and a
    // minimum of 0 gives the default 44100.
    FREQUENCY = rates.min > 0 ? rates.min : DEFAULT_FREQUENCY;
    engine::Log::Info(kLog, "Devices: {0}", fmt::join(devices, ","));
    engine::Log::Info(kLog, "min: {0} max: {1} frequency: {2} buffer: {3} output: {4}", rates.min, rates.max, FREQUENCY,
                      VoiceCapture::MIN_BUFFER, _output->SampleRate());
    _capture.Clear();
    SetGameVolume(RECORDING_VOLUME);
}

// Leaves the device running; the next Update sees the flag down and ends the capture through skip.
void MicrophoneControl::turnOFF() {
    _recording = false;
    SetGameVolume(1);
    engine::Log::Info(kLog, "Reconrding OFF...");
}

void MicrophoneControl::skip() {
    // Update calls this in every frame without recording, so it must do nothing once the capture
    // has ended.
    if (!_capturing) return;
    StopCapture();
}

void MicrophoneControl::HideButton() {
    if (engine::Node* button = _micBtn.get()) {
        if (auto* press = button->GetComponent<ui::UIOptionButton>()) press->OnPointerUp(engine::PointerEventData{});
        button->SetActive(false);
    }
    _hideAfterCompleteRecording = false;
}

void MicrophoneControl::toggleButtonWhenRecording(engine::Node* micButton, bool hide) {
    engine::Node* shown = _micBtn.get();
    // On this path `micButton` is not remembered, and a false `hide` cancels one noted earlier.
    if (_recording && shown && shown->activeSelf()) {
        _hideAfterCompleteRecording = hide;
        return;
    }
    _micBtn = micButton;
    if (hide) {
        skip();
        HideButton();
    } else if (micButton) {
        micButton->SetActive(true);
    }
}

// ---------------------------------------------------------------- the frame

void MicrophoneControl::Update(float dt) {
    if (engine::Node* glow = micGlow.get()) glow->SetActive(_recording);
    // One step per frame: a capture opened in this frame is first read in the next. The waiting
    // hide comes after skip, so the last samples are sent first.
    if (!_recording) {
        skip();
        if (_hideAfterCompleteRecording) HideButton();
    } else if (!_capturing) {
        StartCapture();
    } else if (!Connected()) {
        engine::Log::Info(kLog, "The connection is gone: recording stops");
        turnOFF();
    } else {
        ReadCapture();
    }
    // Runs whatever the recording state, since other seats may be heard at any time.
    _playback->Step(dt);
}

void MicrophoneControl::StartCapture() {
    oldPos = 0;
    if (!_microphone->Start(DEVICE_NAME, FREQUENCY)) {
        // The microphone logged why; the button goes back to off.
        turnOFF();
        return;
    }
    // The device may settle on another rate than the one asked for, and both the wrap in
    // ReadCapture and the conversion in Append need the real one.
    FREQUENCY = _microphone->Frequency();
    _capturing = true;
}

void MicrophoneControl::ReadCapture() {
    const int position = _microphone->Position();
    if (position == oldPos) return;
    int length = position - oldPos;
    // The loop holds one second, so FREQUENCY is also its length in samples. At 44100, going from
    // 43900 to 200 gives -43700, and adding 44100 yields the 400 new samples.
    if (length <= 0) length += FREQUENCY;
    _read.resize(static_cast<std::size_t>(length));
    _microphone->Read(oldPos, _read);
    oldPos = position;
    _capture.Append(_read, FREQUENCY);
    if (_capture.Collected() >= VoiceCapture::MIN_BUFFER) compressAndSendSamples();
}

void MicrophoneControl::StopCapture() {
    // What arrived since the last frame still counts.
    ReadCapture();
    _microphone->Stop();
    _capturing = false;
    // One packet's worth is enough here, instead of MIN_BUFFER, so the end of a sentence is still
    // sent. What remains afterwards is discarded.
    if (_capture.Collected() >= static_cast<std::size_t>(VoiceFormat::packetSamples)) compressAndSendSamples();
    _capture.Clear();
}

// ---------------------------------------------------------------- sending and receiving

void MicrophoneControl::compressAndSendSamples() { sendToServer(_capture.Compress(encoder)); }

void MicrophoneControl::sendToServer(const std::vector<EncodedPack>& packs) {
    if (packs.empty()) return;
    for (const EncodedPack& pack : packs) {
        // The first refusal ends the batch; the remaining frames are not tried again.
        if (!_link.send(net::PackageFormatter::make(net::RequestFactory::PLAYER_MICROPHONE_OPUS, pack.bytes, true))) {
            engine::Log::Info(kLog, "No server to send voice to: {0} frames dropped", packs.size());
            return;
        }
    }
}

void MicrophoneControl::responsePlayerMicrophone(const net::KelmPlayerMicrophoneDTO& package) {
    const int seat = package.slot;
    const core::SoundManager* sound = core::SoundManager::instance();
    // Drops the player's own voice, muted seats, and everything while the game's sound is off. A
    // dropped frame is still passed to Receive, marked as such.
    const bool drop = seat == core::DataLoader::player().SlotIndex || _playback->IsMuted(seat) ||
                      (sound && sound->getVolumeState() == core::SoundManager::VolumeState::NO_SOUND);
    _playback->Receive(seat, package.buffer, drop);
}

// ---------------------------------------------------------------- helpers

void MicrophoneControl::SetGameVolume(float volume) {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->SetMasterVolume(volume);
}

bool MicrophoneControl::Connected() const { return _link.connected(); }

}  // namespace gameplay
