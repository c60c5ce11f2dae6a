#pragma once
// The emotes' timing: for each of the twelve emotes, the key frames of its cartoon, each a time in sixtieths
// of a second from the start and the number of the drawing shown from then on; and the running figure's cycle.
// A drawing is named by the emote's number in two digits, an underscore and the drawing's number in four
// ("04_0012"), the running figure's "KavrexRunSIDE_0001" to "KavrexRunSIDE_0020". The game plays these
// lists, and the baker draws exactly the drawings they name, so the two can never disagree.
//
// Plain data with no dependency, so the baker can read it too.

#include <array>
#include <cstdint>
#include <span>

namespace ui::emotes {

struct KeyFrame {
    std::uint16_t sixtieths;  // from the start of the emote
    std::uint16_t frame;      // the drawing's number
};

inline constexpr int EMOTE_COUNT = 12;
inline constexpr int RUNNING_FRAMES = 20;
inline constexpr float TICKS_PER_SECOND = 60;

inline constexpr KeyFrame EMOTE_01[] = {{0, 1},   {20, 4},  {22, 5},  {23, 6},  {25, 7},  {26, 8},  {28, 10}, {30, 11},
                                        {31, 12}, {34, 13}, {35, 14}, {36, 15}, {38, 16}, {45, 21}, {46, 22}, {49, 23},
                                        {50, 24}, {52, 26}, {53, 27}, {57, 29}, {58, 30}, {61, 32}, {63, 33}, {64, 34}};
inline constexpr KeyFrame EMOTE_02[] = {{0, 1},  {16, 2},  {18, 3},  {19, 4},  {21, 5},  {23, 6},  {26, 7},  {27, 8},
                                        {28, 9}, {31, 10}, {32, 11}, {35, 12}, {37, 13}, {38, 14}, {40, 15}, {90, 12}};
inline constexpr KeyFrame EMOTE_03[] = {{0, 1},   {20, 2},  {22, 3},  {26, 4},  {28, 6}, {31, 8},
                                        {34, 10}, {38, 13}, {40, 15}, {43, 17}, {46, 19}};
inline constexpr KeyFrame EMOTE_04[] = {{0, 1},   {9, 2},   {11, 3},  {12, 4},  {14, 5},  {16, 6},  {17, 7},  {20, 9},
                                        {23, 10}, {24, 11}, {26, 12}, {28, 14}, {31, 15}, {32, 16}, {34, 17}, {36, 18},
                                        {38, 19}, {40, 21}, {43, 22}, {44, 23}, {46, 24}, {48, 25}, {49, 26}, {52, 28},
                                        {54, 29}, {56, 30}, {57, 31}, {60, 32}, {61, 33}, {63, 34}, {64, 35}, {66, 36},
                                        {68, 37}, {69, 38}, {71, 39}, {73, 40}, {75, 1}};
inline constexpr KeyFrame EMOTE_05[] = {{0, 1},   {16, 2},  {18, 3},  {20, 5},  {22, 6},  {24, 7},  {26, 8},
                                        {28, 9},  {29, 10}, {31, 12}, {34, 13}, {35, 14}, {37, 15}, {39, 16},
                                        {40, 17}, {66, 33}, {68, 34}, {70, 35}, {72, 36}};
inline constexpr KeyFrame EMOTE_06[] = {{0, 2},   {18, 3},  {19, 4},  {20, 5},  {21, 6},  {22, 8},  {25, 9},  {26, 11},
                                        {27, 12}, {28, 13}, {29, 15}, {31, 16}, {32, 17}, {33, 18}, {34, 19}, {35, 20},
                                        {36, 21}, {38, 22}, {56, 40}, {57, 41}, {58, 43}, {61, 44}, {62, 46}, {63, 47},
                                        {64, 48}, {65, 50}, {67, 51}, {69, 53}, {71, 55}, {72, 56}, {74, 58}};
inline constexpr KeyFrame EMOTE_07[] = {
    {0, 1},   {17, 3},  {20, 4},  {22, 5},  {24, 6},  {25, 7},  {27, 8},  {28, 9},  {29, 10}, {31, 11}, {34, 12},
    {35, 13}, {37, 14}, {38, 15}, {40, 16}, {41, 17}, {43, 18}, {46, 20}, {49, 21}, {50, 22}, {52, 24}, {54, 25},
    {56, 26}, {58, 27}, {60, 28}, {62, 30}, {64, 31}, {65, 32}, {68, 33}, {70, 34}, {72, 35}, {73, 36}, {74, 37}};
inline constexpr KeyFrame EMOTE_08[] = {{0, 1},   {16, 3},  {18, 4},  {31, 21}, {34, 24}, {35, 25}, {37, 26},
                                        {38, 28}, {39, 29}, {52, 45}, {53, 46}, {54, 47}, {56, 50}};
inline constexpr KeyFrame EMOTE_09[] = {
    {0, 1},   {16, 4},  {17, 5},  {18, 6},  {19, 7},  {20, 10}, {22, 12}, {23, 14}, {24, 15}, {25, 16},
    {26, 18}, {27, 20}, {28, 22}, {29, 23}, {30, 25}, {31, 27}, {32, 28}, {33, 29}, {34, 31}, {35, 32},
    {36, 33}, {37, 35}, {38, 37}, {39, 38}, {40, 41}, {41, 42}, {42, 43}, {43, 46}, {44, 47}, {46, 50},
    {47, 51}, {48, 52}, {49, 53}, {50, 56}, {51, 57}, {52, 59}, {53, 61}, {54, 62}, {55, 63}, {56, 65},
    {57, 66}, {58, 68}, {59, 69}, {60, 71}, {61, 72}, {62, 74}, {63, 76}, {64, 78}, {65, 79}, {66, 80},
    {67, 82}, {68, 84}, {70, 86}, {71, 88}, {72, 89}, {73, 90}, {74, 93}};
inline constexpr KeyFrame EMOTE_10[] = {{0, 1},   {17, 3},  {21, 5},  {24, 7},  {27, 9},  {29, 11}, {33, 13}, {36, 15},
                                        {37, 16}, {39, 17}, {40, 18}, {41, 19}, {43, 20}, {45, 21}, {46, 22}, {48, 23}};
inline constexpr KeyFrame EMOTE_11[] = {{0, 1},   {30, 24}, {31, 25}, {35, 26}, {38, 27}, {40, 28}, {41, 29},
                                        {46, 30}, {49, 31}, {51, 32}, {53, 33}, {56, 34}, {59, 35}, {62, 36},
                                        {64, 37}, {67, 38}, {70, 39}, {71, 40}, {74, 41}};
inline constexpr KeyFrame EMOTE_12[] = {{0, 1},   {16, 2},  {18, 3},  {19, 4},  {21, 5},  {22, 6},  {25, 8},  {27, 9},
                                        {28, 10}, {30, 11}, {31, 12}, {34, 14}, {36, 15}, {39, 17}, {40, 18}, {44, 20},
                                        {48, 23}, {50, 24}, {51, 25}, {53, 26}, {54, 27}, {56, 29}, {58, 30}};

// Emote n (1..12) is EMOTES[n - 1].
inline constexpr std::array<std::span<const KeyFrame>, EMOTE_COUNT> EMOTES = {EMOTE_01, EMOTE_02, EMOTE_03, EMOTE_04,
                                                                              EMOTE_05, EMOTE_06, EMOTE_07, EMOTE_08,
                                                                              EMOTE_09, EMOTE_10, EMOTE_11, EMOTE_12};

}  // namespace ui::emotes
