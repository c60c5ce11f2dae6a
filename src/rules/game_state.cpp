/*
 * Packs a game state into its 42-byte form and back, copies and compares states, and scores a
 * seat's progress. ToArray and the byte constructor mirror each other field by field, so a change
 * to the layout must be made in both. TryRead runs the constructor, then refuses values that fit
 * the bits but not the game. Packing keeps only a die's face, and CompareTo allows for that by
 * comparing faces. The bot caches stay out of all of this.
 */
#include "rules/game_state.h"

#include <algorithm>
#include <functional>

namespace LudoBot::Ludo {

namespace {

// The packed status has four bits, so 12 to 15 can arrive and must be refused. A new status needs
// this limit raised, and none above 15 would fit.
constexpr int MAX_ROOM_STATUS = 11;
constexpr int MAX_OWED_PURCHASES = 4;

// Four 6-bit values packed from the top of three bytes.
void Pack6(std::uint8_t* out, const std::uint8_t* values) {
    // The values 0, 53, 10, 53 become the bytes 3, 82, 181: 53 is split into 3 and 5, and 10 into
    // 2 and 2.
    const unsigned a = values[0] & 0x3Fu, b = values[1] & 0x3Fu, c = values[2] & 0x3Fu, d = values[3] & 0x3Fu;
    out[0] = static_cast<std::uint8_t>((a << 2) | (b >> 4));
    out[1] = static_cast<std::uint8_t>(((b & 0x0Fu) << 4) | (c >> 2));
    out[2] = static_cast<std::uint8_t>(((c & 0x03u) << 6) | d);
}

// Reverses Pack6: from 3, 82, 181 the second value is (3 << 4) | 5 = 53 and the third (2 << 2) | 2
// = 10.
void Unpack6(const std::uint8_t* in, std::uint8_t* values) {
    values[0] = static_cast<std::uint8_t>(in[0] >> 2);
    values[1] = static_cast<std::uint8_t>(((in[0] & 0x03u) << 4) | (in[1] >> 4));
    values[2] = static_cast<std::uint8_t>(((in[1] & 0x0Fu) << 2) | (in[2] >> 6));
    values[3] = static_cast<std::uint8_t>(in[2] & 0x3Fu);
}

// Two 3-bit values in bits 5-3 and 2-0.
std::uint8_t Pack3(unsigned high, unsigned low) { return static_cast<std::uint8_t>(((high & 7u) << 3) | (low & 7u)); }

}  // namespace

// Input that is too short leaves the default state, with no sign of failure.
GameState::GameState(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < BINARY_SIZE) return;  // callers check the size; TryRead refuses short input
    const std::uint8_t* b = bytes.data();
    ActingPlayer = (b[0] >> 4) & 3;
    FreshTurn = (b[0] & 0x08) != 0;
    RepeatTurn = (b[0] & 0x04) != 0;
    GameType = static_cast<LudoBot::Ludo::GameType>(b[0] & 3);
    Counter = static_cast<std::uint16_t>((b[1] << 8) | b[2]);
    // The casts come before the shifts because a top nibble of 8 or more, shifted by 28, would not
    // fit a signed int. Bits 24 to 27 have no place in the packed form and read back as zero.
    ActionReason = (static_cast<std::uint32_t>(b[3] >> 4) << 28) | (static_cast<std::uint32_t>(b[4]) << 16) |
                   (static_cast<std::uint32_t>(b[5]) << 8) | b[6];
    RoomStatus = static_cast<RoomStatusCode>(b[3] & 0x0F);
    DieValue = {static_cast<std::uint8_t>((b[7] >> 3) & 7), static_cast<std::uint8_t>(b[7] & 7),
                static_cast<std::uint8_t>((b[8] >> 3) & 7), static_cast<std::uint8_t>(b[8] & 7)};
    Unpack6(b + 9, QuestionMarks.data());
    AllowBuyPowerUp = {static_cast<std::uint8_t>((b[12] >> 3) & 7), static_cast<std::uint8_t>(b[12] & 7),
                       static_cast<std::uint8_t>((b[13] >> 3) & 7), static_cast<std::uint8_t>(b[13] & 7)};
    // Three bytes per seat: seat 2 is read from bytes 20 to 22 into pieces 8 to 11.
    for (std::size_t seat = 0; seat < 4; ++seat) Unpack6(b + 14 + 3 * seat, Pieces.data() + 4 * seat);
    // Bytes 26 to 41 hold two slots each, the even slot in the high nibble. Byte 30 gives slots 8
    // and 9, the first two of seat 1.
    for (std::size_t k = 0; k < 16; ++k) {
        PowerUps[2 * k] = b[26 + k] >> 4;
        PowerUps[2 * k + 1] = b[26 + k] & 0x0F;
    }
}

std::optional<GameState> GameState::TryRead(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < BINARY_SIZE) return std::nullopt;
    GameState state(bytes);
    const auto above = [](auto values, int max) {
        return std::any_of(values.begin(), values.end(), [max](int v) { return v > max; });
    };
    // Six bits reach 63, so 54 to 63 must be caught here. The acting player and game type need no
    // test, as their two bits are masked.
    if (above(state.Pieces, Domain::NOT_IN_PLAY) || above(state.QuestionMarks, Domain::NOT_IN_PLAY))
        return std::nullopt;
    if (static_cast<int>(state.RoomStatus) > MAX_ROOM_STATUS) return std::nullopt;
    if (above(state.DieValue, 5) || above(state.AllowBuyPowerUp, MAX_OWED_PURCHASES)) return std::nullopt;
    return state;
}

// Copy construction and assignment both end here, so a new field must be added by hand. The
// target's own bot caches are left as they were; clear them before a bot reads the copied state.
void GameState::CopyFrom(const GameState& other) {
    Pieces = other.Pieces;
    ActionReason = other.ActionReason;
    ActingPlayer = other.ActingPlayer;
    FreshTurn = other.FreshTurn;
    Counter = other.Counter;
    QuestionMarks = other.QuestionMarks;
    PowerUps = other.PowerUps;
    GameType = other.GameType;
    RepeatTurn = other.RepeatTurn;
    DieValue = other.DieValue;
    AllowBuyPowerUp = other.AllowBuyPowerUp;
    RoomStatus = other.RoomStatus;
}

bool GameState::IsEqualTo(const GameState& other) const {
    return CompareTo(other) == Domain::GameStateCompareResult::Equal;
}

// Returns a set of flags, one for each kind of difference, so several can be reported at once.
unsigned GameState::CompareTo(const GameState& other) const {
    namespace R = Domain::GameStateCompareResult;
    unsigned result = R::Equal;
    if (Pieces != other.Pieces) result |= R::DifferentPiecesPositions;
    if (ActingPlayer != other.ActingPlayer) result |= R::DifferentActingPlayer;
    if (FreshTurn != other.FreshTurn) result |= R::DifferentFreshTurn;
    if (Counter != other.Counter) result |= R::DifferentCounter;
    if (QuestionMarks != other.QuestionMarks) result |= R::DifferentQuestionMarks;
    if (PowerUps != other.PowerUps) result |= R::DifferentPowerUps;
    if (GameType != other.GameType) result |= R::DifferentGameType;
    if (RepeatTurn != other.RepeatTurn) result |= R::DifferentRepeatTurn;
    for (std::size_t i = 0; i < 4; ++i) {
        // Running values 14 and 2 both show face 3 and count as equal. Without the modulo, a live
        // state could differ from its own unpacked copy.
        if (DieValue[i] % 6 != other.DieValue[i] % 6) result |= R::DifferentPlayerDiceValues;
    }
    if (AllowBuyPowerUp != other.AllowBuyPowerUp) result |= R::DifferentAllowToBuyPowerups;
    if (RoomStatus != other.RoomStatus) result |= R::DifferentRoomStatus;
    if (ActionReason != other.ActionReason) result |= R::DifferentActionReason;
    return result;
}

GameState::Bytes GameState::ToArray() const {
    Bytes b{};
    b[0] = static_cast<std::uint8_t>(((ActingPlayer & 3) << 4) | (FreshTurn ? 0x08 : 0) | (RepeatTurn ? 0x04 : 0) |
                                     (static_cast<int>(GameType) & 3));
    b[1] = static_cast<std::uint8_t>(Counter >> 8);
    b[2] = static_cast<std::uint8_t>(Counter & 0xFF);
    b[3] = static_cast<std::uint8_t>(((ActionReason >> 28) << 4) | (static_cast<unsigned>(RoomStatus) & 0x0F));
    b[4] = static_cast<std::uint8_t>((ActionReason >> 16) & 0xFF);
    b[5] = static_cast<std::uint8_t>((ActionReason >> 8) & 0xFF);
    b[6] = static_cast<std::uint8_t>(ActionReason & 0xFF);
    // Three bits cannot hold a running value up to 29, so only the remainder travels: 14 and 29
    // become 2 and 5, packed as 21.
    b[7] = Pack3(DieValue[0] % 6u, DieValue[1] % 6u);
    b[8] = Pack3(DieValue[2] % 6u, DieValue[3] % 6u);
    Pack6(b.data() + 9, QuestionMarks.data());
    b[12] = Pack3(AllowBuyPowerUp[0], AllowBuyPowerUp[1]);
    b[13] = Pack3(AllowBuyPowerUp[2], AllowBuyPowerUp[3]);
    for (std::size_t seat = 0; seat < 4; ++seat) Pack6(b.data() + 14 + 3 * seat, Pieces.data() + 4 * seat);
    for (std::size_t k = 0; k < 16; ++k) {
        b[26 + k] = static_cast<std::uint8_t>(((PowerUps[2 * k] & 0x0F) << 4) | (PowerUps[2 * k + 1] & 0x0F));
    }
    return b;
}

float GameState::GetPlayerProgress(int seat) const {
    std::array<float, 4> progress{};
    for (int i = 0; i < 4; ++i) {
        const int position = Position(seat, i);
        // A position past heaven, such as that of a piece out of play, counts as no progress
        // instead of more than 1.
        progress[static_cast<std::size_t>(i)] =
            position > Domain::HEAVEN_POSITION ? 0.0f : static_cast<float>(position) / Domain::HEAVEN_POSITION;
    }
    if (GameType == GameType::FREE_FOR_ALL_4_TO_WIN) {
        return (progress[0] + progress[1] + progress[2] + progress[3]) / 4.0f;
    }
    // Only the two most advanced pieces count here: with 1, 0.5, 0.25 and 0 the result is 0.75.
    std::sort(progress.begin(), progress.end(), std::greater<>());
    return (progress[0] + progress[1]) / 2.0f;
}

// The test compares id numbers, so reordering PowerUp changes what is counted.
int GameState::HowManyImportantPowerupsOwnByPlayers() const {
    return static_cast<int>(std::count_if(PowerUps.begin(), PowerUps.end(),
                                          [](int id) { return id > static_cast<int>(Domain::PowerUp::SkipMove); }));
}

}  // namespace LudoBot::Ludo
