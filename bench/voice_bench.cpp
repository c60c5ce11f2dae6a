// Speed of voice playback on the audio thread: three seats talking at once, each a steady stream of real
// encoded frames, mixed into 48 kHz stereo blocks of 1024 frames (the device's block). Each iteration mixes one
// second of sound; the seats' frames for that second are decoded and queued before it, outside the timing, as
// the main thread does. Counter: block_share_pct, the time spent mixing as a share of the sound's duration.
// Budget: under 5 %.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/log.h"
#include "gameplay/voice/voice_codec.h"
#include "gameplay/voice/voice_playback.h"

namespace {

using gameplay::VoiceFormat;

constexpr int OUTPUT_RATE = 48000;
constexpr int BLOCK_FRAMES = 1024;
constexpr int CHANNELS = 2;
constexpr int SPEAKERS = 3;
constexpr int PACKETS_PER_SECOND = VoiceFormat::CODEC_FREQ / VoiceFormat::packetSamples;

// One second of a speaker's voice: a tone of its own with a slow wobble, as encoded frames.
std::vector<std::vector<std::uint8_t>> OneSecond(double hz) {
    gameplay::VoiceEncoder encoder;
    std::vector<std::vector<std::uint8_t>> packets;
    std::vector<std::int16_t> frame(VoiceFormat::packetSamples);
    long at = 0;
    for (int p = 0; p < PACKETS_PER_SECOND; ++p) {
        for (auto& s : frame) {
            const double t = static_cast<double>(at++) / VoiceFormat::CODEC_FREQ;
            s = static_cast<std::int16_t>(12000 * std::sin(2 * std::numbers::pi * hz * t) *
                                          (0.6 + 0.4 * std::sin(2 * std::numbers::pi * 3 * t)));
        }
        packets.push_back(encoder.Encode(frame).value().bytes);
    }
    return packets;
}

void VoiceMix(benchmark::State& state) {
    engine::Log::SilenceSink();
    gameplay::VoicePlayback playback(OUTPUT_RATE);
    std::vector<std::vector<std::vector<std::uint8_t>>> voices;
    for (int seat = 0; seat < SPEAKERS; ++seat) voices.push_back(OneSecond(220.0 + 110.0 * seat));
    std::vector<float> block(static_cast<std::size_t>(BLOCK_FRAMES * CHANNELS));
    const auto queueSecond = [&] {
        for (int p = 0; p < PACKETS_PER_SECOND; ++p)
            for (int seat = 0; seat < SPEAKERS; ++seat)
                playback.Receive(seat, voices[static_cast<std::size_t>(seat)][static_cast<std::size_t>(p)]);
    };
    queueSecond();  // past the pre-buffer: every seat plays from the first block
    playback.Mix(block.data(), BLOCK_FRAMES, CHANNELS);
    for (int seat = 0; seat < SPEAKERS; ++seat)
        if (!playback.IsPlaying(seat)) state.SkipWithError("a seat is not playing");

    const int blocks = OUTPUT_RATE / BLOCK_FRAMES;
    double mixing = 0, sound = 0;
    for (auto _ : state) {
        queueSecond();
        const auto start = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks; ++b) {
            std::fill(block.begin(), block.end(), 0.0f);
            playback.Mix(block.data(), BLOCK_FRAMES, CHANNELS);
            benchmark::DoNotOptimize(block.data());
        }
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        mixing += elapsed;
        sound += static_cast<double>(blocks * BLOCK_FRAMES) / OUTPUT_RATE;
    }
    state.counters["block_share_pct"] = sound > 0 ? 100 * mixing / sound : 0;
    engine::Log::RestoreSink();
}
BENCHMARK(VoiceMix)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
