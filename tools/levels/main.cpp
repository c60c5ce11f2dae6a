// ludo-wav-levels: prints the length, peak and RMS level of WAV clips, to check that baked clips are
// levelled alike, none silent and none clipping.

#include <cstdio>

#include "common/sound.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: ludo-wav-levels CLIP.wav...\n", stderr);
        return 2;
    }
    int status = 0;
    std::printf("%-40s %8s %6s %10s %10s\n", "clip", "seconds", "chans", "peak dBFS", "RMS dBFS");
    for (int i = 1; i < argc; ++i) {
        try {
            const auto sound = tools::ReadWav(argv[i]);
            const auto levels = tools::Measure(sound);
            std::printf("%-40s %8.2f %6d %10.2f %10.2f\n", std::filesystem::path(argv[i]).filename().c_str(),
                        levels.seconds, sound.channels, levels.peakDb, levels.rmsDb);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            status = 1;
        }
    }
    return status;
}
