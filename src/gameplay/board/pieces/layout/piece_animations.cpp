#include "gameplay/board/pieces/layout/piece_animations.h"

#include <string>

#include "gameplay/board/pieces/kavrex_actions.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/board/pieces/ludo_animated.h"

namespace gameplay::layout {

namespace {

using engine::AnimationClip;
using engine::Compare;
using engine::Interp;
using Names = PieceAnimationNames;
using Move = kavrex::Actions::MoveCharacterAnimated;
using Type = KavrexCharacter::AnimationType;

constexpr int Value(Type type) { return static_cast<int>(type); }
std::string Sitting(std::size_t i) { return std::string(KavrexCharacter::SITTING_STATES[i]); }

// Keys of the body's pose: position, scale and turn (Euler degrees) together, so that no clip leaves another
// clip's values behind.
struct Pose {
    glm::vec3 at{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 turn{0.0f};
};

void Key(AnimationClip& clip, float time, const Pose& pose, Interp interp = Interp::EaseInOut) {
    clip.Position(Names::BODY).Key(time, pose.at, interp);
    clip.Scale(Names::BODY).Key(time, pose.scale, interp);
    clip.EulerAngles(Names::BODY).Key(time, pose.turn, interp);
}

glm::vec3 Squash(float amount) { return {1 + amount, 1 - amount, 1 + amount}; }

std::shared_ptr<AnimationClip> Idle() {
    auto clip = std::make_shared<AnimationClip>(std::string(Names::IDLE), 1.6f, true);
    Key(*clip, 0, {});
    Key(*clip, 0.4f, {{0, 0, 0}, Squash(0.025f), {0, 0, 2}});
    Key(*clip, 0.8f, {});
    Key(*clip, 1.2f, {{0, 0, 0}, Squash(0.025f), {0, 0, -2}});
    Key(*clip, 1.6f, {});
    return clip;
}

// One hop per step: a crouch at take-off, stretched in the air with a lean forward, squashed on landing.
std::shared_ptr<AnimationClip> Walk() {
    const float l = WalkHopSeconds();
    auto clip = std::make_shared<AnimationClip>(std::string(Names::WALK), l, true);
    Key(*clip, 0, {{0, 0, 0}, Squash(0.14f), {0, 0, 0}}, Interp::EaseOut);
    Key(*clip, 0.1f * l, {{0, 0.04f, 0}, Squash(-0.12f), {6, 0, 0}}, Interp::EaseOut);
    Key(*clip, 0.5f * l, {{0, 0.34f, 0}, Squash(-0.06f), {9, 0, 0}}, Interp::EaseIn);
    Key(*clip, 0.88f * l, {{0, 0.03f, 0}, Squash(-0.1f), {3, 0, 0}}, Interp::EaseOut);
    Key(*clip, 0.95f * l, {{0, 0, 0}, Squash(0.2f), {0, 0, 0}}, Interp::EaseOut);
    Key(*clip, l, {{0, 0, 0}, Squash(0.14f), {0, 0, 0}});
    return clip;
}

// Dropping onto a cell after a jump (or out of jail): stretched as it falls, squashed as it lands, a little
// bounce back.
std::shared_ptr<AnimationClip> Land() {
    auto clip = std::make_shared<AnimationClip>(std::string(Names::LAND), 0.36f, false);
    Key(*clip, 0, {{0, 0.32f, 0}, Squash(-0.12f), {}}, Interp::EaseIn);
    Key(*clip, 0.11f, {{0, 0, 0}, Squash(0.24f), {}}, Interp::EaseOut);
    Key(*clip, 0.22f, {{0, 0.02f, 0}, Squash(-0.06f), {}}, Interp::EaseInOut);
    Key(*clip, 0.36f, {});
    return clip;
}

// A captured piece spins up, stretched, while it flashes before vanishing into jail.
std::shared_ptr<AnimationClip> Captured() {
    auto clip = std::make_shared<AnimationClip>(std::string(Names::CAPTURED), 0.45f, true);
    Key(*clip, 0, {{0, 0.16f, 0}, Squash(-0.1f), {0, 0, 0}}, Interp::Linear);
    Key(*clip, 0.225f, {{0, 0.22f, 0}, Squash(-0.14f), {0, 180, 0}}, Interp::Linear);
    Key(*clip, 0.45f, {{0, 0.16f, 0}, Squash(-0.1f), {0, 360, 0}}, Interp::Linear);
    return clip;
}

// Jumping for joy with a full turn in the air.
std::shared_ptr<AnimationClip> Celebrate() {
    auto clip = std::make_shared<AnimationClip>(std::string(Names::CELEBRATE), 0.7f, true);
    Key(*clip, 0, {{0, 0, 0}, Squash(0.18f), {0, 0, 0}}, Interp::EaseOut);
    Key(*clip, 0.12f, {{0, 0.1f, 0}, Squash(-0.14f), {0, 40, 0}}, Interp::EaseOut);
    Key(*clip, 0.35f, {{0, 0.5f, 0}, Squash(-0.05f), {0, 180, 0}}, Interp::EaseIn);
    Key(*clip, 0.6f, {{0, 0, 0}, Squash(0.2f), {0, 360, 0}}, Interp::EaseOut);
    Key(*clip, 0.7f, {{0, 0, 0}, Squash(0.18f), {0, 360, 0}});
    return clip;
}

// Seated on the jail's disc: lower, rounder and leaning back. Each seat passes the time its own way, and says
// when a loop ends so that the piece can pick its next one.
constexpr float SEAT_DROP = -0.05f;
const glm::vec3 SEATED = Squash(0.1f);

std::shared_ptr<AnimationClip> Sitting1() {
    // Looks left and right.
    auto clip = std::make_shared<AnimationClip>(Sitting(0), 2.8f, true);
    Key(*clip, 0, {{0, SEAT_DROP, 0}, SEATED, {-8, 0, 0}});
    Key(*clip, 0.7f, {{0, SEAT_DROP, 0}, SEATED, {-8, 28, 0}});
    Key(*clip, 1.4f, {{0, SEAT_DROP, 0}, SEATED, {-8, 0, 0}});
    Key(*clip, 2.1f, {{0, SEAT_DROP, 0}, SEATED, {-8, -28, 0}});
    Key(*clip, 2.8f, {{0, SEAT_DROP, 0}, SEATED, {-8, 0, 0}});
    clip->Event(2.8f, std::string(LudoAnimated::LOOP_COMPLETE));
    return clip;
}

std::shared_ptr<AnimationClip> Sitting2() {
    // Bounces on the seat, impatient.
    auto clip = std::make_shared<AnimationClip>(Sitting(1), 1.2f, true);
    for (int i = 0; i < 3; ++i) {
        const float t = 0.4f * static_cast<float>(i);
        Key(*clip, t, {{0, SEAT_DROP, 0}, Squash(0.14f), {-6, 0, i % 2 == 0 ? 5.0f : -5.0f}}, Interp::EaseOut);
        Key(*clip, t + 0.18f, {{0, SEAT_DROP + 0.07f, 0}, Squash(0.02f), {-6, 0, 0}}, Interp::EaseIn);
    }
    Key(*clip, 1.2f, {{0, SEAT_DROP, 0}, Squash(0.14f), {-6, 0, 5}});
    clip->Event(1.2f, std::string(LudoAnimated::LOOP_COMPLETE));
    return clip;
}

std::shared_ptr<AnimationClip> Sitting3() {
    // Breathes slowly and nods off a little.
    auto clip = std::make_shared<AnimationClip>(Sitting(2), 3.2f, true);
    Key(*clip, 0, {{0, SEAT_DROP, 0}, SEATED, {-8, 0, 0}});
    Key(*clip, 1.0f, {{0, SEAT_DROP, 0}, Squash(0.13f), {-3, 0, 3}});
    Key(*clip, 1.6f, {{0, SEAT_DROP, 0}, SEATED, {-8, 0, 0}});
    Key(*clip, 2.6f, {{0, SEAT_DROP, 0}, Squash(0.13f), {-3, 0, -3}});
    Key(*clip, 3.2f, {{0, SEAT_DROP, 0}, SEATED, {-8, 0, 0}});
    clip->Event(3.2f, std::string(LudoAnimated::LOOP_COMPLETE));
    return clip;
}

std::shared_ptr<engine::AnimatorController> Build() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->State(std::string(Names::IDLE), Idle())
        .State(std::string(Names::WALK), Walk())
        .State(std::string(Names::LAND), Land())
        .State(std::string(Names::CAPTURED), Captured())
        .State(std::string(Names::CELEBRATE), Celebrate())
        .State(Sitting(0), Sitting1())
        .State(Sitting(1), Sitting2())
        .State(Sitting(2), Sitting3())
        .DefaultState(Names::IDLE)
        .Int(KavrexCharacter::STATE_PARAMETER, Value(Type::BOARD_IDLE));

    const auto state = KavrexCharacter::STATE_PARAMETER;
    constexpr float blend = 0.1f;
    auto range = [&](std::string_view to, Type first, Type last) {
        controller->Transition(engine::AnimatorController::kAnyState, to)
            .When(state, Compare::Greater, Value(first) - 1)
            .When(state, Compare::Less, Value(last) + 1)
            .Blend(blend);
    };
    range(Names::WALK, Type::WALK_1, Type::WALK_6);
    range(Names::CAPTURED, Type::JAIL_0, Type::JAIL_4);
    range(Names::CELEBRATE, Type::CELEBRATION_1, Type::CELEBRATION_4);
    range(Sitting(0), Type::SITTING_1, Type::SITTING_1);
    range(Sitting(1), Type::SITTING_2, Type::SITTING_2);
    range(Sitting(2), Type::SITTING_3, Type::SITTING_3);
    // Back to idle by way of a landing, from wherever the figure was; idle once the landing is over.
    for (std::string_view from : {Names::WALK, Names::CAPTURED, Names::CELEBRATE, KavrexCharacter::SITTING_STATES[0],
                                  KavrexCharacter::SITTING_STATES[1], KavrexCharacter::SITTING_STATES[2]})
        controller->Transition(from, Names::LAND).When(state, Value(Type::BOARD_IDLE));
    controller->Transition(Names::LAND, Names::IDLE).When(state, Value(Type::BOARD_IDLE)).ExitTime(1).Blend(blend);
    return controller;
}

}  // namespace

float WalkHopSeconds() {
    return (Move::TAKE_OFF_LENGTH + Move::MOVING_LENGTH + Move::LANDING_LENGTH) / Move::TIMER_SPEED;
}

const std::shared_ptr<const engine::AnimatorController>& PieceAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = Build();
    return controller;
}

}  // namespace gameplay::layout
