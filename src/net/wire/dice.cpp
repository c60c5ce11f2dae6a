/*
 * Converts between stored numbers, faces and texts, and counts or sorts a list of faces. The
 * counts rely on the enumerators starting at zero, so that a face serves directly as an array
 * index.
 */
#include "net/wire/dice.h"

#include <algorithm>

#include "rules/randomness.h"

namespace net {

DieFace Dice::numToDieFace(std::uint8_t num) {
    if (num == 0) return DieFace::INVALID;
    // There is no upper limit: 6 gives SIX, 7 gives TOTAL, and 8 gives INVALID just as 0 does.
    return static_cast<DieFace>(num - 1);
}

std::string Dice::dieFaceToString(DieFace d) {
    switch (d) {
        case DieFace::ONE:
            return "One";
        case DieFace::TWO:
            return "Two";
        case DieFace::THREE:
            return "Three";
        case DieFace::FOUR:
            return "Four";
        case DieFace::FIVE:
            return "Five";
        case DieFace::SIX:
            return "Six";
        default:
            return "INVALID";
    }
}

DieFace Dice::GetAtRandom() { return static_cast<DieFace>(LudoBot::Ludo::DiceRNG::randomDie()); }

void Dice::countDiceFace(std::span<std::uint8_t> output) const {
    for (DieFace face : faces) {
        const auto at = static_cast<std::size_t>(face);
        if (at < output.size()) ++output[at];
    }
}

// For the faces ONE, THREE, THREE, asking for THREE gives 3, while asking for ONE gives 1, as a
// die is counted once at most.
std::uint8_t Dice::countDieType(DieFace die) const {
    std::uint8_t count = 0;
    for (DieFace face : faces) {
        if (face == die || face == DieFace::ONE) ++count;
    }
    return count;
}

// The order is that of the enumerator values, which puts INVALID last.
void Dice::SortByDieFace() { std::stable_sort(faces.begin(), faces.end()); }

std::string Dice::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        if (i > 0) text += ",";
        text += dieFaceToString(faces[i]);
    }
    return text;
}

}  // namespace net
