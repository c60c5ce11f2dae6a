/*
 * Records mono samples into a circular buffer that the game reads at positions of its choosing.
 * The backend calls Write on its capture thread, while Read, Position and Frequency take the same
 * mutex from the caller's side. The buffer's size doubles as the sample rate, and an empty buffer
 * means nothing is being recorded.
 */
#include "engine/audio/microphone.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::string_view kLogSource = "Microphone";
constexpr int kMinRate = 8000;
constexpr int kMaxRate = 192000;

}  // namespace

Microphone::Microphone() : Microphone(MakeSdlCaptureBackend()) {}

Microphone::Microphone(std::unique_ptr<CaptureBackend> backend) : _backend(std::move(backend)) {}

Microphone::~Microphone() { Stop(); }

std::vector<std::string> Microphone::Devices() const { return _backend->DeviceNames(); }

bool Microphone::Start(const std::string& device, int rate) {
    Stop();
    rate = std::clamp(rate, kMinRate, kMaxRate);
    {
        // The buffer must be ready before Open, since samples may arrive before that call returns
        // and Write drops them while the buffer is empty.
        std::lock_guard lock(_mutex);
        _ring.assign(static_cast<size_t>(rate), 0.0f);
        _position = 0;
    }
    std::string error;
    const std::optional<int> granted = _backend->Open(
        device, rate, [this](std::span<const float> samples) { Write(samples); }, error);
    if (!granted) {
        Log::Warning(kLogSource, "No microphone to record from ({0})", error.empty() ? "no device" : error);
        std::lock_guard lock(_mutex);
        _ring.clear();
        return false;
    }
    if (*granted != rate) {
        // The loop is one second at the rate the samples really come at.
        std::lock_guard lock(_mutex);
        _ring.assign(static_cast<size_t>(std::clamp(*granted, kMinRate, kMaxRate)), 0.0f);
        _position = 0;
    }
    _recording = true;
    return true;
}

void Microphone::Stop() {
    // Called without the mutex: closing may have to wait for a running sink call, and that call
    // needs the mutex in Write.
    if (_recording) _backend->Close();
    _recording = false;
    std::lock_guard lock(_mutex);
    _ring.clear();
    _position = 0;
}

bool Microphone::IsRecording() const { return _recording; }

int Microphone::Frequency() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_ring.size());
}

int Microphone::Position() const {
    std::lock_guard lock(_mutex);
    return _position;
}

void Microphone::Read(int from, std::span<float> out) const {
    std::lock_guard lock(_mutex);
    if (_ring.empty()) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    const int length = static_cast<int>(_ring.size());
    // The second remainder handles negative positions: with a length of 48000, -100 becomes 47900,
    // the sample 100 places before the end.
    size_t at = static_cast<size_t>(((from % length) + length) % length);
    for (float& sample : out) {
        sample = _ring[at];
        if (++at == _ring.size()) at = 0;
    }
}

void Microphone::Write(std::span<const float> samples) {
    std::lock_guard lock(_mutex);
    if (_ring.empty()) return;
    auto at = static_cast<size_t>(_position);
    // A block longer than the buffer laps itself, leaving the newest samples.
    for (float sample : samples) {
        _ring[at] = sample;
        if (++at == _ring.size()) at = 0;
    }
    _position = static_cast<int>(at);
}

}  // namespace engine
