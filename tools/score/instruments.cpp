// The General MIDI programs and percussion keys that scores may name instead of giving numbers.

#include <array>
#include <string_view>
#include <utility>

#include "score/score.h"

namespace tools {

namespace {

// Programs counted from 0, as they travel in a program change.
constexpr std::array<std::pair<std::string_view, int>, 30> kPrograms{{
    {"piano", 0},         {"bright_piano", 1},   {"celesta", 8},        {"glockenspiel", 9},   {"music_box", 10},
    {"vibraphone", 11},   {"marimba", 12},       {"xylophone", 13},     {"tubular_bells", 14}, {"nylon_guitar", 24},
    {"steel_guitar", 25}, {"acoustic_bass", 32}, {"finger_bass", 33},   {"pick_bass", 34},     {"synth_bass", 38},
    {"pizzicato", 45},    {"harp", 46},          {"timpani", 47},       {"strings", 48},       {"trumpet", 56},
    {"trombone", 57},     {"tuba", 58},          {"muted_trumpet", 59}, {"french_horn", 60},   {"brass", 61},
    {"synth_brass", 62},  {"flute", 73},         {"ocarina", 79},       {"kalimba", 108},      {"steel_drums", 114},
}};

// The size has to match the rows: a larger one would add elements pairing an empty name with 0,
// which a lookup of "" would match. The keys here run from 36 to 81, inside the 27..87 the parser
// demands of a key given as a number.
constexpr std::array<std::pair<std::string_view, int>, 26> kDrumKeys{{
    {"kick", 36},       {"rim", 37},       {"snare", 38},      {"clap", 39},       {"snare_soft", 40},
    {"tom_low", 45},    {"hat", 42},       {"hat_pedal", 44},  {"hat_open", 46},   {"tom_mid", 47},
    {"crash", 49},      {"tom_high", 50},  {"ride", 51},       {"tambourine", 54}, {"cowbell", 56},
    {"bongo_high", 60}, {"bongo_low", 61}, {"conga_mute", 62}, {"conga_high", 63}, {"conga_low", 64},
    {"cabasa", 69},     {"shaker", 70},    {"claves", 75},     {"wood_high", 76},  {"wood_low", 77},
    {"triangle", 81},
}};

// N is deduced from the argument, so one function serves both tables despite their different
// lengths.
template <std::size_t N>
std::optional<int> Look(const std::array<std::pair<std::string_view, int>, N>& table, std::string_view name) {
    // A linear scan, since the rows are not sorted by name; the match is exact and case-sensitive.
    for (const auto& [key, value] : table)
        if (key == name) return value;
    return std::nullopt;
}

}  // namespace

// "piano" yields an optional holding 0, so callers must test the optional and not the number in
// it.
std::optional<int> ProgramByName(std::string_view name) { return Look(kPrograms, name); }
// The parser tries this before reading the word as a number.
std::optional<int> DrumKeyByName(std::string_view name) { return Look(kDrumKeys, name); }

}  // namespace tools
