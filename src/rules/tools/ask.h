#pragma once
// The question-and-answer form of the bots, for tools in other languages that drive them through a pipe:
// one question per line in, one answer per line out. A state travels as its 42-byte form in 84 hex digits.
//
//   move STATE DIE         -> "none" | "PIECE SCORE"
//   powerup STATE ARMY     -> "none" | "ID PIECE TAG SCORE"   (PIECE is -1 for a power-up without one)
//   buy STATE 8,9,12       -> "ID"
//
// A bad question is answered "error: " and the reason.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "rules/game_state.h"

namespace LudoBot::Ludo {

struct ParsedState {
    std::optional<GameState> state;
    std::string error;  // why there is no state
};

// 84 hex digits of either case, checked by GameState::TryRead.
ParsedState ParseStateHex(std::string_view hex);

struct Answer {
    std::string text;
    bool ok = true;
};

// One question line; blanks, tabs and a carriage return separate words.
Answer AnswerQuestion(std::string_view line);

// Answers every non-blank line of `in` on `out`, flushing after each. Returns 0 when every question was
// answered, 1 when any was an error.
int AnswerQuestions(std::istream& in, std::ostream& out);

}  // namespace LudoBot::Ludo
