// ludo-emote-frames: draws every drawing the emotes' key frames name, and the running figure's cycle, as SVG.
//
//   ludo-emote-frames --emotes DIR --running DIR
//
// Every emote is the same face, posed: one drawing whose eyes, brows, mouth, colour, squash and props take
// their values from the emote's own little timeline at the drawing's number. The running figure is the
// game's worker in profile, one drawing per twentieth of its stride.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "emotes/face.h"
#include "ui/emotes/emote_steps.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path emotesDir, runningDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--emotes")
            emotesDir = argv[i + 1];
        else if (arg == "--running")
            runningDir = argv[i + 1];
    }
    if (emotesDir.empty() || runningDir.empty()) {
        std::fputs("usage: ludo-emote-frames --emotes DIR --running DIR\n", stderr);
        return 2;
    }
    std::filesystem::create_directories(emotesDir);
    std::filesystem::create_directories(runningDir);
    int written = 0;
    for (int emote = 1; emote <= ui::emotes::EMOTE_COUNT; ++emote) {
        std::set<int> frames;
        for (const auto& key : ui::emotes::EMOTES[static_cast<std::size_t>(emote) - 1]) frames.insert(key.frame);
        for (int frame : frames) {
            char name[32];
            std::snprintf(name, sizeof name, "%02d_%04d.svg", emote, frame);
            if (!Write(emotesDir / name, emote_frames::DrawFace(emote_frames::PoseOf(emote, frame)))) {
                std::fprintf(stderr, "cannot write %s\n", (emotesDir / name).c_str());
                return 1;
            }
            ++written;
        }
    }
    for (int k = 0; k < ui::emotes::RUNNING_FRAMES; ++k) {
        char name[40];
        std::snprintf(name, sizeof name, "KavrexRunSIDE_%04d.svg", k + 1);
        if (!Write(runningDir / name, emote_frames::DrawRunner(static_cast<double>(k) / ui::emotes::RUNNING_FRAMES)))
            return 1;
        ++written;
    }
    std::printf("%d drawings\n", written);
    return 0;
}
