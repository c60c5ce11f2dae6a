// Reads a text score into notes. Patterns are expanded where a track plays them, so bar checks and the
// track's velocity work on the track's own time.

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "score/score.h"

namespace tools {

namespace {

// A track's own lines are depth 0, so eight patterns may nest below it and a ninth fails.
constexpr int kMaxPatternDepth = 8;

// The running state of one track while its lines are played. It is passed by reference through
// nested patterns, so a velocity or note length set inside a pattern still holds after it.
// ReadTrack makes a new one for each track, so nothing carries over to the next.
struct Cursor {
    ScoreTrack* track = nullptr;
    int tick = 0;
    int lastLength = kTicksPerQuarter;
    int velocity = 90;
    double gate = 0.9;
    int transpose = 0;
};

// Makes one pass over the lines. Pattern blocks are only stored, header lines fill _score, and a
// track block is expanded into notes as soon as its "end" is found. A pattern must therefore stand
// above the track that plays it, though patterns may name each other in either order. The meter
// must also come before the tracks, as bar lines are checked against the meter known at that
// moment.
class Parser {
public:
    explicit Parser(const TextSource& source) : _source(source), _lines(source.Lines()) {}

    Score Run() {
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            const auto& line = _lines[i];
            const auto& word = line.words[0];
            if (word == "pattern") {
                // ReadBlock returns the index of the "end" line, and the loop's own increment
                // steps past it. A second block of the same name adds its lines to the first.
                i = ReadBlock(i, _patterns[Name(line)]);
            } else if (word == "track") {
                std::vector<const SourceLine*> body;
                // Kept because i moves to the "end" line before ReadTrack needs the header.
                const std::size_t header = i;
                i = ReadBlock(i, body);
                ReadTrack(_lines[header], body);
            } else {
                Header(line);
            }
        }
        if (_score.tracks.empty()) _source.Fail("the score has no track");
        if (_score.loopBars) {
            // Checked only after the last line, since "bars" may come after the tracks. Four bars
            // of 3/4 are 4 * 1440 = 5760 ticks, and each track's notes and rests must add up to
            // exactly that.
            const int loop = _score.LengthTicks();
            for (const auto& track : _score.tracks)
                if (track.endTick != loop)
                    _source.Fail("track \"" + track.name + "\" lasts " + Bars(track.endTick) + " but the loop is " +
                                 Bars(loop));
        }
        // A member is not moved implicitly on return. The move empties _score, so a parser runs
        // once.
        return std::move(_score);
    }

private:
    [[nodiscard]] std::string Bars(int ticks) const {
        const int bar = _score.BarTicks();
        std::string text = std::to_string(ticks / bar) + " bars";
        if (ticks % bar != 0) text += " and " + std::to_string(ticks % bar) + " ticks";
        return text;
    }

    std::string Name(const SourceLine& line) const {
        if (line.words.size() < 2) _source.Fail(line, "\"" + line.words[0] + "\" needs a name");
        return line.words[1];
    }

    // Collects the lines after `start` up to its "end"; returns the index of that "end".
    std::size_t ReadBlock(std::size_t start, std::vector<const SourceLine*>& body) const {
        for (std::size_t i = start + 1; i < _lines.size(); ++i) {
            const auto& word = _lines[i].words[0];
            if (word == "end") return i;
            // Blocks do not nest, so a new one starting here means an "end" was forgotten;
            // stopping now lets the message name the block left open.
            if (word == "track" || word == "pattern")
                _source.Fail(_lines[i], "\"" + _lines[start].words[0] + "\" at line " +
                                            std::to_string(_lines[start].number) + " has no \"end\"");
            body.push_back(&_lines[i]);
        }
        // Nothing is returned after this, so the function relies on Fail to throw.
        _source.Fail(_lines[start], "no \"end\" for this " + _lines[start].words[0]);
    }

    void Header(const SourceLine& line) {
        const auto& word = line.words[0];
        if (word == "tempo") {
            _source.ExpectWords(line, 2, 2);
            _score.tempo = _source.Number(line, line.words[1]);
            if (_score.tempo < 20 || _score.tempo > 400) _source.Fail(line, "the tempo lies outside 20..400");
        } else if (word == "meter") {
            _source.ExpectWords(line, 2, 2);
            const auto slash = line.words[1].find('/');
            if (slash == std::string::npos) _source.Fail(line, "a meter is written like 4/4");
            _score.beatsPerBar = _source.Integer(line, std::string_view(line.words[1]).substr(0, slash));
            _score.beatUnit = _source.Integer(line, std::string_view(line.words[1]).substr(slash + 1));
            // These three units keep a beat at a whole number of ticks (960, 480 or 240) and are
            // powers of two, as the MIDI meter event requires. 6/8 makes a bar of 6 * 240 = 1440
            // ticks.
            if (_score.beatsPerBar < 1 || (_score.beatUnit != 2 && _score.beatUnit != 4 && _score.beatUnit != 8))
                _source.Fail(line, "the meter's beat is a half, a quarter or an eighth");
        } else if (word == "bars") {
            _source.ExpectWords(line, 2, 2);
            _score.loopBars = _source.Integer(line, line.words[1]);
            if (*_score.loopBars < 1) _source.Fail(line, "a loop has at least one bar");
        } else if (word == "tail") {
            _source.ExpectWords(line, 2, 2);
            // A negative tail is taken as none instead of being refused.
            _score.tailSeconds = std::max(0.0, _source.Number(line, line.words[1]));
        } else if (word == "gain") {
            _source.ExpectWords(line, 2, 2);
            _score.gain = _source.Number(line, line.words[1]);
            if (_score.gain <= 0 || _score.gain >= 10) _source.Fail(line, "the gain lies inside 0..10");
        } else if (word == "variant") {
            _source.ExpectWords(line, 3, 3);
            // Only recorded here; whether the shifted notes stay within the MIDI keys is checked
            // when ApplyVariant moves them.
            _score.variants.push_back({line.words[1], _source.Integer(line, line.words[2])});
        } else {
            _source.Fail(line, "unknown directive \"" + word + "\"");
        }
    }

    void ReadTrack(const SourceLine& header, const std::vector<const SourceLine*>& body) {
        ScoreTrack track;
        track.name = Name(header);
        Cursor cursor;
        // Words 0 and 1 are "track" and its name.
        for (std::size_t i = 2; i < header.words.size(); ++i) {
            const auto& option = header.words[i];
            if (option == "drums") {
                track.drums = true;
                continue;
            }
            const auto equals = option.find('=');
            if (equals == std::string::npos) _source.Fail(header, "track options are written key=value");
            const std::string key = option.substr(0, equals);
            const std::string_view value = std::string_view(option).substr(equals + 1);
            // A lambda, so that the value is read as an integer only for the options that call it;
            // gate takes a fraction and program may be a name.
            const auto midiValue = [&] {
                const int v = _source.Integer(header, value);
                if (v < 0 || v > 127) _source.Fail(header, key + " lies inside 0..127");
                return v;
            };
            if (key == "program") {
                // Names are tried first and only a leading digit falls back to a number, so a
                // misspelt instrument is reported as an unknown name and not as a bad integer.
                if (auto named = ProgramByName(value))
                    track.program = *named;
                else if (!value.empty() && std::isdigit(static_cast<unsigned char>(value[0])))
                    track.program = midiValue();
                else
                    _source.Fail(header, "no General MIDI program called \"" + std::string(value) + "\"");
            } else if (key == "volume") {
                track.volume = midiValue();
            } else if (key == "pan") {
                track.pan = midiValue();
            } else if (key == "reverb") {
                track.reverb = midiValue();
            } else if (key == "chorus") {
                track.chorus = midiValue();
            } else if (key == "velocity") {
                cursor.velocity = midiValue();
            } else if (key == "gate") {
                cursor.gate = _source.Number(header, value);
                // A gate above 1 holds a note past its written length, into the notes that follow.
                if (cursor.gate <= 0 || cursor.gate > 4) _source.Fail(header, "the gate lies inside 0..4");
            } else if (key == "transpose") {
                cursor.transpose = _source.Integer(header, value);
            } else {
                _source.Fail(header, "unknown track option \"" + key + "\"");
            }
        }
        // Drum tracks share one channel and use up none of the melodic ones. This waits until all
        // options are read, because "drums" may stand anywhere among them.
        track.channel = track.drums ? kDrumChannel : NextChannel(header);
        cursor.track = &track;
        Play(body, cursor, 0);
        // Taken from the cursor and not from the last note, so closing rests count towards the
        // length.
        track.endTick = cursor.tick;
        _score.tracks.push_back(std::move(track));
    }

    // Hands out 0 to 8, then 10 to 15, skipping the drum channel. That allows fifteen melodic
    // tracks; the sixteenth fails.
    int NextChannel(const SourceLine& header) {
        if (_nextChannel == kDrumChannel) ++_nextChannel;
        if (_nextChannel > 15) _source.Fail(header, "more tracks than MIDI channels");
        return _nextChannel++;
    }

    void Play(const std::vector<const SourceLine*>& body, Cursor& cursor, int depth) {
        // Stops a pattern that plays itself, directly or through others, from recursing without
        // end. The call to front() needs a non-empty body, which PlayPatterns ensures before it
        // goes a level deeper.
        if (depth > kMaxPatternDepth) _source.Fail(*body.front(), "patterns nest too deep (does one play itself?)");
        for (const SourceLine* line : body) {
            if (line->words[0] == "play") {
                PlayPatterns(*line, cursor, depth);
                continue;
            }
            for (const auto& word : line->words) Token(*line, word, cursor);
        }
    }

    // "play a b x2 c": each name optionally followed by a repeat count.
    void PlayPatterns(const SourceLine& line, Cursor& cursor, int depth) {
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            const auto found = _patterns.find(line.words[i]);
            if (found == _patterns.end()) _source.Fail(line, "no pattern called \"" + line.words[i] + "\"");
            int times = 1;
            // "play a b x2 c" plays a, b, b, c. A lone "x" is still a pattern name, but a longer
            // word starting with x is taken as a count when it follows a name.
            if (i + 1 < line.words.size() && line.words[i + 1].size() > 1 && line.words[i + 1][0] == 'x') {
                times = _source.Integer(line, std::string_view(line.words[i + 1]).substr(1));
                // Steps over the count so the loop does not look it up as a pattern.
                ++i;
            }
            if (found->second.empty()) _source.Fail(line, "pattern \"" + found->first + "\" is empty");
            for (int n = 0; n < times; ++n) Play(found->second, cursor, depth + 1);
        }
    }

    void Token(const SourceLine& line, std::string_view word, Cursor& cursor) {
        if (word == "|") {
            // Measured from the start of the track, even inside a pattern. In 4/4 a bar is 1920
            // ticks, so a bar line at tick 2400 is reported as 480 ticks into bar 2.
            const int into = cursor.tick % _score.BarTicks();
            if (into != 0)
                _source.Fail(line, "a bar line falls " + std::to_string(into) + " ticks into bar " +
                                       std::to_string(cursor.tick / _score.BarTicks() + 1) + " of track \"" +
                                       cursor.track->name + "\"");
            return;
        }
        if (word.starts_with("v=")) {
            cursor.velocity = _source.Integer(line, word.substr(2));
            if (cursor.velocity < 1 || cursor.velocity > 127) _source.Fail(line, "a velocity lies inside 1..127");
            return;
        }
        const auto colon = word.find(':');
        // The length sticks until another is written: in "c4:8 d4" both notes last 240 ticks. A
        // rest sets it too.
        if (colon != std::string_view::npos) cursor.lastLength = Duration(line, word.substr(colon + 1));
        const std::string_view pitches = word.substr(0, colon);
        if (pitches != "r") {
            std::size_t at = 0;
            // The comparison includes the end so that a trailing plus, as in "c4+", yields an
            // empty pitch for Key to refuse. For "c4+e4", at goes 0, 3, 6 and the loop ends after
            // two notes.
            while (at <= pitches.size()) {
                const auto plus = std::min(pitches.find('+', at), pitches.size());
                const int key = Key(line, pitches.substr(at, plus - at), cursor);
                // A quarter at gate 0.9 is held for 432 ticks. At least one tick is kept because
                // the MIDI writer puts releases before new notes at the same tick, so a note of no
                // length would be released before it began.
                const int held = std::max(1, static_cast<int>(cursor.lastLength * cursor.gate));
                cursor.track->notes.push_back({cursor.tick, held, key, cursor.velocity});
                at = plus + 1;
            }
        }
        // Advances once for a whole chord, and by the written length, so the gate never shifts the
        // notes that follow.
        cursor.tick += cursor.lastLength;
    }

    // "4" a quarter, "8." a dotted eighth, "8t" an eighth of a triplet.
    int Duration(const SourceLine& line, std::string_view text) const {
        // The marks may come in either order and combine; repeating one changes nothing.
        bool dotted = false, triplet = false;
        while (!text.empty() && (text.back() == '.' || text.back() == 't')) {
            (text.back() == '.' ? dotted : triplet) = true;
            text.remove_suffix(1);
        }
        const int division = _source.Integer(line, text);
        if (division != 1 && division != 2 && division != 4 && division != 8 && division != 16 && division != 32)
            _source.Fail(line, "a note value is 1, 2, 4, 8, 16 or 32");
        // The divisions are exact for every allowed value. An eighth is 240 ticks, dotted 360, as
        // a triplet 160; the shortest, a thirty-second, is 60, 90 and 40.
        int ticks = kTicksPerQuarter * 4 / division;
        if (dotted) ticks += ticks / 2;
        if (triplet) ticks = ticks * 2 / 3;
        return ticks;
    }

    int Key(const SourceLine& line, std::string_view text, const Cursor& cursor) const {
        if (text.empty()) _source.Fail(line, "a note has no pitch");
        // The transpose is not applied to drums, whose keys select the instrument.
        if (cursor.track->drums) {
            if (auto named = DrumKeyByName(text)) return *named;
            const int key = _source.Integer(line, text);
            if (key < 27 || key > 87) _source.Fail(line, "a drum key lies inside 27..87");
            return key;
        }
        static const std::map<char, int> kSteps{{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5}, {'g', 7}, {'a', 9}, {'b', 11}};
        const auto step = kSteps.find(text[0]);
        if (step == kSteps.end()) _source.Fail(line, "\"" + std::string(text) + "\" is not a note like c4 or f#3");
        int key = step->second;
        std::size_t at = 1;
        // Starts after the letter, so the first b in "bb3" is the note and the second a flat: 11 -
        // 1 + 48 = 58.
        for (; at < text.size() && (text[at] == '#' || text[at] == 'b'); ++at) key += text[at] == '#' ? 1 : -1;
        const int octave = _source.Integer(line, text.substr(at));
        // Octave -1 starts at key 0, so c4 is 12 * 5 = 60 and f#3 is 6 + 48 = 54. The range is
        // checked after the transpose, on the key that will sound.
        key += 12 * (octave + 1) + cursor.transpose;
        if (key < 0 || key > 127) _source.Fail(line, "\"" + std::string(text) + "\" lies outside the MIDI keys");
        return key;
    }

    const TextSource& _source;
    const std::vector<SourceLine>& _lines;
    // Points into _lines instead of copying it, so the source's lines must stay in place while the
    // parser lives.
    std::map<std::string, std::vector<const SourceLine*>> _patterns;
    Score _score;
    int _nextChannel = 0;
};

}  // namespace

int Score::LengthTicks() const {
    if (loopBars) return *loopBars * BarTicks();
    // Stays 0 when there are no tracks.
    int length = 0;
    for (const auto& track : tracks) length = std::max(length, track.endTick);
    return length;
}

Score ParseScore(const TextSource& source) { return Parser(source).Run(); }

// Changes the notes in place, so applying two variants to one score adds their shifts; a caller
// that wants several takes starts each from a fresh copy. If a note leaves the range, those before
// it have already moved when the error is thrown.
void ApplyVariant(Score& score, std::string_view variant) {
    const auto found = std::find_if(score.variants.begin(), score.variants.end(),
                                    [&](const ScoreVariant& v) { return v.name == variant; });
    if (found == score.variants.end()) throw SourceError("the score has no variant \"" + std::string(variant) + "\"");
    for (auto& track : score.tracks) {
        if (track.drums) continue;
        for (auto& note : track.notes) {
            note.key += found->semitones;
            if (note.key < 0 || note.key > 127) throw SourceError("variant " + found->name + " leaves the MIDI keys");
        }
    }
}

}  // namespace tools
