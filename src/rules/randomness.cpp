/*
 * Draws random numbers from a Mersenne Twister for one object or for the whole process, and turns
 * them into die faces through a ticket pile. A die roll picks a random index with the generator,
 * and the pile then returns the face there and shifts its own odds away from it. So a roll depends
 * on the generator's state and on the earlier rolls kept in the pile. Both must be reset together
 * for a sequence to repeat.
 */
#include "rules/randomness.h"

#include <chrono>
#include <cmath>

namespace LudoBot::Ludo {

namespace {

constexpr int FACES = 6;
constexpr int REWRITES_PER_DRAW = 5;

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

template <typename Engine>
int UniformInt(Engine& engine, int min, int maxExclusive) {
    // An empty range answers min and leaves the engine untouched, so randomInt(0) is 0. The
    // distribution below needs its lower bound not to exceed its upper one.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine);
}

template <typename Engine>
double UniformDouble(Engine& engine) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

}  // namespace

void DiePile::initializePile() {
    if (!_pile.empty()) return;
    _pile.reserve(SIZE);
    for (int i = 0; i < SIZE; ++i) _pile.push_back(static_cast<std::uint8_t>(i % FACES));
}

// The scan starts at the front, so the ticket at `index` need not be among those rewritten. In a
// new pile, drawing face 4 turns the first five 4s into 5, 0, 1, 2 and 3: 19 tickets of 4 remain
// and each other face has 25. With fewer than five left, all of them change. The pile keeps its
// 144 entries.
std::uint8_t DiePile::Draw(int index) {
    initializePile();
    const std::uint8_t face = _pile[static_cast<std::size_t>(index)];
    int rewritten = 0;
    for (auto& ticket : _pile) {
        if (ticket != face) continue;
        ++rewritten;
        ticket = static_cast<std::uint8_t>((face + rewritten) % FACES);
        if (rewritten == REWRITES_PER_DRAW) break;
    }
    return face;
}

Randomness::Randomness() : rnd(ClockSeed()) {}
Randomness::Randomness(std::uint64_t seed) : rnd(seed) {}

int Randomness::randomInt(int maxValue) { return randomRange(0, maxValue); }

int Randomness::randomRange(int min, int max) {
    std::lock_guard lock(_mutex);
    return UniformInt(rnd, min, max);
}

double Randomness::random() {
    std::lock_guard lock(_mutex);
    return UniformDouble(rnd);
}

double Randomness::randomRange(double min, double max) { return min + (max - min) * random(); }

int Randomness::randomDie() {
    // The index is drawn before Draw runs. On an unfilled pile size() would be 0, the index 0, and
    // the first face 0 for every seed.
    _pile.initializePile();
    return _pile.Draw(randomInt(_pile.size()));
}

DiceRNG::DiceRNG() : rnd(ClockSeed()) {}

DiceRNG& DiceRNG::Instance() {
    static DiceRNG instance;
    return instance;
}

int DiceRNG::randomInt(int maxValue) { return randomRange(0, maxValue); }

int DiceRNG::randomRange(int min, int max) {
    auto& self = Instance();
    std::lock_guard lock(self._mutex);
    return UniformInt(self.rnd, min, max);
}

float DiceRNG::randomRange(float min, float max) { return min + (max - min) * random(); }

float DiceRNG::random() {
    // A double just below 1 rounds up to 1.0f; keep the result inside [0, 1).
    const auto value = static_cast<float>(NextDouble());
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

double DiceRNG::NextDouble() {
    auto& self = Instance();
    std::lock_guard lock(self._mutex);
    return UniformDouble(self.rnd);
}

int DiceRNG::randomDie() {
    auto& self = Instance();
    self._pile.initializePile();
    return self._pile.Draw(randomInt(self._pile.size()));
}

void DiceRNG::initializePile() {
    auto& self = Instance();
    self._pile.initializePile();
}

void DiceRNG::setSeed(int seed) {
    auto& self = Instance();
    {
        std::lock_guard lock(self._mutex);
        self.rnd.seed(seed < 0 ? ClockSeed() : static_cast<std::uint64_t>(seed));
    }
    // Filling does nothing to a pile that has entries, so it is emptied first. Otherwise earlier
    // rolls would still sway the faces after a reseed.
    self._pile.clear();
    self._pile.initializePile();
}

}  // namespace LudoBot::Ludo
