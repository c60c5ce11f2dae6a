/*
 * Moves a piece's step, cell membership, pose, figure and animation together. Both setInJail and
 * setOnBoard go through SetCurrentCellFromStep before anything else, because visibility and pose
 * depend on the new step and cell. SetTargetCell only writes the blackboard, apart from cutting a
 * jail trip short; the graph does the moving. Flashes and the jail trip share flashingGlow,
 * sendToJailAfterFlashing and afterFlashingTimer, which Update advances. A capture runs
 * teleportToJail, a 30-frame flash, the hidden seating in jail, a 0.25 second pause and a second
 * 30-frame flash that reveals the piece.
 */
#include "gameplay/board/pieces/kavrex_character.h"

#include <algorithm>

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graph/graph_owner.h"
#include "gameplay/board/board.h"
#include "gameplay/board/cell.h"
#include "gameplay/controls/ludo_chat_bubble.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

namespace {

constexpr std::string_view kLogSource = "KavrexCharacter";
// Seconds a piece stays hidden in jail after its trip there, before it flashes in its seat.
constexpr float AFTER_JAIL_PAUSE = 0.25f;

using Type = KavrexCharacter::AnimationType;

// Without a sound manager nothing plays and the caller carries on.
void Play(std::string_view sound) {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound);
}

}  // namespace

const std::array<KavrexCharacter::JailAnimation, 18> KavrexCharacter::JailAnims = [] {
    std::array<JailAnimation, 18> anims{};
    anims[0] = {Type::SITTING_1, SITTING_STATES[0]};
    anims[1] = {Type::SITTING_2, SITTING_STATES[1]};
    for (std::size_t i = 2; i < anims.size(); ++i) anims[i] = {Type::SITTING_3, SITTING_STATES[2]};
    return anims;
}();

Board* KavrexCharacter::board() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    return registry ? registry->board.get() : nullptr;
}

void KavrexCharacter::initialize() {
    if (initialized) return;
    // Set before the graph lookup, so a node without a GraphOwner is not tried again; bb then
    // stays null and SetTargetCell stores nothing.
    initialized = true;
    setHat();
    setInJail();
    auto* owner = node().GetComponent<engine::GraphOwner>();
    if (!owner) {
        engine::Log::Error(kLogSource, "{0} has no behaviour graph", node().name());
        return;
    }
    bb = &owner->blackboard();
    // The target must equal the step setInJail has just shown before the graph is enabled: 52
    // against 52 starts no move.
    bb->Set<int>(TARGET_CELL, JAIL_STEP);
    owner->SetEnabled(true);
}

void KavrexCharacter::SetTargetCell(std::uint8_t cell) {
    // The count, timer and jail flag are cleared together; any one left over would let Update
    // carry on with the old trip while the graph already runs the new move. The piece is seated
    // first, so that move starts from step 52.
    if (IsTeleportingToJail()) {
        ShowGlow(false);
        ShowFigure(true);
        flashingGlow = 0;
        afterFlashingTimer = 0;
        sendToJailAfterFlashing = false;
        setInJail();
    }
    if (bb) bb->Set<int>(TARGET_CELL, cell);
}

int KavrexCharacter::GetTargetCell() const { return bb ? bb->Get<int>(TARGET_CELL, -1) : -1; }

// Without a blackboard the target reads -1, which no unsigned step can equal, so the answer is
// false.
bool KavrexCharacter::isTargetCellEqualToLocalStep() const { return GetTargetCell() == local_step; }

Cell* KavrexCharacter::GetCurrentCell() const {
    if (board_cells.size() < PATH_LENGTH) {
        engine::Log::Error(kLogSource, "Critical Error. board cells isn't set, GetCurrentCell() returns null");
        return nullptr;
    }
    return board_cells[std::min<std::size_t>(local_step, JAIL_STEP)];
}

void KavrexCharacter::SetCurrentCell(Cell* cell) {
    if (cell == currentCell) {
        // Leaving and joining the same cell would only send the piece to the back of its stack.
        if (cell) cell->refreshCellState();
        return;
    }
    Cell* old = currentCell;
    // The field changes before either list does, so whatever Remove or Add reads from this piece
    // already names the new cell.
    currentCell = cell;
    if (old) old->Remove(this);
    if (cell) cell->Add(this);
}

Cell* KavrexCharacter::SetCurrentCellFromStep(std::uint8_t step) {
    local_step = step;
    global_step = core::GameUtils::getGlobalTablePos(static_cast<std::uint8_t>(team), step);
    // Step 53, or a path not filled that far, gives null: the piece then leaves its old cell's
    // list and joins none.
    Cell* cell = step < board_cells.size() && step < PATH_LENGTH ? board_cells[step] : nullptr;
    SetCurrentCell(cell);
    return cell;
}

void KavrexCharacter::StandOn(const Cell& cell, float lift) {
    if (!cell.transform) return;
    const engine::Transform& place = cell.transform->transform();
    // The lift passes through the cell's transform, so it is an offset in the cell's local space
    // rather than the world's.
    node().transform().SetWorldPosition(place.TransformPoint({0, lift, 0}));
    node().transform().SetWorldRotation(place.WorldRotation());
}

glm::vec3 KavrexCharacter::position() const { return node().transform().WorldPosition(); }

// MakeVisible needs the jail cell and step already set, and the seated animation can only jump to
// a random point on a figure that is already active.
void KavrexCharacter::setInJail() {
    if (Cell* cell = SetCurrentCellFromStep(JAIL_STEP)) StandOn(*cell, JAIL_LIFT);
    MakeVisible(true);
    ShowBriefcase(false);
    SetAnimationSittingInJail(true);
}

void KavrexCharacter::setOnBoard(std::uint8_t step) {
    Cell* cell = SetCurrentCellFromStep(step);
    if (cell) StandOn(*cell);
    ShowBriefcase(true);
    SetAnimation(Type::BOARD_IDLE);
    // It arrives with a little drop and squash rather than just appearing (the glow of the flash below plays
    // it too).
    if (anim && figure()->ActiveInHierarchy()) anim->Play(LAND_STATE);
    // A piece joins at the back of the list, so on an occupied cell the piece already in front
    // flashes, while a lone arrival flashes itself. Home and jail are left out.
    if (cell && step < HEAVEN_STEP && !cell->pieces.empty()) cell->pieces.front()->flashOverlap();
}

void KavrexCharacter::MakeVisible(bool visible) {
    const bool show = visible && currentCell && currentCell->IsVisibleOnBoard;
    ShowFigure(show);
    if (engine::Node* spot = shadow()) spot->SetActive(show);
    ShowBriefcase(local_step < HEAVEN_STEP);
}

bool KavrexCharacter::IsVisible() const {
    const engine::Node* body = figure();
    // The accessor stores what it finds and so cannot be called from this const method. During a
    // flash the figure goes on and off, and this answer with it.
    const engine::Node* spot = _shadow ? _shadow : node().Find("Shadow");
    return body && body->activeSelf() && spot && spot->activeSelf();
}

void KavrexCharacter::ShowFigure(bool show) {
    engine::Node* body = figure();
    // The figure is null exactly when anim is, so past this return anim needs no check.
    if (!body) return;
    body->SetActive(show);
    // The animator resumes the piece's animation (it may have been set while the figure was hidden).
    if (show) anim->SetInteger(STATE_PARAMETER, animationState);
}

void KavrexCharacter::ShowGlow(bool show) {
    if (animGlow) animGlow->node().SetActive(show);
}

void KavrexCharacter::SetAnimation(int animState) {
    animationState = animState;
    // Raised on each call, even for an unchanged state; currentAnimLoopCycleComplete lowers it.
    animationLoopPlaying = true;
    if (animState == static_cast<int>(Type::BOARD_IDLE)) actionAnimating = false;
    if (anim) anim->SetInteger(STATE_PARAMETER, animState);
}

void KavrexCharacter::SetAnimationSittingInJail(bool shiftTimeline) {
    engine::Random& random = engine::Random::Default();
    const JailAnimation& pick =
        JailAnims[static_cast<std::size_t>(random.Range(0, static_cast<int>(JailAnims.size())))];
    SetAnimation(pick.state);
    // A hidden figure gets only the state value, which ShowFigure sends again when it appears.
    if (shiftTimeline && anim && figure()->ActiveInHierarchy()) anim->Play(pick.Name, random.Range(0.0f, 0.9f));
}

bool KavrexCharacter::IsWalkingOrCelebrating() const {
    if (!animationLoopPlaying) return false;
    if (actionAnimating) return true;
    // States 100 to 104 and 301 to 303 lie outside both ranges, so captured and seated pieces do
    // not count here.
    return (animationState >= static_cast<int>(Type::WALK_1) && animationState <= static_cast<int>(Type::WALK_6)) ||
           (animationState >= static_cast<int>(Type::CELEBRATION_1) &&
            animationState <= static_cast<int>(Type::CELEBRATION_4));
}

// A new flash replaces the one under way, both its remaining frames and its ending.
void KavrexCharacter::StartFlashing(int frames, bool toJail) {
    prepareGlow();
    flashingGlow = frames;
    sendToJailAfterFlashing = toJail;
}

void KavrexCharacter::flashOverlap() { StartFlashing(FLASHING_OVERLAP_COUNTER, false); }

void KavrexCharacter::teleportToJail() {
    // Spinning in its glow until it vanishes.
    SetAnimation(Type::JAIL_0);
    // Must follow SetAnimation, since prepareGlow copies the figure's animator into the glow at
    // this moment.
    StartFlashing(FLASHING_JAIL_COUNTER, true);
    ShowEmoteBubble(false);
}

// The emote bubbles belong to the local seat's pieces while a game runs (bubble i rides the local piece i):
// the pieces of the other seats never move them.
void KavrexCharacter::ShowEmoteBubble(bool show) {
    LudoChatBubble* bubble = emoteButton.get();
    if (!bubble || static_cast<int>(team) != core::DataLoader::player().SlotIndex) return;
    const Board* shown = board();
    // Hiding passes the same checks as showing, so outside a running game the bubble stays as it
    // is.
    if (!shown || !shown->StateApplied() || !core::GameUtils::IsGameRunning(shown->GetState().RoomStatus)) return;
    if (show)
        bubble->Show(*this);
    else
        bubble->Hide();
}

void KavrexCharacter::flashForTeleporting() { StartFlashing(FLASHING_TELEPORT_COUNTER, false); }

bool KavrexCharacter::IsTeleportingToJail() const {
    // The revealing flash after the pause carries no jail flag and is not part of the trip.
    return (flashingGlow > 0 && sendToJailAfterFlashing) || afterFlashingTimer > 0;
}

void KavrexCharacter::prepareGlow() {
    // Without a glowing copy the figure is not hidden here; the count still runs and Update blinks
    // the figure alone.
    if (!animGlow) return;
    engine::Node& glow = animGlow->node();
    // Hats are matched by child index, so the children of this node must stand in HatType order.
    if (engine::Node* glowHats = glow.Find("PCE_hats_geo"))
        for (std::size_t i = 0; i < glowHats->ChildCount(); ++i)
            glowHats->Child(i)->SetActive(i == static_cast<std::size_t>(hat));
    if (engine::Node* glowCase = glow.Find("Briefcase"))
        glowCase->SetActive(briefcase ? briefcase->activeSelf() : local_step < HEAVEN_STEP);
    ShowFigure(false);
    ShowGlow(true);
    // Copied once per flash: a later SetAnimation reaches only the figure's animator.
    if (anim) animGlow->CopyStateFrom(*anim);
}

void KavrexCharacter::setHat() {
    for (std::size_t i = 0; i < hats.size(); ++i)
        if (hats[i]) hats[i]->SetActive(i == static_cast<std::size_t>(hat));
}

void KavrexCharacter::ShowBriefcase(bool show) {
    if (briefcase) briefcase->SetActive(show);
}

engine::Node* KavrexCharacter::shadow() {
    if (!_shadow) _shadow = node().Find("Shadow");
    return _shadow;
}

void KavrexCharacter::currentAnimLoopCycleComplete() {
    // Lowered first, because drawing a new seated animation raises it again.
    animationLoopPlaying = false;
    if (IsInJail()) SetAnimationSittingInJail(false);
}

bool KavrexCharacter::LeadsItsCell() const {
    return !currentCell || currentCell->pieces.empty() || currentCell->pieces.front() == this;
}

void KavrexCharacter::Update(float dt) {
    // The pause returns even on the frame it ends, so the revealing flash keeps its full count
    // until the next call. With dt 0.1 it goes 0.25, 0.15, 0.05 and ends on the third call.
    if (afterFlashingTimer > 0) {
        afterFlashingTimer -= dt;
        if (afterFlashingTimer <= 0) {
            afterFlashingTimer = 0;
            MakeVisible(true);
            ShowGlow(false);
            Play(core::SoundManager::SOUND_TELEPORT2);
            StartFlashing(FLASHING_JAIL_COUNTER, false);
        }
        return;
    }
    if (flashingGlow <= 0) return;
    --flashingGlow;
    // The glow starts shown and the figure hidden, and they swap every third frame. A count of 9
    // swaps at 6, 3 and 0 and ends on the figure; 30 swaps ten times and ends on the glow, so the
    // code below sets the final look itself.
    if (flashingGlow % 3 == 0) {
        if (animGlow) ShowGlow(!animGlow->node().activeSelf());
        if (engine::Node* body = figure()) ShowFigure(!body->activeSelf());
    }
    if (flashingGlow > 0) return;
    ShowGlow(false);
    if (sendToJailAfterFlashing) {
        sendToJailAfterFlashing = false;
        // The puff comes before setInJail, which moves the node away from the place of capture.
        if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance()) registry->ShowPuff(position());
        setInJail();
        // Has to follow setInJail, which shows the figure; the piece stays hidden until the pause
        // runs out.
        MakeVisible(false);
        afterFlashingTimer = AFTER_JAIL_PAUSE;
    } else if (local_step == HEAVEN_STEP) {
        // A piece whose flash ends at home disappears, whatever the last swap left showing.
        ShowFigure(false);
        ShowEmoteBubble(false);
    } else {
        // Back to the figure, unless another piece of its stack is the one shown.
        MakeVisible(LeadsItsCell());
        // After a capture, the bubble hidden by teleportToJail comes back here, once the revealing
        // flash ends.
        ShowEmoteBubble(true);
    }
}

}  // namespace gameplay
