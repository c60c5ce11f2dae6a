/*
 * Turns a text recipe into a list of layers and mixes them into one mono sound. Parsing checks
 * each line and refuses a recipe without layers, so rendering can divide by a layer's length and
 * its low frequency without checking again. Bursts and swells are white noise cut to a band by
 * filters, thumps are a gliding sine, and each is shaped by an envelope over its own length. The
 * seed fixes the noise, so the same recipe repeats its sound.
 */
#include "noise/noise_recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace tools {

namespace {

// A second-order filter of the usual audio cookbook form (Butterworth, Q = 1/sqrt 2).
class Biquad {
public:
    static Biquad LowPass(double hz, double rate) { return Make(hz, rate, false); }
    static Biquad HighPass(double hz, double rate) { return Make(hz, rate, true); }

    // The older sample must be shifted before the newer one overwrites it. The history belongs to
    // the object, so one filter serves one stream of samples, fed in order.
    float operator()(float in) {
        const double out = _b0 * in + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
        _x2 = _x1;
        _x1 = in;
        _y2 = _y1;
        _y1 = out;
        return static_cast<float>(out);
    }

private:
    // The clamp keeps the corner below half the sample rate, where the formula breaks down: at
    // 48000 no corner goes above 21600 Hz. Dividing by `a0` lets the filter step do without that
    // factor.
    static Biquad Make(double hz, double rate, bool high) {
        const double w = 2 * std::numbers::pi * std::clamp(hz, 10.0, rate * 0.45) / rate;
        const double alpha = std::sin(w) / std::numbers::sqrt2;
        const double c = std::cos(w), a0 = 1 + alpha;
        Biquad f;
        f._b0 = (high ? (1 + c) / 2 : (1 - c) / 2) / a0;
        f._b1 = (high ? -(1 + c) : 1 - c) / a0;
        f._b2 = f._b0;
        f._a1 = -2 * c / a0;
        f._a2 = (1 - alpha) / a0;
        return f;
    }

    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

constexpr double kAttackSeconds = 0.001;
// Dividing by 20 turns decibels into amplitude: 0.001 at the layer's end and about 0.032 half way.
constexpr double kDecayDb = 60;

// A struck envelope: a short rise, then an exponential fall reaching -60 dB at `length`.
double Struck(double t, double length) {
    if (t < kAttackSeconds) return t / kAttackSeconds;
    return std::pow(10.0, -kDecayDb / 20.0 * (t / length));
}

// Rises to the middle and falls again, smoothly at both ends.
double Swelling(double t, double length) { return std::pow(std::sin(std::numbers::pi * t / length), 2); }

}  // namespace

// Lines may come in any order, and a repeated length or seed replaces the earlier one. Each line
// must hold at least one word, as the first is read unchecked.
NoiseRecipe ParseNoiseRecipe(const TextSource& source) {
    NoiseRecipe recipe;
    for (const auto& line : source.Lines()) {
        const auto& word = line.words[0];
        if (word == "length") {
            source.ExpectWords(line, 2, 2);
            recipe.length = source.Number(line, line.words[1]);
            if (recipe.length <= 0 || recipe.length > 30) source.Fail(line, "a length lies inside 0..30 s");
        } else if (word == "seed") {
            source.ExpectWords(line, 2, 2);
            recipe.seed = static_cast<unsigned>(source.Integer(line, line.words[1]));
        } else if (word == "burst" || word == "swell" || word == "thump") {
            source.ExpectWords(line, 6, 6);
            NoiseLayer layer;
            layer.kind = word == "burst" ? LayerKind::Burst : word == "swell" ? LayerKind::Swell : LayerKind::Thump;
            layer.start = source.Number(line, line.words[1]);
            layer.length = source.Number(line, line.words[2]);
            layer.gain = source.Number(line, line.words[3]);
            layer.low = source.Number(line, line.words[4]);
            layer.high = source.Number(line, line.words[5]);
            if (layer.start < 0 || layer.length <= 0) source.Fail(line, "a layer starts at 0 or later and lasts");
            if (layer.low <= 0 || layer.high <= 0) source.Fail(line, "frequencies are above 0 Hz");
            // A thump is exempt because its two frequencies are the start and end of a glide,
            // which may fall, as from 120 to 30 Hz.
            if (layer.kind != LayerKind::Thump && layer.low >= layer.high)
                source.Fail(line, "a noise band runs from its lower edge to its higher");
            recipe.layers.push_back(layer);
        } else {
            source.Fail(line, "unknown line \"" + word + "\"");
        }
    }
    if (recipe.layers.empty()) source.Fail("the recipe has no layer");
    return recipe;
}

Sound RenderNoise(const NoiseRecipe& recipe, int sampleRate) {
    Sound sound{sampleRate, 1, std::vector<float>(static_cast<std::size_t>(recipe.length * sampleRate), 0.0f)};
    // All noise layers draw from this one generator in turn, so adding, moving or lengthening one
    // changes the noise of those after it. Thumps draw nothing.
    std::mt19937 random(recipe.seed);
    // The engine's bits are fixed by the standard; the conversion to [-1, 1) is ours, so a bake is the same
    // with any standard library.
    const auto white = [&] { return static_cast<float>((random() >> 8) * (2.0 / 16777216.0) - 1.0); };
    for (const auto& layer : recipe.layers) {
        const auto first = static_cast<std::size_t>(layer.start * sampleRate);
        const auto count = static_cast<std::size_t>(layer.length * sampleRate);
        // The names tell the edge, not the filter: `low` is the high-pass at the band's lower
        // edge. The copies below are made before any sample runs, so they start with empty
        // histories.
        Biquad low = Biquad::HighPass(layer.low, sampleRate), high = Biquad::LowPass(layer.high, sampleRate);
        Biquad low2 = low, high2 = high;  // twice each, for steeper band edges
        double phase = 0;
        // A layer that runs past the recipe's length is cut off there, and one that starts after
        // it adds nothing.
        for (std::size_t i = 0; i < count && first + i < sound.samples.size(); ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            double value = 0;
            if (layer.kind == LayerKind::Thump) {
                // The pitch glides by equal ratios: from 120 to 30 Hz it is at 60 half way. Adding
                // up the phase keeps the wave continuous while the pitch changes.
                const double hz = layer.low * std::pow(layer.high / layer.low, t / layer.length);
                phase += 2 * std::numbers::pi * hz / sampleRate;
                value = std::sin(phase) * Struck(t, layer.length);
            } else {
                const double shaped = high2(high(low2(low(white()))));
                value = shaped * (layer.kind == LayerKind::Burst ? Struck(t, layer.length) : Swelling(t, layer.length));
            }
            // Overlapping layers add up without a limit, so the sum may pass 1 and the caller has
            // to level it.
            sound.samples[first + i] += static_cast<float>(layer.gain * value);
        }
    }
    return sound;
}

}  // namespace tools
