/*
 * Turns the measures in a DieMotion into three animation state machines: the die's roll, its
 * shadow and the pulse of the arrows. The die and the shadow run through matching states (still,
 * lift, looping spin, set-down) built on the same time constants, and this alone keeps them in
 * step. No transition leads out of the still state, so a roll begins when the lift is started from
 * outside. From there each clip hands on to the next, except that the spin repeats until
 * DieView::STATE is false.
 */
#include "ui/dice/layout/die_animations.h"

#include <array>
#include <string>

#include "engine/anim/animation_clip.h"
#include "ui/dice/die_view.h"
#include "ui/dice/spinning_event_handler.h"

namespace ui::layout {

namespace {

using engine::AnimationClip;
using engine::Interp;

// Seconds of each part of the roll.
constexpr float LIFT_TIME = 0.32f;
// Must stay below the 0.17 s stretch key in the lift, or that clip's scale keys fall out of time
// order.
constexpr float CROUCH_TIME = 0.07f;
constexpr float SPIN_TIME = 0.34f;
constexpr float SET_DOWN_TIME = 0.56f;
// This and the next two count from the start of the set-down and must keep their order, also
// around the literal key times 0.13, 0.29, 0.37, 0.4 and 0.5 in that clip.
constexpr float CONTACT_TIME = 0.26f;  // into the set-down, the die meets the mat
constexpr float BOUNCE_TOP_TIME = 0.36f;
constexpr float SETTLED_TIME = 0.46f;
constexpr float PULSE_TIME = 0.9f;

// The tumble, as Euler degrees about x and z: the lift ends where the spin loop starts, the loop turns a whole
// round on both axes (so it joins itself), and the set-down slows from the loop's start to rest.
constexpr glm::vec3 TUMBLE_START{200, 0, 120};
constexpr glm::vec3 TUMBLE_LOOP_END{560, 0, 480};
constexpr glm::vec3 TUMBLE_SLOWING{335, 0, 255};
constexpr glm::vec3 TUMBLE_CONTACT{358, 0, 356};
// A whole turn looks the same as the zero angles of the idle clip, so the change to idle shows no
// jump.
constexpr glm::vec3 TUMBLE_REST{360, 0, 360};

// Squash and stretch, as scales of the die object.
constexpr glm::vec3 CROUCH{1.12f, 0.82f, 1.12f};
constexpr glm::vec3 STRETCH{0.92f, 1.1f, 0.92f};
constexpr glm::vec3 SQUASH{1.12f, 0.84f, 1.12f};
constexpr glm::vec3 REBOUND{0.96f, 1.05f, 0.96f};
constexpr glm::vec3 UNSCALED{1, 1, 1};

// The die's drop when crouching, its bob in the air and its bounce, in die sizes.
constexpr float CROUCH_DROP = 0.07f;
constexpr float HOVER_BOB = 0.12f;
constexpr float BOUNCE = 0.18f;
// The shadow's size in the air and at the top of the bounce, of its size at rest.
constexpr float SHADOW_AIR = 0.5f;
constexpr float SHADOW_HOVER = 0.46f;
constexpr float SHADOW_BOUNCE = 0.85f;
constexpr float SHADOW_IMPACT = 1.06f;
// How far the arrows travel out and back, in the units of the die view.
constexpr float PULSE_TRAVEL = 0.12f;

std::shared_ptr<const engine::AnimatorController> DieController(const DieMotion& m) {
    const glm::vec3 rest{0, m.restHeight, 0};
    const glm::vec3 up{0, m.restHeight + m.liftHeight, 0};
    const glm::vec3 hover{0, m.restHeight + m.liftHeight + HOVER_BOB * m.dieSize, 0};

    auto idle = std::make_shared<AnimationClip>(std::string(DieView::DIE_IDLE), 0.0f);
    idle->Position().Key(0, rest);
    idle->EulerAngles().Key(0, glm::vec3(0));
    idle->Scale().Key(0, UNSCALED);

    auto lift = std::make_shared<AnimationClip>(std::string(DieView::DIE_LIFT_UP), LIFT_TIME);
    // Scaling works about the die's middle, so a crouch to 0.82 of the height raises the foot by
    // 0.09 die sizes. Lowering the middle by 0.07 brings it nearly back to the mat.
    lift->Position()
        .Key(0, rest, Interp::EaseOut)
        .Key(CROUCH_TIME, rest - glm::vec3(0, CROUCH_DROP * m.dieSize, 0), Interp::EaseOut)
        .Key(LIFT_TIME, up);
    lift->Scale()
        .Key(0, UNSCALED, Interp::EaseOut)
        .Key(CROUCH_TIME, CROUCH, Interp::EaseOut)
        .Key(0.17f, STRETCH, Interp::EaseInOut)
        .Key(LIFT_TIME, UNSCALED);
    // The second zero key holds the die level through the crouch; without it the die would start
    // turning while still on the mat.
    lift->EulerAngles().Key(0, glm::vec3(0)).Key(CROUCH_TIME, glm::vec3(0)).Key(LIFT_TIME, TUMBLE_START);
    lift->Event(0, std::string(SpinningEventHandler::ON_LIFT_UP));

    auto spin = std::make_shared<AnimationClip>(std::string(DieView::DIE_SPIN), SPIN_TIME, true);
    spin->Position().Key(0, up, Interp::EaseInOut).Key(SPIN_TIME / 2, hover, Interp::EaseInOut).Key(SPIN_TIME, up);
    spin->EulerAngles().Key(0, TUMBLE_START).Key(SPIN_TIME, TUMBLE_LOOP_END);
    spin->Scale().Key(0, UNSCALED);
    // At the end of a turn the position, angles and scale match the start of the set-down, so a
    // STATE cleared by this check lets the die fall without a jump.
    spin->Event(SPIN_TIME, std::string(SpinningEventHandler::CHECK_FOR_UPDATE_NUMBER));

    auto land = std::make_shared<AnimationClip>(std::string(DieView::DIE_SET_DOWN), SET_DOWN_TIME);
    land->Position()
        .Key(0, up, Interp::EaseIn)
        .Key(CONTACT_TIME, rest, Interp::EaseOut)
        .Key(BOUNCE_TOP_TIME, rest + glm::vec3(0, BOUNCE * m.dieSize, 0), Interp::EaseIn)
        .Key(SETTLED_TIME, rest);
    // At contact the die is still 2 and 4 degrees short of flat; it levels out by 0.4 s, during
    // the bounce.
    land->EulerAngles()
        .Key(0, TUMBLE_START)
        .Key(0.13f, TUMBLE_SLOWING, Interp::EaseOut)
        .Key(CONTACT_TIME, TUMBLE_CONTACT, Interp::EaseOut)
        .Key(0.4f, TUMBLE_REST);
    // The squash peaks 0.03 s after contact. The later key at 0.5 s is a weaker echo, 0.3 of the
    // way to SQUASH, giving a height of 0.84 × 0.3 + 0.7 = 0.952.
    land->Scale()
        .Key(CONTACT_TIME, UNSCALED, Interp::EaseOut)
        .Key(0.29f, SQUASH, Interp::EaseInOut)
        .Key(0.37f, REBOUND, Interp::EaseInOut)
        .Key(SETTLED_TIME, UNSCALED, Interp::EaseOut)
        .Key(0.5f, SQUASH * 0.3f + UNSCALED * 0.7f, Interp::EaseOut)
        .Key(SET_DOWN_TIME, UNSCALED);
    land->Event(CONTACT_TIME, std::string(SpinningEventHandler::ON_SET_DOWN));

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->State(std::string(DieView::DIE_IDLE), idle)
        .State(std::string(DieView::DIE_LIFT_UP), lift)
        .State(std::string(DieView::DIE_SPIN), spin)
        .State(std::string(DieView::DIE_SET_DOWN), land)
        .Bool(DieView::STATE, false);
    controller->Transition(DieView::DIE_LIFT_UP, DieView::DIE_SPIN).ExitTime(1);
    // STATE starts false, which already meets this condition, so it has to be true before the lift
    // ends for the die to keep tumbling.
    controller->Transition(DieView::DIE_SPIN, DieView::DIE_SET_DOWN).When(DieView::STATE, false);
    controller->Transition(DieView::DIE_SET_DOWN, DieView::DIE_IDLE).ExitTime(1);
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ShadowController(const DieMotion& m) {
    // The keys replace the node's scale, so each must include the diameter: 1.45 at factor 0.5
    // gives 0.725 across. The height stays 1.
    const auto size = [&](float factor) { return glm::vec3(m.shadowDiameter * factor, 1, m.shadowDiameter * factor); };

    auto idle = std::make_shared<AnimationClip>(std::string(DieView::SHADOW_IDLE), 0.0f);
    idle->Scale().Key(0, size(1));

    auto lift = std::make_shared<AnimationClip>(std::string(DieView::SHADOW_LIFT_UP), LIFT_TIME);
    lift->Scale()
        .Key(0, size(1), Interp::EaseOut)
        .Key(CROUCH_TIME, size(SHADOW_IMPACT), Interp::EaseOut)
        .Key(LIFT_TIME, size(SHADOW_AIR));

    // Has the length and halfway key of the die's spin, so the shadow is smallest just when the
    // die is highest.
    auto air = std::make_shared<AnimationClip>(std::string(DieView::SHADOW_AIR), SPIN_TIME, true);
    air->Scale()
        .Key(0, size(SHADOW_AIR), Interp::EaseInOut)
        .Key(SPIN_TIME / 2, size(SHADOW_HOVER), Interp::EaseInOut)
        .Key(SPIN_TIME, size(SHADOW_AIR));

    auto land = std::make_shared<AnimationClip>(std::string(DieView::SHADOW_SET_DOWN), SET_DOWN_TIME);
    land->Scale()
        .Key(0, size(SHADOW_AIR), Interp::EaseIn)
        .Key(CONTACT_TIME, size(SHADOW_IMPACT), Interp::EaseOut)
        .Key(BOUNCE_TOP_TIME, size(SHADOW_BOUNCE), Interp::EaseIn)
        .Key(SETTLED_TIME, size(1));

    auto controller = std::make_shared<engine::AnimatorController>();
    // This controller declares its own STATE, so the shadow's animator needs the same value as the
    // die's for both to leave the air together.
    controller->State(std::string(DieView::SHADOW_IDLE), idle)
        .State(std::string(DieView::SHADOW_LIFT_UP), lift)
        .State(std::string(DieView::SHADOW_AIR), air)
        .State(std::string(DieView::SHADOW_SET_DOWN), land)
        .Bool(DieView::STATE, false);
    controller->Transition(DieView::SHADOW_LIFT_UP, DieView::SHADOW_AIR).ExitTime(1);
    controller->Transition(DieView::SHADOW_AIR, DieView::SHADOW_SET_DOWN).When(DieView::STATE, false);
    controller->Transition(DieView::SHADOW_SET_DOWN, DieView::SHADOW_IDLE).ExitTime(1);
    return controller;
}

std::shared_ptr<const engine::AnimatorController> ArrowsController(const DieMotion& m) {
    // The order must match ARROW_NODES and the quarter turns by which BuildDieView places the
    // arrows: index 1 is +x in both.
    constexpr std::array<glm::vec3, 4> directions = {{{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}}};
    auto pulse = std::make_shared<AnimationClip>("Pulse", PULSE_TIME, true);
    for (std::size_t i = 0; i < directions.size(); ++i) {
        // With an arrowRadius of 1 an arrow moves between 1 and 1.12 from the middle; it starts at
        // the far end and returns there, so the loop closes.
        const glm::vec3 near = directions[i] * m.arrowRadius, far = directions[i] * (m.arrowRadius + PULSE_TRAVEL);
        pulse->Position(ARROW_NODES[i])
            .Key(0, far, Interp::EaseInOut)
            .Key(PULSE_TIME / 2, near, Interp::EaseInOut)
            .Key(PULSE_TIME, far);
    }
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->State("Pulse", pulse);
    return controller;
}

}  // namespace

DieAnimations BuildDieAnimations(const DieMotion& motion) {
    // All three members have the same type, so the compiler would not notice a swapped order here.
    return {DieController(motion), ShadowController(motion), ArrowsController(motion)};
}

}  // namespace ui::layout
