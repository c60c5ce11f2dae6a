#pragma once
// Die faces as an older dice game of the same server counted them, and a list of faces. Only the conversion
// from a stored number to a face is used by the protocol.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace net {

enum class DieFace : std::uint8_t { ONE = 0, TWO = 1, THREE = 2, FOUR = 3, FIVE = 4, SIX = 5, TOTAL = 6, INVALID = 7 };

class Dice {
public:
    // 0 is INVALID; any other number n is the face n - 1.
    static DieFace numToDieFace(std::uint8_t num);
    static std::uint8_t dieFaceToNum(DieFace d) { return static_cast<std::uint8_t>(static_cast<std::uint8_t>(d) + 1); }
    // "One" to "Six", else "INVALID".
    static std::string dieFaceToString(DieFace d);
    // A face from the process-wide die generator.
    static DieFace GetAtRandom();

    // Adds one to `output` at each die's face; faces beyond the array are skipped.
    void countDiceFace(std::span<std::uint8_t> output) const;
    // How many dice are `die` or ONE (ones count as every face).
    [[nodiscard]] std::uint8_t countDieType(DieFace die) const;
    void copyFrom(std::span<const DieFace> arr) { faces.assign(arr.begin(), arr.end()); }
    // Lowest face first.
    void SortByDieFace();
    // The faces' texts joined by ",".
    [[nodiscard]] std::string ToString() const;

    std::vector<DieFace> faces;
};

// Kept for the older game's helpers; it holds nothing.
class DiceUtils {};

}  // namespace net
