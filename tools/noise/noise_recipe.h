#pragma once
// A recipe of shaped noise for the sounds that are not music: dice, blasts, whooshes. A recipe is a list of
// layers mixed together, each one line:
//
//   length 0.8                              # seconds of sound
//   seed 7                                  # the noise is the same on every bake
//   burst START LENGTH GAIN LOW HIGH        # noise between LOW and HIGH Hz, struck and dying away
//   swell START LENGTH GAIN LOW HIGH        # the same noise rising to the middle and falling again
//   thump START LENGTH GAIN FROM TO         # a sine gliding from FROM to TO Hz, struck and dying away
//
// Times are seconds, gains linear; a struck layer decays to -60 dB at its end.

#include <vector>

#include "common/sound.h"
#include "common/text_source.h"

namespace tools {

enum class LayerKind { Burst, Swell, Thump };

struct NoiseLayer {
    LayerKind kind = LayerKind::Burst;
    double start = 0, length = 0.1, gain = 1;
    double low = 100, high = 8000;  // band edges in Hz, or a thump's start and end pitch
};

struct NoiseRecipe {
    double length = 1;
    unsigned seed = 1;
    std::vector<NoiseLayer> layers;
};

NoiseRecipe ParseNoiseRecipe(const TextSource& source);
// Mono at `sampleRate`, not yet levelled.
Sound RenderNoise(const NoiseRecipe& recipe, int sampleRate);

}  // namespace tools
