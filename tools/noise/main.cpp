// ludo-noise: bakes a noise recipe (noise_recipe.h) into a finished mono WAV clip, levelled to the same peak
// as every other clip.

#include <cstdio>
#include <string>

#include "common/sound.h"
#include "noise/noise_recipe.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[2]) != "--out") {
        std::fputs("usage: ludo-noise RECIPE --out CLIP.wav\n", stderr);
        return 2;
    }
    try {
        const tools::TextSource source{std::filesystem::path(argv[1])};
        tools::Sound sound = tools::RenderNoise(tools::ParseNoiseRecipe(source), 48000);
        tools::FadeOut(sound, 0.005);
        if (tools::Measure(sound).peakDb < -120) throw tools::SourceError(source.Name() + ": the sound is silent");
        tools::NormalisePeak(sound, -3);
        tools::WriteWav16(argv[3], sound);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ludo-noise: %s\n", error.what());
        return 1;
    }
    return 0;
}
