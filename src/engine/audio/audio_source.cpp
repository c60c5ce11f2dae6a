/*
 * Keeps the wanted state on the main thread and turns each change into a command for the mixer.
 * Starts, stops and jumps go through SendTransport, which numbers them with a new serial; volume,
 * pitch and loop changes go through SendParams and keep the serial. The audio thread writes
 * serials back into the shared voice, and isPlaying and time compare them with the latest one
 * sent. Commands carry raw pointers, so whatever they point to is retired through the mixer, after
 * the command that lets go of it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"

namespace engine {

AudioSource::AudioSource(AudioMixer& mixer) : _mixer(mixer), _voice(std::make_shared<MixerVoice>()) {
    _mixer.Send({.kind = MixerCommand::Kind::Add, .voice = _voice.get()});
}

AudioSource::~AudioSource() {
    // Remove must be sent before the voice is retired, because Retire covers just the commands
    // already sent.
    _mixer.Send({.kind = MixerCommand::Kind::Remove, .voice = _voice.get()});
    _mixer.Retire(std::move(_voice));
    if (_clip) _mixer.Retire(std::move(_clip));
    if (_stream) _mixer.Retire(std::move(_stream));
    if (_callback) _mixer.Retire(std::move(_callback));
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    if (_playing) SendTransport(false);
    _startTime = 0;
    if (_clip)
        _mixer.Retire(std::exchange(_clip, std::move(clip)));
    else
        _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == _volume) return;
    _volume = volume;
    SendParams();
}

void AudioSource::SetPitch(float pitch) {
    pitch = std::clamp(pitch, 0.0f, AudioMixer::kMaxPitch);
    if (pitch == _pitch) return;
    _pitch = pitch;
    SendParams();
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) return;
    _loop = loop;
    // The mixer uses the voice's loop flag only to report a stream's time, so the stream has to be
    // told itself.
    if (_stream) _stream->SetLoop(loop);
    SendParams();
}

void AudioSource::SetMixCallback(MixCallback callback) {
    if (_playing) SendTransport(false);
    if (_callback) _mixer.Retire(std::move(_callback));
    _callback = nullptr;
    if (callback) _callback = std::make_shared<const MixCallback>(std::move(callback));
}

void AudioSource::Play() {
    if (!_callback && !_clip) return;
    SendTransport(true);
}

void AudioSource::Stop() {
    if (_playing) SendTransport(false);
    _startTime = 0;
}

bool AudioSource::isPlaying() const {
    // Serials keep an old ending apart from a new start: if sound 5 ends after start 6 was sent, 5
    // != 6 and the source still counts as playing.
    return _playing && _voice->endedSerial.load(std::memory_order_acquire) != _serial;
}

double AudioSource::time() const {
    if (!isPlaying()) return _startTime;
    // Until the audio thread applies the latest start, the voice's time belongs to the previous
    // sound, so `_startedAt` is returned instead.
    if (_voice->appliedSerial.load(std::memory_order_acquire) == _serial)
        return _voice->time.load(std::memory_order_relaxed);
    return _startedAt;
}

void AudioSource::SetTime(double seconds) {
    _startTime = std::max(0.0, seconds);
    if (_clip) _startTime = std::min(_startTime, _clip->Length());
    if (isPlaying()) SendTransport(true);
}

void AudioSource::SendParams() {
    _mixer.Send(
        {.kind = MixerCommand::Kind::Params, .voice = _voice.get(), .volume = _volume, .pitch = _pitch, .loop = _loop});
}

void AudioSource::SendTransport(bool start) {
    MixerCommand c{.kind = start ? MixerCommand::Kind::Start : MixerCommand::Kind::Halt,
                   .voice = _voice.get(),
                   .volume = _volume,
                   .pitch = _pitch,
                   .loop = _loop,
                   .serial = ++_serial};
    std::shared_ptr<AudioStream> oldStream = std::move(_stream);
    _stream = nullptr;
    if (start && _callback) {
        c.callback = _callback.get();
    } else if (start && _clip->IsStreaming()) {
        _stream = _mixer.Streamer().Open(_clip, _startTime, _loop);
        c.clip = _clip.get();
        c.stream = _stream.get();
        c.startFrame = static_cast<double>(_stream->StartFrame());
    } else if (start) {
        c.clip = _clip.get();
        // Seconds become clip frames, not output frames: 1.5 s at 44100 Hz is frame 66150.
        c.startFrame = _startTime * _clip->SampleRate();
    }
    _mixer.Send(c);
    // The voice may read the old stream until it applies the command just sent.
    if (oldStream) _mixer.Retire(std::move(oldStream));
    _playing = start;
    _startedAt = start ? _startTime : 0;
    _startTime = 0;
}

}  // namespace engine
