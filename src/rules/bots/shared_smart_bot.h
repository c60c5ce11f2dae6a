#pragma once
// The weighted piece chooser as one class-wide object, the form the harnesses call. Every member forwards to
// a single shared `LudoBot::SmartBot::SmartBotDecision`, so its scratch state is that of the last call from
// anywhere: not re-entrant, one caller at a time (the harnesses run on one thread).

#include <cstdint>
#include <span>

#include "rules/bots/smart_bot_decision.h"

namespace SmartBot {

class SmartBotDecision {
public:
    using Chooser = LudoBot::SmartBot::SmartBotDecision;
    using ChosenReason = LudoBot::SmartBot::ChosenReason;
    using SeatPositions = LudoBot::SmartBot::SeatPositions;

    static Chooser& Shared() {
        static Chooser chooser;
        return chooser;
    }

    static int Act(int bot_slot, int die_result, std::span<const std::uint8_t, 16> pieces, int game_type,
                   int difficulty_type, bool validate_possible_kills) {
        return Shared().Act(bot_slot, die_result, pieces, game_type, difficulty_type, validate_possible_kills);
    }
    static bool ShouldUseVIP(int bot_slot, std::span<const std::uint8_t, 16> pieces, int game_type) {
        return Shared().ShouldUseVIP(bot_slot, pieces, game_type);
    }
    static bool IsEnemyNearBase(int bot_slot, const SeatPositions& positions) {
        return Chooser::IsEnemyNearBase(bot_slot, positions);
    }
    static bool InDangerRange(int behindPiece, int inDangerPiece, int steps) {
        return Chooser::InDangerRange(behindPiece, inDangerPiece, steps);
    }
    static bool IsSafe(int slotTablePos) { return Chooser::IsSafe(slotTablePos); }
    static void SetChosen(int piece, double value, ChosenReason reason) { Shared().SetChosen(piece, value, reason); }
    static int HowManyPiecesInHeaven(int bot_slot, const SeatPositions& positions) {
        return Chooser::HowManyPiecesInHeaven(bot_slot, positions);
    }
};

}  // namespace SmartBot
