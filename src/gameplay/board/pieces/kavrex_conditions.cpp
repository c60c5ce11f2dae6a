/*
 * Compares a piece's shown step and its blackboard target for the behaviour graph, and asks the
 * board whether all pieces are at rest. The single-piece tasks store the values they read in
 * Check, and Description prints those stored values without reading anything anew.
 */
#include "gameplay/board/pieces/kavrex_conditions.h"

#include <fmt/format.h>

#include "gameplay/board/board.h"

namespace kavrex::Conditions {

namespace {

// "<color=green>C:3 == 3</color>" when equal, in a dull red when not.
std::string Compared(std::string_view label, int value, int wanted) {
    return fmt::format("{0}{1}:{2} == {3}</color>", value == wanted ? "<color=green>" : "<color=#AA5555>", label, value,
                       wanted);
}

}  // namespace

// Without a board the answer is false, so the board never counts as idle before it exists.
bool AllPositionsInSynch::Check(engine::Blackboard& /*blackboard*/) {
    const gameplay::Board* board = KavrexCharacter::board();
    return board && board->AreAllPiecesPositionsInSynch() && board->HowManyLudoPiecesMoving() == 0;
}

void HasTargetChanged::OnInit(engine::Node& agent) { character = agent.GetComponent<KavrexCharacter>(); }

bool HasTargetChanged::Check(engine::Blackboard& blackboard) {
    if (!character) return false;
    // A missing target falls back to the shown step, so it compares equal and reports no change.
    const int wanted = blackboard.Get<int>(KavrexCharacter::TARGET_CELL, character->local_step);
    local = character->local_step;
    // A target outside the path (none set yet) moves nothing.
    if (wanted < 0 || wanted > KavrexCharacter::NOT_PLAYING_STEP) return false;
    // Narrowed only after the range check; otherwise a target of 256 would wrap to 0 and look like
    // a real step.
    target = static_cast<std::uint8_t>(wanted);
    return target != local;
}

std::string HasTargetChanged::Description() const {
    return fmt::format("HasTargetChanged T:{0} != L:{1}", target, local);
}

void IsCurrentCell::OnInit(engine::Node& agent) { character = agent.GetComponent<KavrexCharacter>(); }

bool IsCurrentCell::Check(engine::Blackboard& /*blackboard*/) {
    if (!character) return false;
    current = character->local_step;
    return current == cell;
}

std::string IsCurrentCell::Description() const {
    // Still -1 until a Check has found the character, so the step is printed in neutral white with
    // no comparison.
    if (current < 0) return fmt::format("IsCurrentCell <color=white>{0}</color>", cell);
    return "IsCurrentCell " + Compared("C", current, cell);
}

void IsTargetCell::OnInit(engine::Node& agent) { character = agent.GetComponent<KavrexCharacter>(); }

bool IsTargetCell::Check(engine::Blackboard& blackboard) {
    // Read from the blackboard alone; a missing target gives -1, which Description shows as not
    // yet known.
    target = blackboard.Get<int>(KavrexCharacter::TARGET_CELL, -1);
    return target == cell;
}

std::string IsTargetCell::Description() const {
    if (target < 0) return fmt::format("IsTarget <color=white>{0}</color>", cell);
    return "IsTarget " + Compared("T", target, cell);
}

}  // namespace kavrex::Conditions
