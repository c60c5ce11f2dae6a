#pragma once
// Seedable random numbers. Every chance in the engine and the game comes from a `Random` a test can seed; the
// process-wide default serves code that does not keep its own. The generator (xoshiro256**) and the mappings to
// ranges are our own, so a seed gives the same sequence on every platform. Not thread-safe: one per thread.

#include <array>
#include <cstdint>

namespace engine {

class Random {
public:
    // Seeded from the machine's entropy.
    Random();
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [min, max] (float ranges include both ends as the game's maths expect).
    float Range(float min, float max);
    // Uniform in [0, 1).
    float NextFloat();
    // Uniform in [0, 1).
    double NextDouble();
    // 64 raw bits.
    std::uint64_t NextBits();

    // The process-wide generator (main thread).
    static Random& Default();
    // Seeds the process-wide generator; tests call this for a repeatable run.
    static void SeedDefault(std::uint64_t seed) { Default().Seed(seed); }

private:
    std::array<std::uint64_t, 4> _state{};
};

}  // namespace engine
