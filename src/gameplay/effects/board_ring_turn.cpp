/*
 * Turns a node and its material towards the seat last asked for. RotateTo only records the target
 * and raises setNew; Update does the moving, and drops the flag once the ring has arrived. A new
 * seat given in mid-swing simply replaces the target, and the swing goes on from where the ring
 * is.
 */
#include "gameplay/effects/board_ring_turn.h"

#include <algorithm>
#include <cmath>

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/node.h"
#include "gameplay/board/board.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

namespace {

engine::Color FromHex(std::uint32_t rgba) {
    const glm::vec4 c = core::GameUtils::HexToColor(rgba);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

BoardRingTurn::BoardRingTurn()
    : colours{FromHex(0xFFEE43FF), FromHex(0x47FF42FF), FromHex(0xFF8B81FF), FromHex(0x42E2FFFF)} {}

float BoardRingTurn::Angle(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding from pushing acos out of its domain.
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // This cut-off is about 0.16 degrees, so the ring counts as arrived from there on.
    return dot > 0.999999f ? 0.0f : glm::degrees(std::acos(dot) * 2);
}

void BoardRingTurn::Start() {
    // No turn aimed at yet: the blend starts from the colour on show.
    if (colorMaterial && currentColour < 0) currentC = colorMaterial->GetColor(COLOUR_PROPERTY, currentC);
}

void BoardRingTurn::RotateTo(int color) {
    if (color == currentColour) return;
    currentColour = color;
    targetRotation = glm::angleAxis(glm::radians(static_cast<float>(color) * DEGREES_PER_SEAT), glm::vec3(0, 1, 0));
    setNew = true;
}

void BoardRingTurn::Update(float /*dt*/) {
    if (!setNew) return;
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    const Board* board = registry ? registry->board.get() : nullptr;
    // The request stays pending while pieces move, because setNew is left set.
    if (board && (board->HowManyLudoPiecesMoving() > 0 || !board->AreAllPiecesPositionsInSynch())) return;
    const bool known = currentColour >= 0 && currentColour < SEATS;
    // A seat outside 0 to 3 turns the ring but keeps its present colour.
    const engine::Color target = known ? colours[static_cast<std::size_t>(currentColour)] : currentC;
    engine::Transform& ring = node().transform();
    if (Angle(ring.localRotation(), targetRotation) > ARRIVED_DEGREES) {
        // The step is per frame and ignores dt: a quarter turn has 72 degrees left after one frame
        // and 57.6 after two.
        ring.SetLocalRotation(glm::slerp(ring.localRotation(), targetRotation, STEP));
        currentC = engine::Color::Lerp(currentC, target, STEP);
        ApplyColour();
        return;
    }
    // Blending only nears the target, so the last step sets the colour exactly.
    currentC = target;
    ApplyColour();
    setNew = false;
    if (currentColour != core::DataLoader::player().SlotIndex)
        if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(core::SoundManager::SOUND_NEW_TURN);
}

void BoardRingTurn::ApplyColour() {
    if (colorMaterial) colorMaterial->SetColor(COLOUR_PROPERTY, currentC);
}

}  // namespace gameplay
