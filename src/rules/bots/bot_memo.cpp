/*
 * Builds the keys for remembered fears and move scores, packs fear lists for storage and gives
 * each thread its tables. A key has to cover whatever its computation reads, or an answer for one
 * position would be returned for another. The tables do not look at the bypass themselves; callers
 * ask Enabled.
 */
#include "rules/bots/bot_memo.h"

#include <cassert>
#include <cstring>

#include "rules/bots/bot_rules.h"
#include "rules/bots/game_utils_ai.h"

namespace LudoBot::Ludo::BotMemo {

namespace {

// A depth instead of a flag, so nested bypasses keep the tables off until the outermost one ends.
thread_local int bypassDepth = 0;

// Three bits: fireball, kamikaze, teleport.
std::uint64_t ThreatBits(const GameState& state, int seat) {
    const OwnedPowerUps owned = GameUtilsAI::GetAvailablePowerUps(seat, state.PowerUps);
    const BotRules::ThreateningPowerUps threats =
        BotRules::FindThreateningPowerUps(std::span<const int>(owned.begin(), owned.size()));
    return (threats.fireball ? 1U : 0U) | (threats.kamikaze ? 2U : 0U) | (threats.teleport ? 4U : 0U);
}

// The seat takes bits 0-1 and the game type bits 2-3: seat 3 with type value 1 gives 7. A type
// value above 3 would share its code with a lower one.
std::uint64_t SeatAndType(const GameState& state) {
    return static_cast<std::uint64_t>(state.ActingPlayer & 3) |
           static_cast<std::uint64_t>(static_cast<int>(state.GameType) & 3) << 2;
}

// Copies 8 bytes from element 0 and 8 from element 8, which meet without a gap only while the
// elements are one byte wide.
void PutPieces(const GameState& state, std::uint64_t& first, std::uint64_t& second) {
    std::memcpy(&first, state.Pieces.data(), sizeof first);
    std::memcpy(&second, state.Pieces.data() + sizeof first, sizeof second);
}

// The thread-local part is just a pointer; the large table itself lives on the heap until its
// thread ends, so the reference must not outlive the thread.
template <typename T>
T& ThreadTable() {
    thread_local std::unique_ptr<T> table;
    if (!table) table = std::make_unique<T>();
    return *table;
}

}  // namespace

Bypass::Bypass() { ++bypassDepth; }
Bypass::~Bypass() { --bypassDepth; }
bool Enabled() { return bypassDepth == 0; }

FearKey MakeFearKey(const GameState& state, bool processExtraMoves) {
    assert(state.ActingPlayer >= 0 && state.ActingPlayer < 4);
    FearKey key;
    PutPieces(state, key.words[0], key.words[1]);
    // Seat 2, type value 0, a kamikaze and the switch on give 2 + 32 + 128 = 162.
    key.words[2] = SeatAndType(state) | ThreatBits(state, state.ActingPlayer) << 4 |
                   static_cast<std::uint64_t>(processExtraMoves ? 1 : 0) << 7;
    return key;
}

MoveKey MakeMoveKey(const GameState& state, int dieValue, bool processExtraMove, bool forKillOrHeaven) {
    assert(state.ActingPlayer >= 0 && state.ActingPlayer < 4);
    MoveKey key;
    PutPieces(state, key.words[0], key.words[1]);
    std::uint32_t marks = 0;
    std::memcpy(&marks, state.QuestionMarks.data(), sizeof marks);
    // The question marks fill the low 32 bits, so seat and type start above them.
    key.words[2] = marks | SeatAndType(state) << 32;
    std::uint64_t threats = 0;
    // Three bits per seat fill bits 0-11: a fireball of seat 2 sets bit 6. The switches follow at
    // 12 and 13.
    for (int seat = 0; seat < 4; ++seat) threats |= ThreatBits(state, seat) << (3 * seat);
    key.words[3] = threats | static_cast<std::uint64_t>(processExtraMove ? 1 : 0) << 12 |
                   static_cast<std::uint64_t>(forKillOrHeaven ? 1 : 0) << 13 |
                   static_cast<std::uint64_t>(static_cast<std::uint32_t>(dieValue)) << 32;
    return key;
}

// Holds at most 16 pieces. Seat 2 with id 3 packs as 11, which ToList splits into 11 / 4 = 2 and
// 11 % 4 = 3.
FearAnswer::FearAnswer(const PieceList& scared) : _count(static_cast<std::uint8_t>(scared.size())) {
    for (std::size_t i = 0; i < scared.size(); ++i) {
        const Piece& piece = scared[i];
        _piece[i] = static_cast<std::uint8_t>(4 * piece.Seat() + piece.Id);
        _position[i] = static_cast<std::uint8_t>(piece.Position);
        _value[i] = piece.Value;
        _fear[i] = piece.FearScore;
        // These fields are not stored and ToList leaves them at their defaults, so any other value
        // here would be lost from a remembered answer.
        assert(piece.MoveScore == 0 && piece.DangerIncrease == 0 && piece.PowerUpScore == 0 &&
               piece.PowerUp == Domain::PowerUp::None && piece.PowerUpTag == 0 && piece.ActionType == ActionType::Move);
    }
}

PieceList FearAnswer::ToList() const {
    PieceList scared;
    for (std::size_t i = 0; i < _count; ++i) {
        Piece& piece =
            scared.emplace_back(static_cast<Domain::Player>(_piece[i] / 4), _piece[i] % 4, _position[i], _value[i]);
        piece.FearScore = _fear[i];
    }
    return scared;
}

int FearAnswer::Sum() const {
    int sum = 0;
    for (std::size_t i = 0; i < _count; ++i) sum += _fear[i];
    return sum;
}

FearTable& Fears() { return ThreadTable<FearTable>(); }
MoveTable& Moves() { return ThreadTable<MoveTable>(); }

}  // namespace LudoBot::Ludo::BotMemo
