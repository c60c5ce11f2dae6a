#pragma once
// Writes a score as a Standard MIDI File (format 1: a tempo track, then one track per instrument).

#include <string>

#include "score/score.h"

namespace tools {

// Every track ends at `endTick`, past the last note, so a renderer plays on through the tail.
std::string WriteMidiFile(const Score& score, int endTick);

}  // namespace tools
