/*
 * Carries out a piece's moves as tasks that a behaviour graph starts and updates.
 * MoveCharacterAnimated compares the blackboard's target with the shown step once, in OnExecute,
 * and either settles the piece at once or leaves a walk, a teleport or a wait for OnUpdate to
 * carry on frame by frame. Captures join the tasks of different pieces: the capturer's task sends
 * the victims flying, while each victim's own task only waits to reach jail. The pieces' target
 * cells, their actionAnimating flags and the board's moving count are how these tasks see one
 * another.
 */
#include "gameplay/board/pieces/kavrex_actions.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "core/game_utils.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "gameplay/board/board.h"
#include "gameplay/board/cell.h"
#include "gameplay/board/heaven_dots.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace kavrex::Actions {

namespace {

using engine::TaskStatus;
using gameplay::Board;
using gameplay::Cell;
using gameplay::GamePlayAssetsManager;
using Type = KavrexCharacter::AnimationType;
using Sounds = core::SoundManager;

constexpr std::string_view kLogSource = "MoveCharacterAnimated";

core::SoundManager* Sound() { return core::SoundManager::instance(); }

// Without a sound manager the sound is dropped, so the moves do not depend on one.
void Play(std::string_view sound) {
    if (auto* manager = Sound()) manager->play(sound);
}

void Play(std::string_view sound, float p1, float p2) {
    if (auto* manager = Sound()) manager->play(sound, p1, p2);
}

KavrexCharacter* Find(engine::Node& agent) { return agent.GetComponent<KavrexCharacter>(); }

// The path cell of `step`, or none.
Cell* PathCell(const KavrexCharacter& piece, int step) {
    // Steps off the path are refused here, and the entry itself may be null too, so callers test
    // the result in both cases.
    if (step < 0 || static_cast<std::size_t>(step) >= piece.board_cells.size() ||
        step >= static_cast<int>(KavrexCharacter::PATH_LENGTH))
        return nullptr;
    return piece.board_cells[static_cast<std::size_t>(step)];
}

glm::vec3 WorldPosition(const Cell& cell) {
    // A cell without a transform counts as the world's origin, and below as no rotation.
    return cell.transform ? cell.transform->transform().WorldPosition() : glm::vec3(0.0f);
}

glm::quat WorldRotation(const Cell& cell) {
    return cell.transform ? cell.transform->transform().WorldRotation() : glm::quat(1, 0, 0, 0);
}

// The step is narrowed to a byte (-1 would turn into 255), so callers pass only steps that are
// already known to lie on the path.
bool IsSafeStep(int step) { return core::GameUtils::isSafeCell(static_cast<std::uint8_t>(step)); }

// The pieces that `capturer` captures on `cell`: those of other seats that the newest state sends to jail and
// that are not already on their way there. A piece only passing through, or of the capturer's own seat, stays.
std::vector<KavrexCharacter*> CapturedOn(const Cell& cell, const KavrexCharacter& capturer) {
    // Gathered in a list of its own, so callers can send the pieces away without looping over the
    // cell's list.
    std::vector<KavrexCharacter*> captured;
    for (KavrexCharacter* piece : cell.pieces)
        if (piece != &capturer && piece->team != capturer.team && !piece->IsTeleportingToJail() &&
            piece->GetTargetCell() == KavrexCharacter::JAIL_STEP)
            captured.push_back(piece);
    return captured;
}

}  // namespace

// MakeVisible

void MakeVisible::OnInit(engine::Node& agent) { character = Find(agent); }

TaskStatus MakeVisible::OnExecute() {
    if (character && character->IsVisible() != visible) character->MakeVisible(visible);
    return TaskStatus::Success;
}

std::string MakeVisible::Description() const {
    return std::string("MakeVisible ") + (visible ? "<color=green>TRUE</color>" : "<color=red>FALSE</color>");
}

// MoveCharacterAnimated

void MoveCharacterAnimated::OnInit(engine::Node& agent) { character = Find(agent); }

std::string MoveCharacterAnimated::Description() const {
    return fmt::format("MoveCharacterAnimated T:{0} != L:{1}", target, local);
}

// Also called after a capture, since the idle animation has replaced the walk by then.
void MoveCharacterAnimated::pickAnimation() {
    state1_length = TAKE_OFF_LENGTH;
    state2_length = MOVING_LENGTH;
    state3_length = LANDING_LENGTH;
    character->SetAnimation(Type::WALK_4);
}

TaskStatus MoveCharacterAnimated::OnExecute() {
    // These flags steer OnUpdate, so none may survive from an earlier move. The timer, the step
    // counts and anim_state are set only in the branches that animate.
    waitingForJail = false;
    animating = false;
    teleported = false;
    halfTriggered = false;
    teleportingKillingPieces.clear();
    if (!character) return TaskStatus::Success;
    local = character->local_step;
    // Without a target on the blackboard the piece's own step is used, which ends the task below
    // as nothing to do. The range is checked while the value is still an int: as a byte, -1 would
    // become 255 and 256 would become 0.
    const int wanted = blackboard().Get<int>(KavrexCharacter::TARGET_CELL, local);
    if (wanted < 0 || wanted > KavrexCharacter::NOT_PLAYING_STEP) return TaskStatus::Success;
    target = static_cast<std::uint8_t>(wanted);
    // The piece may have got there while the graph waited (a captured piece carried to jail by its capturer).
    if (target == local) return TaskStatus::Success;
    Board* board = KavrexCharacter::board();

    // Out of the game.
    if (target == KavrexCharacter::NOT_PLAYING_STEP) {
        character->SetCurrentCellFromStep(target);
        character->MakeVisible(false);
        return TaskStatus::Success;
    }
    // Out of jail: straight onto the target.
    if (character->IsInJail()) {
        // This has to come before the distance is taken: jail is a step number (52) but not a
        // place on the path, so target minus local would count no cells.
        character->setOnBoard(target);
        if (target == KavrexCharacter::HEAVEN_STEP) {
            ArriveHome();
        } else if (target == 0) {
            Play(Sounds::SOUND_OUTFROMJAIL);
        }
        return TaskStatus::Success;
    }
    // Captured: by a kamikaze it flies to jail at once; otherwise its capturer's walk sends it there, unless
    // no capturer stands on its cell.
    if (target == KavrexCharacter::JAIL_STEP) {
        if (character->IsTeleportingToJail()) {
            // Already struck (by a fireball): its flight ends in jail.
            waitingForJail = true;
            return TaskStatus::Running;
        }
        if (board && board->WasTakingByKamikaze()) {
            character->teleportToJail();
            waitingForJail = true;
            return TaskStatus::Running;
        }
        if (!board || !board->WasTakingByAnotherPiece(*character)) {
            character->setInJail();
            return TaskStatus::Success;
        }
        // The capturer's own task calls teleportToJail on this piece; until then WaitForJail
        // watches it each frame and steps in if nobody comes.
        waitingForJail = true;
        return TaskStatus::Running;
    }

    // Signed, so a target behind the piece gives a negative distance and ends in the jump. From
    // step 10, target 14 is a walk of 4, 21 is a teleport, and 18 (distance 8) is a jump.
    const int distance = static_cast<int>(target) - static_cast<int>(local);
    // One moving piece still counts as calm; from two on, even a short move is a jump.
    const bool calm = !board || board->HowManyLudoPiecesMoving() <= 1;
    if (distance >= 1 && distance <= MAX_WALK && calm) {
        step_total = distance;
        step_counter = 0;
        animating = true;
        // Tells victims waiting in WaitForJail that this piece is still busy, so they do not go to
        // jail by themselves in the meantime.
        character->actionAnimating = true;
        anim_state = AnimState::TAKE_OFF;
        timer = 0;
        pickAnimation();
        return TaskStatus::Running;
    }
    if (distance == TELEPORT_DISTANCE && calm) {
        step_total = TELEPORT_DISTANCE;
        animating = true;
        character->actionAnimating = true;
        anim_state = AnimState::TELEPORTING;
        Play(Sounds::SOUND_TELEPORT_END);
        character->flashForTeleporting();
        timer = 0;
        return TaskStatus::Running;
    }
    // Any other distance, or too much going on: a jump.
    character->setOnBoard(target);
    if (target == KavrexCharacter::HEAVEN_STEP) {
        ArriveHome();
        return TaskStatus::Success;
    }
    CaptureOnLanding(target);
    return TaskStatus::Success;
}

// The team serves as the index into the home counters. Without a registry, a board or a counter
// the dots are left alone, but the piece is hidden all the same.
void MoveCharacterAnimated::ArriveHome() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    Board* board = KavrexCharacter::board();
    if (registry && board) {
        const auto seat = static_cast<std::size_t>(character->team);
        if (gameplay::HeavenDots* dots = registry->heavenDots[seat].get())
            dots->ShowDots(board->HowManyPiecesInHeaven(character->team));
    }
    character->MakeVisible(false);
}

void MoveCharacterAnimated::CaptureOnLanding(std::uint8_t step) {
    if (step >= KavrexCharacter::PATH_LENGTH || !core::GameUtils::IsOnBoardExcludingHeavenCells(step) ||
        IsSafeStep(step))
        return;
    Cell* cell = PathCell(*character, step);
    if (!cell) return;
    // Unlike the walk and the teleport, a jump does not wait for its victims: the task ends while
    // they may still be flying. One sound serves for all of them.
    const std::vector<KavrexCharacter*> captured = CapturedOn(*cell, *character);
    for (KavrexCharacter* piece : captured) piece->teleportToJail();
    if (!captured.empty()) Play(Sounds::SOUND_TELEPORT1);
}

// False for an empty list, so a move without victims never waits here.
bool MoveCharacterAnimated::AnyCapturedStillFlying() const {
    return std::any_of(teleportingKillingPieces.begin(), teleportingKillingPieces.end(),
                       [](const KavrexCharacter* piece) { return piece->IsTeleportingToJail(); });
}

TaskStatus MoveCharacterAnimated::OnUpdate(float dt) {
    if (!character) return TaskStatus::Success;
    if (waitingForJail) return WaitForJail();
    if (!animating) return TaskStatus::Success;
    // A celebrating piece is exempt: its move is already over, and only the timer ends the
    // celebration.
    if (anim_state != AnimState::CELEBRATING && (character->IsTeleportingToJail() || character->IsInJail())) {
        // Sent to jail in the middle of its own move (captured on a cell it passed, struck, or seated at once by
        // a newer state): the move ends there, and the graph takes the newest target from jail.
        animating = false;
        // Cleared now and not left to OnStop, because the task keeps running while it waits: two
        // waiting pieces with the flag still set would hold each other back for good.
        character->actionAnimating = false;
        waitingForJail = true;
        return WaitForJail();
    }
    // A full hop lasts 0.026 + 0.37 + 0.02 = 0.416 timer units, which is about 0.24 of frame time
    // at this speed; the celebration's 3 units take about 1.7.
    timer += TIMER_SPEED * dt;
    switch (anim_state) {
        case AnimState::TAKE_OFF:
        case AnimState::MOVING:
        case AnimState::LANDING:
        case AnimState::KILLING:
            return StepWalk();
        case AnimState::TELEPORTING:
        case AnimState::TELEPORT_COMPLETE:
            return StepTeleport();
        case AnimState::CELEBRATING:
            return timer >= CELEBRATION_LENGTH ? TaskStatus::Success : TaskStatus::Running;
    }
    return TaskStatus::Running;
}

TaskStatus MoveCharacterAnimated::WaitForJail() {
    if (character->IsInJail()) return TaskStatus::Success;
    if (character->IsTeleportingToJail()) return TaskStatus::Running;
    // A newer state let it out before it got there: the graph takes it to its new target instead.
    if (character->GetTargetCell() != KavrexCharacter::JAIL_STEP) return TaskStatus::Success;
    // Nobody is coming to send it there (its capturer went elsewhere): it goes to jail by itself once no other
    // piece still walks or is on its way somewhere (pieces headed for jail themselves do not count).
    if (const Board* board = KavrexCharacter::board()) {
        for (const auto& handle : board->ludos) {
            const KavrexCharacter* other = handle.get();
            if (!other || other == character) continue;
            const int goal = other->GetTargetCell();
            // A piece on step 10 with target 14 keeps this one waiting; with target 52 it does
            // not, so two captured pieces cannot block each other.
            const bool onItsWay = goal != other->local_step && goal != KavrexCharacter::JAIL_STEP;
            if (other->IsWalkingOrCelebrating() || other->actionAnimating || onItsWay) return TaskStatus::Running;
        }
    }
    character->setInJail();
    return TaskStatus::Success;
}

TaskStatus MoveCharacterAnimated::StepWalk() {
    // Worked out anew each frame: local_step changes only when a hop ends, so this is the same
    // cell throughout one hop and the following cell during the landing.
    const int next = character->local_step + 1;
    Cell* nextCell = PathCell(*character, next);
    if (!nextCell) {
        engine::Log::Error(kLogSource, "{0} walks past its path ({1})", character->node().name(), next);
        character->SetAnimation(Type::BOARD_IDLE);
        return TaskStatus::Success;
    }
    switch (anim_state) {
        case AnimState::TAKE_OFF: {
            if (timer / state1_length < 1) return TaskStatus::Running;
            // step_counter holds the finished hops: in a walk of 4 the last hop starts at 3.
            // Pieces on cells passed earlier are therefore left alone.
            const bool lastStep = step_counter + 1 == step_total;
            teleportingKillingPieces.clear();
            // Asked again when the walk comes back from KILLING. The victims must have left the
            // cell's list by then, or they would be captured once more and the last hop would
            // never start.
            if (lastStep && !IsSafeStep(next)) teleportingKillingPieces = CapturedOn(*nextCell, *character);
            if (!teleportingKillingPieces.empty()) {
                for (KavrexCharacter* piece : teleportingKillingPieces) piece->teleportToJail();
                Play(Sounds::SOUND_TELEPORT1);
                anim_state = AnimState::KILLING;
                character->SetAnimation(Type::BOARD_IDLE);
                return TaskStatus::Running;
            }
            // Reached once per hop, when no victim is left on the next cell, and before the piece
            // starts to move.
            if (Cell* current = character->currentCell) current->BeforeLeave(character);
            halfTriggered = false;
            anim_state = AnimState::MOVING;
            // The surplus carries over, so the walk keeps its pace at any frame rate: at 0.030 the
            // next phase starts with 0.004. An update changes the phase once at most.
            timer -= state1_length;
            return TaskStatus::Running;
        }
        case AnimState::MOVING: {
            const float u = timer / state2_length;
            // The eased value only places the piece; the half-way mark and the end of the hop go
            // by the plain u.
            const float e = core::GameUtils::Ease(0, 1, u);
            if (const Cell* from = PathCell(*character, character->local_step)) {
                engine::Transform& place = character->node().transform();
                place.SetWorldPosition(glm::mix(WorldPosition(*from), WorldPosition(*nextCell), e));
                place.SetWorldRotation(glm::slerp(WorldRotation(*from), WorldRotation(*nextCell), e));
            }
            // Once per hop, half-way: over an occupied cell the walker disappears and the cell's
            // first piece flashes instead, and on the way to an empty cell it shows again.
            if (!halfTriggered && u >= 0.5f) {
                halfTriggered = true;
                if (nextCell->pieces.empty()) {
                    character->MakeVisible(true);
                } else {
                    character->MakeVisible(false);
                    if (nextCell->IsVisibleOnBoard) {
                        nextCell->pieces.front()->flashOverlap();
                        Play(Sounds::SOUND_MULTIPLE_PIECES);
                    }
                }
            }
            if (u < 1) return TaskStatus::Running;
            timer -= state2_length;
            const auto step = static_cast<std::uint8_t>(next);
            character->SetCurrentCellFromStep(step);
            if (character->IsVisible()) {
                // On the home path the first sound parameter counts the cells left to home, down
                // to 0; elsewhere it counts hops from 0, so it must be read before step_counter
                // goes up.
                if (step >= core::GameUtils::FIRST_HEAVEN_PATH_CELL_INDEX)
                    Play(Sounds::SOUND_HEAVEN_CELL, static_cast<float>(KavrexCharacter::HEAVEN_STEP - step), 0);
                else
                    Play(Sounds::SOUND_KAVREX_JUMP, static_cast<float>(step_counter), 0);
            }
            ++step_counter;
            // The last hop skips the landing phase and ends the walk right here.
            if (step_counter < step_total) {
                anim_state = AnimState::LANDING;
                return TaskStatus::Running;
            }
            animating = false;
            GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
            if (IsSafeStep(step) || core::GameUtils::isHeavenPathCell(step)) {
                if (registry) registry->ShowSafeCellFX(character->position());
                Play(Sounds::SOUND_SAFE_CELL);
            }
            character->SetAnimation(Type::BOARD_IDLE);
            // Only the walk's final cell is searched for a question mark, not those passed on the
            // way.
            if (Board* board = KavrexCharacter::board()) board->CollectQuestionMarkIfAny(character);
            if (step != KavrexCharacter::HEAVEN_STEP) return TaskStatus::Success;
            character->MakeVisible(false);
            // The task has to go on for the celebration, so this sets animating again after it was
            // cleared above; otherwise the next OnUpdate would end the task at once.
            ShowConfetti();
            return TaskStatus::Running;
        }
        case AnimState::LANDING:
            if (timer / state3_length >= 1) {
                timer -= state3_length;
                anim_state = AnimState::TAKE_OFF;
            }
            return TaskStatus::Running;
        case AnimState::KILLING:
            if (!AnyCapturedStillFlying()) {
                anim_state = AnimState::TAKE_OFF;
                // The timer went on running while the victims flew. Starting from 0 gives the
                // take-off its full length again, and pickAnimation brings back the walk in place
                // of the idle.
                timer = 0;
                pickAnimation();
            }
            return TaskStatus::Running;
        default:
            return TaskStatus::Running;
    }
}

TaskStatus MoveCharacterAnimated::StepTeleport() {
    if (anim_state == AnimState::TELEPORTING) {
        // The end of the flash, not the timer, closes this phase. local_step is unchanged until
        // the landing, so both phases can work out the same landing cell from it.
        if (character->IsFlashing()) return TaskStatus::Running;
        const int landing = character->local_step + TELEPORT_DISTANCE;
        Cell* cell = PathCell(*character, landing);
        if (!cell) {
            engine::Log::Error(kLogSource, "CRITICAL error, teleporting position outside board range");
            return TaskStatus::Success;
        }
        teleported = false;
        teleportingKillingPieces.clear();
        anim_state = AnimState::TELEPORT_COMPLETE;
        if (!IsSafeStep(landing)) teleportingKillingPieces = CapturedOn(*cell, *character);
        if (teleportingKillingPieces.empty()) {
            timer = 0;
            return TaskStatus::Running;
        }
        for (KavrexCharacter* piece : teleportingKillingPieces) piece->teleportToJail();
        // The piece stays hidden while its victims fly, and comes back with the flash on the
        // landing cell.
        character->MakeVisible(false);
        Play(Sounds::SOUND_TELEPORT1);
        return TaskStatus::Running;
    }

    // TELEPORT_COMPLETE: the victims go first; then the piece reappears on the landing cell.
    const bool done = !character->IsFlashing() && !AnyCapturedStillFlying();
    // True for an empty list too, so without victims the landing goes ahead at once.
    const bool arrived = std::all_of(teleportingKillingPieces.begin(), teleportingKillingPieces.end(),
                                     [](const KavrexCharacter* piece) { return piece->IsInJail(); });
    // The landing may happen only once: it moves local_step on, so a second pass would add eleven
    // again (5 to 16, then to 27).
    if (arrived && !teleported) {
        GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
        // The puff belongs to the place the piece leaves, so it comes before the change of cell.
        if (registry) registry->ShowPuff(character->position());
        teleported = true;
        const auto landing = static_cast<std::uint8_t>(character->local_step + TELEPORT_DISTANCE);
        if (Cell* cell = character->SetCurrentCellFromStep(landing)) character->StandOn(*cell);
        character->flashForTeleporting();
        Play(Sounds::SOUND_TELEPORT2);
        if (Board* board = KavrexCharacter::board()) board->CollectQuestionMarkIfAny(character);
    }
    if (!done) return TaskStatus::Running;
    if (character->IsInHeaven()) {
        ShowConfetti();
        return TaskStatus::Running;
    }
    return TaskStatus::Success;
}

// Shared by the walk and the teleport. The timer restarts because OnUpdate measures the
// celebration with it, and the piece, though hidden by ArriveHome, still gives the confetti its
// position.
void MoveCharacterAnimated::ShowConfetti() {
    anim_state = AnimState::CELEBRATING;
    timer = 0;
    animating = true;
    ArriveHome();
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance()) {
        if (engine::ParticleSystem* confetti = registry->confetti.get()) {
            confetti->node().SetActive(true);
            confetti->node().transform().SetWorldPosition(character->position());
            confetti->Play();
        }
        registry->FlashBackgroundLudoPiece();
    }
    Play(Sounds::SOUND_HEAVEN_CELL, 0, 0);
    Play(Sounds::SOUND_POP);
}

void MoveCharacterAnimated::OnStop() {
    // A finished walk or teleport and the error returns leave the flag set and rely on this to
    // clear it; a flag left on would keep captured pieces waiting.
    if (character) character->actionAnimating = false;
}

// MoveCharacterInmediately

void MoveCharacterInmediately::OnInit(engine::Node& agent) { character = Find(agent); }

TaskStatus MoveCharacterInmediately::OnExecute() {
    if (!character) return TaskStatus::Success;
    // Jail is tested first because 52 also lies within the range below. A position outside that
    // range leaves the piece where it is, and the task still succeeds.
    if (local_position == KavrexCharacter::JAIL_STEP) {
        character->setInJail();
    } else if (local_position >= 0 && local_position <= KavrexCharacter::NOT_PLAYING_STEP) {
        character->setOnBoard(static_cast<std::uint8_t>(local_position));
    }
    return TaskStatus::Success;
}

std::string MoveCharacterInmediately::Description() const {
    return fmt::format("MoveCharacterInmediately to {0}", local_position);
}

// RefreshHeavenDots

TaskStatus RefreshHeavenDots::OnExecute() {
    if (GamePlayAssetsManager* registry = GamePlayAssetsManager::instance()) registry->RefreshHeavenDots();
    return TaskStatus::Success;
}

// WaitForPowerupsAnimations

namespace {
bool BoardQuiet() {
    // No board counts as quiet, so the graph cannot get stuck. Unlike the calm test for a walk,
    // not even one piece may be moving.
    const Board* board = KavrexCharacter::board();
    return !board || (!board->IsThereAnyPowerUpAnimationHappening() && board->HowManyLudoPiecesMoving() == 0);
}
}  // namespace

// Tested at the start as well, so a board that is already quiet does not hold up the graph for a
// frame.
TaskStatus WaitForPowerupsAnimations::OnExecute() { return BoardQuiet() ? TaskStatus::Success : TaskStatus::Running; }

TaskStatus WaitForPowerupsAnimations::OnUpdate(float /*dt*/) {
    return BoardQuiet() ? TaskStatus::Success : TaskStatus::Running;
}

}  // namespace kavrex::Actions
