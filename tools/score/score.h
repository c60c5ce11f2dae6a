#pragma once
// A piece of music or a short sound as our own text score describes it (the format is documented in
// assets/audio/README.md): a tempo, a meter, and tracks of notes for General MIDI instruments, built from
// named patterns. Times are in MIDI ticks.

#include <optional>
#include <string>
#include <vector>

#include "common/text_source.h"

namespace tools {

inline constexpr int kTicksPerQuarter = 480;
inline constexpr int kDrumChannel = 9;  // the tenth channel, as General MIDI counts

struct ScoreNote {
    int tick = 0;
    int length = 0;  // ticks the key is held (the written value times the track's gate)
    int key = 60;
    int velocity = 90;
};

struct ScoreTrack {
    std::string name;
    int channel = 0;
    int program = 0;  // General MIDI program, counted from 0
    bool drums = false;
    int volume = 100;  // controller 7
    int pan = 64;      // controller 10, 64 = centre
    int reverb = 40;   // controller 91
    int chorus = 0;    // controller 93
    std::vector<ScoreNote> notes;
    int endTick = 0;  // where the track's written notes and rests end
};

// One of several takes of a short sound, so a sound heard often does not repeat exactly: the same notes moved
// by some semitones (drum tracks stay as they are, since their keys choose the drum).
struct ScoreVariant {
    std::string name;
    int semitones = 0;
};

struct Score {
    double tempo = 120;  // quarter notes a minute
    int beatsPerBar = 4;
    int beatUnit = 4;
    std::optional<int> loopBars;  // set for music that loops; a one-shot sound has none
    double tailSeconds = 2;       // rendered after the end so releases and reverb can ring out
    double gain = 0.5;            // the synthesiser's master gain while rendering
    std::vector<ScoreTrack> tracks;
    std::vector<ScoreVariant> variants;  // none: the score bakes to one clip named after its file

    [[nodiscard]] int BarTicks() const { return beatsPerBar * kTicksPerQuarter * 4 / beatUnit; }
    // The loop's length, or for a one-shot the end of its longest track.
    [[nodiscard]] int LengthTicks() const;
    [[nodiscard]] double TicksToSeconds(int ticks) const { return ticks * 60.0 / (tempo * kTicksPerQuarter); }
};

// Throws SourceError, naming the line, on anything malformed: unknown words, a bar line that falls inside a
// bar, a track of a looping score that does not fill the loop exactly.
Score ParseScore(const TextSource& source);

// Moves the melodic notes of `score` by the variant's semitones; throws SourceError for an unknown variant or
// a note pushed outside the MIDI keys.
void ApplyVariant(Score& score, std::string_view variant);

// General MIDI names the scores may use for programs and drum keys; nullopt for an unknown name.
std::optional<int> ProgramByName(std::string_view name);
std::optional<int> DrumKeyByName(std::string_view name);

}  // namespace tools
