// ludo-score: bakes a text score into a finished WAV clip, or each of its takes into one. The score becomes a
// MIDI file, FluidSynth plays it through the General MIDI sound bank, and the render is finished here: a loop
// gets its tail folded into its start so it joins without a click, a one-shot loses its silences, and both are
// mixed down when asked and levelled to one peak.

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

constexpr double kOneShotSilenceDb = 60;  // what lies this far under the peak counts as silence

struct Options {
    // `out` is the clip; with `takesInto`, the folder that gets every take of the score as NAME.wav instead.
    std::filesystem::path score, out, takesInto, midi, fluidsynth = "fluidsynth", soundfont;
    std::string variant;
    double peakDb = -3;
    int sampleRate = 48000;
    bool mono = false;  // the channels mixed down to one
};

constexpr const char* USAGE =
    "usage: ludo-score SCORE (--out CLIP.wav [--variant NAME] | --takes-into DIR) --soundfont FILE [--midi FILE.mid]\n"
    "                  [--fluidsynth PATH] [--peak-db DB] [--rate HZ] [--mono]\n";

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
        else if (arg == "--takes-into")
            options.takesInto = line.Value();
        else if (arg == "--rate")
            options.sampleRate = std::stoi(line.Value());
        else if (arg == "--mono")
            options.mono = true;
        else if (!arg.starts_with("--") && options.score.empty())
            options.score = arg;
        else
            return std::nullopt;
    }
    if (options.score.empty() || options.out.empty() == options.takesInto.empty() || options.soundfont.empty())
        return std::nullopt;
    if (!options.takesInto.empty() && !options.variant.empty()) return std::nullopt;
    if (options.sampleRate < 8000 || options.sampleRate > 96000) return std::nullopt;
    if (options.midi.empty())
        options.midi = options.out.empty() ? options.takesInto / (options.score.stem().string() + ".mid")
                                           : std::filesystem::path(options.out).replace_extension(".mid");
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

// Plays `midi` through the synthesiser into a float render at `rate`, and reads it back.
Sound Render(const Options& options, double gainValue) {
    auto render = options.midi;
    render.replace_extension(".render.wav");
    char gain[32];
    std::snprintf(gain, sizeof gain, "%.3f", gainValue);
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
         std::to_string(options.sampleRate),
         "-g",
         gain,
         "-F",
         render.string(),
         options.soundfont.string(),
         options.midi.string()});
    Sound sound = ReadWav(render);
    std::filesystem::remove(render);
    if (sound.sampleRate != options.sampleRate) throw SourceError(render.string() + ": rendered at the wrong rate");
    return sound;
}

// The finishing every clip gets: a loop folds its tail into its start, a one-shot is cut to its notes and
// tail, loses its silences and fades at both ends; then the mixdown and the level.
void Finish(Sound& sound, const Score& score, const Options& options, const std::filesystem::path& out) {
    const int length = score.LengthTicks();
    const int rate = options.sampleRate;
    if (score.loopBars) {
        FoldLoopTail(sound, static_cast<std::size_t>(std::lround(score.TicksToSeconds(length) * rate)));
    } else {
        // The synthesiser plays on until every voice has died; a one-shot ends with its tail.
        const auto frames = static_cast<std::size_t>((score.TicksToSeconds(length) + score.tailSeconds) * rate);
        sound.samples.resize(std::min(sound.samples.size(), frames * static_cast<std::size_t>(sound.channels)));
        TrimSilence(sound, kOneShotSilenceDb);
        FadeIn(sound, 0.0005);  // the cut may land mid-wave
        FadeOut(sound, 0.04);
    }
    if (options.mono) MakeMono(sound);
    if (Measure(sound).peakDb < -120) throw SourceError(options.score.string() + ": the render is silent");
    NormalisePeak(sound, options.peakDb);
    WriteWav16(out, sound);
}

int TailTicks(const Score& score, double seconds) {
    return static_cast<int>(std::ceil(seconds * score.tempo * kTicksPerQuarter / 60.0));
}

void Bake(const Options& options) {
    const TextSource source(options.score);
    Score score = ParseScore(source);
    if (options.takesInto.empty()) {
        if (!options.variant.empty()) ApplyVariant(score, options.variant);
        WriteFileAtomically(options.midi,
                            WriteMidiFile(score, score.LengthTicks() + TailTicks(score, score.tailSeconds)));
        Sound sound = Render(options, score.gain);
        Finish(sound, score, options, options.out);
        return;
    }

    // Every take in one run of the synthesiser (its start-up costs more than a short clip's playing): take k
    // starts k slots in, a slot being the take, its tail and a gap long enough for the reverb to die away.
    if (score.variants.empty() || score.loopBars) throw SourceError(options.score.string() + ": has no takes to bake");
    constexpr double kGapSeconds = 3;
    const int slot = score.LengthTicks() + TailTicks(score, score.tailSeconds + kGapSeconds);
    Score all = score;
    for (auto& track : all.tracks) track.notes.clear();
    for (std::size_t k = 0; k < score.variants.size(); ++k) {
        Score take = score;
        ApplyVariant(take, score.variants[k].name);
        for (std::size_t t = 0; t < take.tracks.size(); ++t)
            for (ScoreNote note : take.tracks[t].notes) {
                note.tick += static_cast<int>(k) * slot;
                all.tracks[t].notes.push_back(note);
            }
    }
    const int end = static_cast<int>(score.variants.size()) * slot;
    for (auto& track : all.tracks) track.endTick = end;
    WriteFileAtomically(options.midi, WriteMidiFile(all, end));
    const Sound render = Render(options, score.gain);
    const auto channels = static_cast<std::size_t>(render.channels);
    std::filesystem::create_directories(options.takesInto);
    for (std::size_t k = 0; k < score.variants.size(); ++k) {
        const auto first =
            static_cast<std::size_t>(std::lround(score.TicksToSeconds(static_cast<int>(k) * slot) * render.sampleRate));
        Sound take{render.sampleRate, render.channels, {}};
        if (first * channels < render.samples.size())
            take.samples.assign(render.samples.begin() + static_cast<std::ptrdiff_t>(first * channels),
                                render.samples.end());
        Finish(take, score, options, options.takesInto / (score.variants[k].name + ".wav"));
    }
}

}  // namespace
}  // namespace tools

int main(int argc, char** argv) {
    return tools::RunBaker("ludo-score", tools::USAGE, argc, argv, tools::ReadOptions, tools::Bake);
}
