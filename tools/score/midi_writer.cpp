/*
 * Turns a Score into the bytes of a Standard MIDI File, built up in a std::string. WriteMidiFile
 * emits the file header, then a tempo track and one track for each ScoreTrack. Those tracks are
 * first gathered as events at absolute ticks, in whatever order is handy; Chunk then sorts them,
 * turns the ticks into delta times and adds the chunk's length. The same endTick goes to each
 * chunk.
 */
#include "score/midi_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace tools {

namespace {

struct Event {
    int tick;
    int order;  // at one tick: settings first, then releases, then new notes
    std::vector<uint8_t> bytes;
};

// Most significant byte first, as MIDI files store numbers: 480 in two bytes becomes 01 E0.
void PutBig(std::string& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Delta times are variable-length quantities: seven bits a byte, high bit set on all but the last.
void PutVarLen(std::string& out, uint32_t value) {
    // Five groups of seven bits cover a 32-bit value. They are gathered lowest first and written
    // in reverse: 480 gives 60 then 03, and goes out as 83 60.
    uint8_t buffer[5];
    int count = 0;
    do {
        buffer[count++] = static_cast<uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) out.push_back(static_cast<char>(buffer[--count] | 0x80));
    out.push_back(static_cast<char>(buffer[0]));
}

std::string Chunk(std::vector<Event> events, int endTick) {
    // The sort must be stable: settings tie on tick 0 and order 0, and the bank select has to stay
    // ahead of the program change. Releases sort before new notes so that a key repeated at the
    // tick where it ends is not silenced at once.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::string body;
    int now = 0;
    for (const auto& event : events) {
        PutVarLen(body, static_cast<uint32_t>(event.tick - now));
        now = event.tick;
        body.append(event.bytes.begin(), event.bytes.end());
    }
    // Clamped because a negative difference would wrap to a huge unsigned delta.
    PutVarLen(body, static_cast<uint32_t>(std::max(0, endTick - now)));
    body += "\xFF\x2F";
    // Pushed on its own, since appending a C string stops at its first zero byte.
    body.push_back('\0');

    std::string chunk = "MTrk";
    PutBig(chunk, static_cast<uint32_t>(body.size()), 4);
    return chunk + body;
}

std::vector<uint8_t> Meta(uint8_t type, const std::string& data) {
    std::vector<uint8_t> bytes(data.size() + 3);
    bytes[0] = 0xFF;
    bytes[1] = type;
    bytes[2] = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), bytes.begin() + 3);
    return bytes;
}

std::string TempoTrack(const Score& score, int endTick) {
    // At tempo 120 this is 500000. The parser's 20..400 gives 3000000 down to 150000, which fits
    // the three bytes written below.
    const auto microsPerQuarter = static_cast<uint32_t>(std::lround(60'000'000.0 / score.tempo));
    std::string tempo;
    PutBig(tempo, microsPerQuarter, 3);
    // The meter event stores the beat unit as a power of two, so 8 becomes 3.
    int unitPower = 0;
    for (int unit = score.beatUnit; unit > 1; unit /= 2) ++unitPower;
    const std::string meter{static_cast<char>(score.beatsPerBar), static_cast<char>(unitPower), 24, 8};
    return Chunk({{0, 0, Meta(0x51, tempo)}, {0, 0, Meta(0x58, meter)}}, endTick);
}

std::string InstrumentTrack(const ScoreTrack& track, int endTick) {
    const auto channel = static_cast<uint8_t>(track.channel);
    const auto control = [&](uint8_t number, int value) {
        return Event{0, 0, {static_cast<uint8_t>(0xB0 | channel), number, static_cast<uint8_t>(value)}};
    };
    std::vector<Event> events{
        {0, 0, Meta(0x03, track.name)},
        control(0, 0),  // bank 0: the General MIDI set
        {0, 0, {static_cast<uint8_t>(0xC0 | channel), static_cast<uint8_t>(track.drums ? 0 : track.program)}},
        control(7, track.volume),
        control(10, track.pan),
        control(11, 127),
        control(91, track.reverb),
        control(93, track.chorus),
    };
    for (const auto& note : track.notes) {
        const auto key = static_cast<uint8_t>(note.key);
        events.push_back(
            {note.tick, 2, {static_cast<uint8_t>(0x90 | channel), key, static_cast<uint8_t>(note.velocity)}});
        events.push_back({note.tick + note.length, 1, {static_cast<uint8_t>(0x80 | channel), key, 64}});
    }
    return Chunk(std::move(events), endTick);
}

}  // namespace

std::string WriteMidiFile(const Score& score, int endTick) {
    std::string file = "MThd";
    PutBig(file, 6, 4);
    PutBig(file, 1, 2);  // format 1
    // One more than the instruments, for the tempo track.
    PutBig(file, static_cast<uint32_t>(score.tracks.size() + 1), 2);
    PutBig(file, kTicksPerQuarter, 2);
    file += TempoTrack(score, endTick);
    for (const auto& track : score.tracks) file += InstrumentTrack(track, endTick);
    return file;
}

}  // namespace tools
