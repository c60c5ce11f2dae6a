#pragma once
// A sound player on the main thread: a clip with volume, pitch and loop, started and stopped by the game.
// The sound itself runs on the audio thread; this object holds the wanted state, sends each change to the
// mixer and reads back whether the sound still plays and how far it has got. Instead of a clip a source may
// carry a mix callback, which the audio thread runs for every block while the source plays.

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_voice.h"

namespace engine {

class AudioMixer;
class AudioStream;

class AudioSource {
public:
    // The mixer must outlive the source.
    explicit AudioSource(AudioMixer& mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // A different clip stops the source; the same clip changes nothing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return _clip; }

    void SetVolume(float volume);  // clamped to 0..1
    [[nodiscard]] float volume() const { return _volume; }
    // Playback rate: 2 plays twice as fast and an octave higher. Clamped to 0..AudioMixer::kMaxPitch.
    void SetPitch(float pitch);
    [[nodiscard]] float pitch() const { return _pitch; }
    void SetLoop(bool loop);
    [[nodiscard]] bool loop() const { return _loop; }

    // Runs `callback` on the audio thread in place of the clip while the source plays: it gets a zeroed
    // block, writes or adds its sound, and the block is mixed in at the source's volume. The callback must
    // not block or allocate. An empty callback goes back to the clip. Stops the source.
    void SetMixCallback(MixCallback callback);
    [[nodiscard]] bool HasMixCallback() const { return _callback != nullptr; }

    // Starts from `time()` (0 unless set), restarting a sound that plays. A mix callback source plays until
    // stopped; a clip source until its end unless it loops.
    void Play();
    // Stops and rewinds to 0.
    void Stop();
    // True from Play() until Stop() or, for a clip that does not loop, until the audio thread reached its end.
    [[nodiscard]] bool isPlaying() const;
    // Seconds into the clip, as far as the audio thread has played it.
    [[nodiscard]] double time() const;
    // Moves the play position; while playing the sound jumps there.
    void SetTime(double seconds);

private:
    void SendParams();
    void SendTransport(bool start);

    AudioMixer& _mixer;
    std::shared_ptr<MixerVoice> _voice;
    std::shared_ptr<const AudioClip> _clip;
    std::shared_ptr<AudioStream> _stream;
    std::shared_ptr<const MixCallback> _callback;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playing = false;
    uint32_t _serial = 0;   // of the last start or stop sent
    double _startTime = 0;  // where the next Play() starts
    double _startedAt = 0;  // where the playing sound started, until the audio thread reports
};

}  // namespace engine
