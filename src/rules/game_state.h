#pragma once
// One moment of a game: piece positions, question marks, power-up slots, dice, owed purchases and the turn.
// The rules engine changes its one live state in place; bots read copies; hosts and clients exchange the
// packed 42-byte form.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "rules/domain.h"
#include "rules/piece.h"

namespace LudoBot::Ludo {

class GameState {
public:
    using RoomStatusCode = LudoLogicCodes::RoomStatus;
    static constexpr std::size_t BINARY_SIZE = 42;
    using Bytes = std::array<std::uint8_t, BINARY_SIZE>;

    std::array<std::uint8_t, 16> Pieces{};  // local position of piece i of seat s at 4s + i
    std::uint32_t ActionReason = 0;         // an EncodedAction; 0 = none
    int ActingPlayer = 0;                   // at GAME_OVER the winner
    bool FreshTurn = false;
    std::uint16_t Counter = 0;                    // change counter; wraps
    std::array<std::uint8_t, 4> QuestionMarks{};  // ring cell of quarter k's question mark, or 53
    std::array<int, 32> PowerUps{};               // slot j of seat s at 8s + j; 0 = empty
    LudoBot::Ludo::GameType GameType = LudoBot::Ludo::GameType::FREE_FOR_ALL_2_TO_WIN;
    // Bot caches: never copied, compared or packed.
    std::optional<int> OverallDanger;
    std::optional<PieceList> OverallScaredPieces;
    bool RepeatTurn = false;
    std::array<std::uint8_t, 4> DieValue{};         // running roll value 0..29; face = value mod 6 + 1
    std::array<std::uint8_t, 4> AllowBuyPowerUp{};  // owed purchases 0..4
    RoomStatusCode RoomStatus = RoomStatusCode::IDLE;

    GameState() = default;
    // Starts with empty bot caches, whatever `other` holds.
    GameState(const GameState& other) { CopyFrom(other); }
    GameState& operator=(const GameState& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }

    // Reads the 42-byte form without checking it; use `TryRead` on bytes from outside.
    explicit GameState(std::span<const std::uint8_t> bytes);
    // Reads the 42-byte form, refusing short input and values that no game can hold (positions and question
    // marks above 53, a status above 11, a face above 5, more than 4 owed purchases).
    static std::optional<GameState> TryRead(std::span<const std::uint8_t> bytes);

    void CopyFrom(const GameState& other);
    [[nodiscard]] bool IsEqualTo(const GameState& other) const;
    [[nodiscard]] unsigned CompareTo(const GameState& other) const;
    [[nodiscard]] Bytes ToArray() const;

    [[nodiscard]] float GetPlayerProgress(int seat) const;
    // Slots of the whole room holding an id above SkipMove.
    [[nodiscard]] int HowManyImportantPowerupsOwnByPlayers() const;

    void ClearBotCaches() {
        OverallDanger.reset();
        OverallScaredPieces.reset();
    }

    std::uint8_t& Position(int seat, int piece) { return Pieces[static_cast<std::size_t>(seat) * 4 + piece]; }
    [[nodiscard]] int Position(int seat, int piece) const { return Pieces[static_cast<std::size_t>(seat) * 4 + piece]; }
    int& Slot(int seat, int slot) { return PowerUps[static_cast<std::size_t>(seat) * 8 + slot]; }
    [[nodiscard]] int Slot(int seat, int slot) const { return PowerUps[static_cast<std::size_t>(seat) * 8 + slot]; }
};

}  // namespace LudoBot::Ludo
