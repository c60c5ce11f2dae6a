// ludo-score: bakes a text score into a finished WAV clip. The score becomes a MIDI file, FluidSynth plays
// it through the General MIDI sound bank, and the render is finished here: a loop gets its tail folded into
// its start so it joins without a click, a one-shot loses its silences, and both are levelled to one peak.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/sound.h"
#include "common/text_source.h"
#include "score/midi_writer.h"
#include "score/score.h"

extern char** environ;

namespace tools {
namespace {

constexpr int kSampleRate = 48000;
constexpr double kOneShotSilenceDb = 60;  // what lies this far under the peak counts as silence

struct Options {
    std::filesystem::path score, out, midi, fluidsynth = "fluidsynth", soundfont;
    std::string variant;
    double peakDb = -3;
};

constexpr const char* USAGE =
    "usage: ludo-score SCORE --out CLIP.wav --soundfont FILE [--variant NAME] [--midi FILE.mid]\n"
    "                  [--fluidsynth PATH] [--peak-db DB]\n";

std::optional<Options> ReadOptions(CommandLine& line) {
    Options options;
    while (line.Next()) {
        const std::string arg = line.Current();
        if (arg == "--out")
            options.out = line.Value();
        else if (arg == "--midi")
            options.midi = line.Value();
        else if (arg == "--fluidsynth")
            options.fluidsynth = line.Value();
        else if (arg == "--soundfont")
            options.soundfont = line.Value();
        else if (arg == "--peak-db")
            options.peakDb = std::stod(line.Value());
        else if (arg == "--variant")
            options.variant = line.Value();
        else if (!arg.starts_with("--") && options.score.empty())
            options.score = arg;
        else
            return std::nullopt;
    }
    if (options.score.empty() || options.out.empty() || options.soundfont.empty()) return std::nullopt;
    if (options.midi.empty()) options.midi = std::filesystem::path(options.out).replace_extension(".mid");
    return options;
}

// Runs a program with its output sent to /dev/null and waits for it; throws when it fails.
void Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw SourceError("cannot start " + command[0] + ": " + std::strerror(error));
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw SourceError(command[0] + " failed");
}

void Bake(const Options& options) {
    const TextSource source(options.score);
    Score score = ParseScore(source);
    if (!options.variant.empty()) ApplyVariant(score, options.variant);
    const int length = score.LengthTicks();
    const int tailTicks = static_cast<int>(std::ceil(score.tailSeconds * score.tempo * kTicksPerQuarter / 60.0));
    WriteFileAtomically(options.midi, WriteMidiFile(score, length + tailTicks));

    auto render = options.midi;
    render.replace_extension(".render.wav");
    char gain[32];
    std::snprintf(gain, sizeof gain, "%.3f", score.gain);
    // Only the instruments the score plays are decoded from the sound bank, not all of it: the same render
    // for a fraction of the start-up.
    Run({options.fluidsynth.string(),
         "-n",
         "-i",
         "-q",
         "-o",
         "synth.dynamic-sample-loading=1",
         "-R",
         "1",
         "-C",
         "1",
         "-T",
         "wav",
         "-O",
         "float",
         "-r",
         std::to_string(kSampleRate),
         "-g",
         gain,
         "-F",
         render.string(),
         options.soundfont.string(),
         options.midi.string()});
    Sound sound = ReadWav(render);
    std::filesystem::remove(render);
    if (sound.sampleRate != kSampleRate) throw SourceError(render.string() + ": rendered at the wrong rate");

    if (score.loopBars) {
        FoldLoopTail(sound, static_cast<std::size_t>(std::lround(score.TicksToSeconds(length) * kSampleRate)));
    } else {
        // The synthesiser plays on until every voice has died; a one-shot ends with its tail.
        const auto frames = static_cast<std::size_t>((score.TicksToSeconds(length) + score.tailSeconds) * kSampleRate);
        sound.samples.resize(std::min(sound.samples.size(), frames * static_cast<std::size_t>(sound.channels)));
        TrimSilence(sound, kOneShotSilenceDb);
        FadeIn(sound, 0.0005);  // the cut may land mid-wave
        FadeOut(sound, 0.04);
    }
    if (Measure(sound).peakDb < -120) throw SourceError(options.score.string() + ": the render is silent");
    NormalisePeak(sound, options.peakDb);
    WriteWav16(options.out, sound);
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    return tools::RunBaker("ludo-score", tools::USAGE, argc, argv, tools::ReadOptions, tools::Bake);
}
