#pragma once
// The figure's animator: one controller shared by every figure and its glowing copy. The integer "state"
// (KavrexCharacter::AnimationType) picks the clip: idle, the walking hop with its squash and stretch, the
// landing after a jump, the spin of a captured piece flying to jail, the celebration, and the three ways of
// sitting in jail ("Sitting1".."Sitting3"). Every clip drives the child "Body" of the animator's node, whose
// origin is at the figure's feet, so squashing keeps the feet on the ground.

#include <memory>
#include <string_view>

#include "engine/anim/animator_controller.h"
#include "gameplay/board/pieces/kavrex_character.h"

namespace gameplay::layout {

struct PieceAnimationNames {
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view WALK = "Walk";
    static constexpr std::string_view LAND = KavrexCharacter::LAND_STATE;
    static constexpr std::string_view CAPTURED = "Captured";
    static constexpr std::string_view CELEBRATE = "Celebrate";
    static constexpr std::string_view BODY = "Body";
};

// One hop of the walk lasts one step of the move: its three phases at the move's pace.
float WalkHopSeconds();

const std::shared_ptr<const engine::AnimatorController>& PieceAnimatorController();

}  // namespace gameplay::layout
