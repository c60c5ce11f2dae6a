/*
 * Expands one 64-bit seed into four state words and maps the generator's raw output to ranges.
 * Every mapping draws through NextBits, so the order and number of calls decide what later calls
 * return.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1..63; a shift by 64 would be undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random() {
    std::random_device device;
    Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances the local seed on each call, and distinct inputs give distinct words, so
    // the state can never be all zero, where the generator would stick.
    for (auto& word : _state) word = SplitMix(seed);
}

std::uint64_t Random::NextBits() {
    const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint64_t t = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the span of two ints can overflow int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejects the few values that would make the low end likelier.
    const std::uint64_t limit = (0 - span) % span;
    // For a span of 6 the limit is 2^64 % 6 = 4: dropping 0..3 leaves a multiple of 6 values.
    std::uint64_t bits = NextBits();
    while (bits < limit) bits = NextBits();
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(bits % span));
}

float Random::Range(float min, float max) {
    constexpr float kTop = static_cast<float>((1u << 24) - 1);
    const float unit = static_cast<float>(NextBits() >> 40) / kTop;  // 0..1, both included
    return min + (max - min) * unit;
}

// 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding up to it.
float Random::NextFloat() { return static_cast<float>(NextBits() >> 40) * (1.0f / static_cast<float>(1u << 24)); }

double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * (1.0 / static_cast<double>(1ull << 53)); }

Random& Random::Default() {
    static Random generator;
    return generator;
}

}  // namespace engine
