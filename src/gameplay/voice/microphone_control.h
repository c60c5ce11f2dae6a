#pragma once
// Voice chat at the table. A tap on the microphone button starts recording: the microphone's one-second loop is
// read once a frame, brought to 24 kHz, encoded in 40 ms frames and sent through the game server, which relays
// every frame to the other seats with the speaker's seat in front. The game's own sounds play at a tenth while
// recording. Received frames are decoded per seat and mixed into the sound output on the audio thread (see
// VoicePlayback). Each seat can be muted from its avatar, whose microphone icon shows while its voice plays.
//
// Without a microphone, or without leave to use it, the button falls back to off with a log line. A lost
// connection switches recording off. One per game scene; main thread apart from the mixing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/capture_backend.h"
#include "engine/audio/microphone.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "gameplay/voice/voice_capture.h"
#include "gameplay/voice/voice_codec.h"
#include "gameplay/voice/voice_playback.h"
#include "net/wire/bytes.h"
#include "net/wire/records.h"

namespace gameplay {

class MicrophoneControl final : public engine::Component {
public:
    // The master volume of the game's sounds while recording.
    static constexpr float RECORDING_VOLUME = 0.1f;
    // The capture rate asked for when the device takes any rate.
    static constexpr int DEFAULT_FREQUENCY = 44100;

    // The way to the server; by default the connection owner's TCP client.
    struct Link {
        std::function<bool()> connected;
        std::function<bool(net::Bytes package)> send;  // false when the package could not be queued
    };

    // `capture`: where recording comes from (null: the system's microphones).
    explicit MicrophoneControl(std::unique_ptr<engine::CaptureBackend> capture = {}, Link link = {});
    ~MicrophoneControl() override;

    // The scene's control, while one has started.
    [[nodiscard]] static MicrophoneControl* instance();

    // ---- the button
    void ToggleOnAndOff();
    void turnON();
    void turnOFF();
    [[nodiscard]] bool recording() const { return _recording; }
    // Ends a running capture, sending the frames that are complete.
    void skip();
    // Lets go of the button's pressed look, hides it, and forgets a hide that was waiting.
    void HideButton();
    // While recording with the button shown, only remembers `hide` for the end of the recording; else
    // remembers the button and, with `hide`, ends the capture and hides it at once, without shows it.
    void toggleButtonWhenRecording(engine::Node* micButton, bool hide);

    // ---- sending and receiving
    // Encodes the collected samples but the last frame's worth and sends them.
    void compressAndSendSamples();
    void sendToServer(const std::vector<EncodedPack>& packs);
    // A relayed frame: the speaker's seat and one encoded frame.
    void responsePlayerMicrophone(const net::KelmPlayerMicrophoneDTO& package);

    // ---- the seats, for the avatars and the turn controls
    [[nodiscard]] bool IsRemoteMicMuted(int slot) const { return _playback->IsMuted(slot); }
    bool toggleMuteRemoteMic(int slot) { return _playback->ToggleMute(slot); }
    bool isRemoteMicPlaying(int slot) { return _playback->IsPlaying(slot); }
    [[nodiscard]] bool HadUsedMicrophone(int slot) const { return _playback->HasPlayed(slot); }

    [[nodiscard]] VoicePlayback& playback() { return *_playback; }
    [[nodiscard]] const VoiceCapture& capture() const { return _capture; }
    [[nodiscard]] int frequency() const { return FREQUENCY; }

    // ---- references, set by the builder
    engine::Handle<engine::Node> micGlow;  // shown exactly while recording
    engine::Handle<engine::Node> _micBtn;

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void StartCapture();
    void ReadCapture();
    void StopCapture();
    static void SetGameVolume(float volume);
    [[nodiscard]] bool Connected() const;

    Link _link;
    std::unique_ptr<engine::Microphone> _microphone;
    // The device first, so the source is gone before it.
    std::shared_ptr<engine::AudioDevice> _output;
    std::shared_ptr<VoicePlayback> _playback;
    std::unique_ptr<engine::AudioSource> audioSource;
    VoiceEncoder encoder;
    VoiceCapture _capture;
    std::vector<float> _read;  // one frame's read from the loop

    bool _recording = false;
    bool _capturing = false;
    bool _hideAfterCompleteRecording = false;
    int FREQUENCY = DEFAULT_FREQUENCY;
    int oldPos = 0;
    std::string DEVICE_NAME;  // empty: the default microphone

    static inline engine::Handle<MicrophoneControl> _instance;
};

}  // namespace gameplay
