#pragma once
// Remembered answers of the bot's two costliest computations: the fear of a position and the scored candidates
// of one roll. A decision meets the same positions again and again, across the six die values, across
// candidates and between the turn-start decision and the move decision after the roll. Both answers are pure
// functions of a few fields of the state, and the key holds exactly those fields: an answer is only ever taken
// for an equal key, never for an equal hash. Each thread has its own tables, allocated on its first use.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "rules/game_state.h"
#include "rules/piece.h"

namespace LudoBot::Ludo::BotMemo {

// Turns both tables off on this thread while alive, so that everything is worked out again.
class Bypass {
public:
    Bypass();
    ~Bypass();
    Bypass(const Bypass&) = delete;
    Bypass& operator=(const Bypass&) = delete;
};
[[nodiscard]] bool Enabled();

template <std::size_t Words>
struct Key {
    std::array<std::uint64_t, Words> words{};

    bool operator==(const Key&) const = default;
    [[nodiscard]] std::uint64_t Hash() const {
        std::uint64_t h = 0x243F6A8885A308D3ULL;
        for (const std::uint64_t word : words) {
            h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
            h ^= h >> 32;
        }
        h *= 0xBF58476D1CE4E5B9ULL;
        return h ^ (h >> 29);
    }
};

// Direct-mapped: a new answer replaces whatever stood in its slot.
template <typename K, typename V, std::size_t SlotCount>
class Table {
    static_assert((SlotCount & (SlotCount - 1)) == 0, "a power of two");

public:
    static constexpr std::size_t SlotOf(const K& key) { return static_cast<std::size_t>(key.Hash()) & (SlotCount - 1); }

    [[nodiscard]] const V* Find(const K& key) const {
        const Entry& entry = _entries[SlotOf(key)];
        return entry.used && entry.key == key ? &entry.value : nullptr;
    }
    void Store(const K& key, const V& value) {
        Entry& entry = _entries[SlotOf(key)];
        entry.used = true;
        entry.key = key;
        entry.value = value;
    }

private:
    struct Entry {
        bool used = false;
        K key;
        V value;
    };
    std::array<Entry, SlotCount> _entries{};
};

// The fear reads the pieces, the acting seat, the game type (sides and piece values) and which of the
// power-ups that hurt from a distance the acting seat owns.
using FearKey = Key<3>;
[[nodiscard]] FearKey MakeFearKey(const GameState& state, bool processExtraMoves);

// A fear list without the scratch fields that the fear leaves at their defaults.
class FearAnswer {
public:
    explicit FearAnswer(const PieceList& scared);
    FearAnswer() = default;
    [[nodiscard]] PieceList ToList() const;
    [[nodiscard]] int Sum() const;

private:
    std::uint8_t _count = 0;
    std::array<std::uint8_t, 16> _piece{};  // 4 * seat + id
    std::array<std::uint8_t, 16> _position{};
    std::array<int, 16> _value{};
    std::array<int, 16> _fear{};
};

// Scoring the candidates of a roll reads, besides what the fear reads, the question marks and every seat's
// power-ups that hurt from a distance; the die and both switches of the scoring complete the key. The
// side's danger cached on the state cancels out of every score, so it is not part of the key.
using MoveKey = Key<4>;
[[nodiscard]] MoveKey MakeMoveKey(const GameState& state, int dieValue, bool processExtraMove, bool forKillOrHeaven);

struct MoveAnswer {
    SeatPieces candidates;             // scored, best first
    std::optional<int> overallDanger;  // of the state, when the scoring had to work it out
};

using FearTable = Table<FearKey, FearAnswer, 1024>;
using MoveTable = Table<MoveKey, MoveAnswer, 512>;
FearTable& Fears();
MoveTable& Moves();

}  // namespace LudoBot::Ludo::BotMemo
