#pragma once
// The rules' source of chance. Its die is not a plain uniform draw: a pile of 144 tickets loses up to five
// tickets of the face just drawn, one to each other face, so a face that just came up is less likely to come
// up again.

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace LudoBot::Ludo {

// The anti-streak ticket pile, shared by both generators.
class DiePile {
public:
    static constexpr int SIZE = 144;

    void initializePile();  // fills the pile when it is empty
    void clear() { _pile.clear(); }
    // Takes the entry at `index` (0..SIZE-1) and rewrites up to five tickets of its face.
    std::uint8_t Draw(int index);
    [[nodiscard]] const std::vector<std::uint8_t>& Entries() const { return _pile; }
    [[nodiscard]] int size() const { return static_cast<int>(_pile.size()); }

private:
    std::vector<std::uint8_t> _pile;
};

class Randomness {
public:
    Randomness();  // seeded from the clock
    explicit Randomness(std::uint64_t seed);

    int randomInt(int maxValue);        // [0, maxValue)
    int randomRange(int min, int max);  // [min, max)
    double random();                    // [0, 1)
    double randomRange(double min, double max);
    int randomDie();  // a face index 0..5 from the pile
    void initializePile() { _pile.initializePile(); }
    [[nodiscard]] const DiePile& Pile() const { return _pile; }

private:
    std::mutex _mutex;  // guards rnd
    std::mt19937_64 rnd;
    DiePile _pile;
};

// A process-wide twin of the die generator, with a settable seed.
class DiceRNG {
public:
    static DiceRNG& Instance();

    static int randomInt(int maxValue);
    static int randomRange(int min, int max);
    static float randomRange(float min, float max);
    static float random();
    static double NextDouble();
    static int randomDie();
    static void initializePile();  // fills the pile when it is empty
    // A negative seed seeds from the clock. Empties the pile and fills it again.
    static void setSeed(int seed);

private:
    DiceRNG();
    std::mutex _mutex;
    std::mt19937_64 rnd;
    DiePile _pile;
};

}  // namespace LudoBot::Ludo
