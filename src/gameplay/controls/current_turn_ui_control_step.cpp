// The turn controls' frame step: the force-start button, the purchase offer, the "synchronizing" status, the
// report to the offline host, the pacing of a turn's controls behind the board, and the local player's input.
#include <algorithm>

#include "core/game_utils.h"
#include "core/sound/sound_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/ui/event_system.h"
#include "gameplay/board/board.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "net/client/app_connection.h"
#include "net/client/tcp_client.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dialogs/popup_simple_status.h"
#include "ui/dialogs/popups.h"
#include "ui/dice/die_view.h"
#include "ui/widgets/ui_option_button.h"

namespace gameplay {

namespace {

// Turns new room state into turn controls after a short delay, and the local player's taps into
// decisions. Schedule consumes newStateAvailable and arms processView with its delay; update
// counts that delay down while the board is idle, shows the controls and then lets
// SendInputActions look for a choice. A decision goes to requestSink if one is set, otherwise to
// the network client, and decisionSent then keeps further input out. The purchase offer, the
// synchronizing status and the animation report come before the idle test, so they run while
// pieces move too.
constexpr const char* TAG = "CurrentTurnUIControl";
using Status = LudoLogicCodes::RoomStatus;
using Decision = LudoLogicCodes::PlayerDecision;

void Play(std::string_view sound) {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound);
}

}  // namespace

void CurrentTurnUIControl::update(float deltaTime) {
    StepForceStart();
    StepPurchaseOffer(deltaTime);
    Board* shown = TheBoard();
    // Without a board nothing counts as moving and the positions count as in synch, so the
    // controls still come.
    const int moving = shown ? shown->HowManyLudoPiecesMoving() : 0;
    StepSynchronizing(moving);
    StepAnimationReport(deltaTime, moving);
    // Comes before the idle test, so a state that arrives during a move is taken at once, while
    // its delay waits for the board.
    Schedule();

    // The delays run, and the controls come, only while the board is idle.
    if (moving > 0 || (shown && !shown->AreAllPiecesPositionsInSynch())) return;

    switch (processView) {
        case Status::FRESH_TURN_DECISION:
            if (DelayExpired(freshTurnDelay, Status::FRESH_TURN_DECISION, deltaTime)) {
                refreshTurnControlsAndDie();
                showChatBubbles(false);
                if (IsLocalTurn()) {
                    Play(core::SoundManager::SOUND_YOUR_TURN);
                    ShowTurnUI(true);
                } else {
                    Play(core::SoundManager::SOUND_NEW_TURN);
                }
            }
            break;
        case Status::ROLL_AGAIN:
            if (DelayExpired(repeatTurnDelay, Status::ROLL_AGAIN, deltaTime)) {
                refreshTurnControlsAndDie();
                showChatBubbles(false);
                // Another seat's repeated roll makes no sound here, unlike its fresh turn.
                if (IsLocalTurn()) {
                    Play(core::SoundManager::SOUND_YOUR_TURN);
                    ShowTurnUI(false);
                }
            }
            break;
        case Status::MOVE_PIECE:
            if (DelayExpired(movePieceDelay, Status::MOVE_PIECE, deltaTime)) {
                refreshTurnControlsAndDie();
                showChatBubbles(false);
                if (IsLocalTurn()) showLetterBubblesForMovingPiece();
            }
            break;
        default:
            break;
    }

    // The move delay is left out on purpose of this test: in MOVE_PIECE a selected piece is sent
    // without waiting for it, while a roll or a power-up waits for its delay to end.
    const bool turnDelayRunning = (processView == Status::FRESH_TURN_DECISION && freshTurnDelay > 0) ||
                                  (processView == Status::ROLL_AGAIN && repeatTurnDelay > 0);
    if (!decisionSent && !_showingSynchronizeStatus && !turnDelayRunning) SendInputActions();
}

// Counts down in place and fires once, since the view goes back to IDLE. With 0.020 left and
// frames of 0.016 the first call leaves 0.004 and returns false, and the second reaches -0.012 and
// fires. If the room has moved to another status meanwhile, the view is dropped all the same and
// false keeps its outdated controls from showing.
bool CurrentTurnUIControl::DelayExpired(float& delay, Status status, float deltaTime) {
    delay -= deltaTime;
    if (delay > 0) return false;
    processView = Status::IDLE;
    return state.RoomStatus == status;
}

void CurrentTurnUIControl::Schedule() {
    if (!newStateAvailable) return;
    // Cleared for every status, also those that arm nothing. An earlier view then stays armed, and
    // the status test in DelayExpired discards it when its delay ends.
    newStateAvailable = false;
    switch (state.RoomStatus) {
        case Status::MOVE_PIECE:
            processView = Status::MOVE_PIECE;
            // A newer state starts the full delay again, even if an earlier one was still running.
            movePieceDelay = TURN_CONTROLS_DELAY;
            break;
        case Status::ROLL_AGAIN:
            repeatTurnDelay = TURN_CONTROLS_DELAY;
            processView = Status::ROLL_AGAIN;
            // A new roll makes the last offer of pieces obsolete, so its badges go at once and do
            // not wait for the delay; MOVE_PIECE leaves badges alone.
            HideAllMovePieceBubblesAndBadges();
            break;
        case Status::FRESH_TURN_DECISION:
            freshTurnDelay = TURN_CONTROLS_DELAY;
            processView = Status::FRESH_TURN_DECISION;
            HideAllMovePieceBubblesAndBadges();
            break;
        default:
            break;
    }
}

void CurrentTurnUIControl::StepForceStart() {
    GamePlayAssetsManager* registry = Assets();
    engine::Node* button = registry ? registry->ForceStartButton.get() : nullptr;
    if (!button) return;
    const bool waiting =
        initialized && !core::GameUtils::IsGameRunning(state.RoomStatus) && registry->TotalAvatarsUsed() >= 2;
    // Votes keep the button up even when the conditions for waiting fail, for example with fewer
    // than two avatars.
    button->SetActive(waiting || GamePlayCommunicationProxy::ForceStartAmount != 0 || Hooks().ForceStartVotes() != 0);
}

void CurrentTurnUIControl::StepSynchronizing(int moving) {
    // Two moving pieces raise the status and one is enough to end it: a count going 1, 2, 1 shows
    // it at 2 and hides it at the second 1.
    if (moving > 1) {
        if (_showingSynchronizeStatus) return;
        // Set even if no popup could be raised or a status popup is already up, so the attempt is
        // made once per spell of movement and not on each frame.
        _showingSynchronizeStatus = true;
        if (ui::Popups* popups = ui::Popups::instance(); popups && !popups->IsPopupTypeShown<ui::PopupSimpleStatus>())
            popups->showStatusPopup("status_synchronizing");
    } else if (_showingSynchronizeStatus) {
        _showingSynchronizeStatus = false;
        if (ui::Popups* popups = ui::Popups::instance()) popups->hideStatusPopup();
    }
}

// The overshoot is carried into the next interval, but never below zero: with an interval of 1.0,
// a timer at -0.1 restarts at 0.9, and one at -1.5 after a long stall restarts at 0, so at most
// one overdue report follows at once instead of a burst.
void CurrentTurnUIControl::StepAnimationReport(float deltaTime, int moving) {
    _animationCompletionTimerCheck -= deltaTime;
    if (_animationCompletionTimerCheck > 0) return;
    // From the time it fell due, so that the reports keep their pace whatever the frame time.
    _animationCompletionTimerCheck = std::max(_animationCompletionTimerCheck + TIMER_CHECK_INTERVAL, 0.0f);
    if (net::KelmTCPClient* client = Client()) {
        Board* shown = TheBoard();
        // Written at each report, false included, so the flag also falls back when pieces start to
        // move again.
        client->clientAnimationCompleted = moving == 0 && (!shown || shown->AreAllPiecesPositionsInSynch());
    }
}

void CurrentTurnUIControl::HideAvatarOptions() {
    ui::PlayerAvatar::HideCurrentAvatarOptions();
    Hooks().HideCurrentAvatarOptions();
}

// Called before a decision is sent: the true left from the previous move would otherwise pass for
// the completion of the one about to start. The full interval then holds off the next report.
void CurrentTurnUIControl::resetAnimationComplete() {
    if (net::KelmTCPClient* client = Client()) client->clientAnimationCompleted = false;
    _animationCompletionTimerCheck = TIMER_CHECK_INTERVAL;
}

// ---- input

void CurrentTurnUIControl::SendInputActions() {
    // Only the local seat's own turn takes input; anything chosen meanwhile is stale.
    if (!IsLocalTurn()) return;
    switch (state.RoomStatus) {
        case Status::MOVE_PIECE: {
            const int index = LudoLetterBubble::IndexOf(LudoLetterBubble::selected);
            // Nothing is chosen yet; the next frame asks again.
            if (index < 0) return;
            const int seat = state.ActingPlayer;
            const int face = ui::DieView::FaceOf(state.DieValue[static_cast<std::size_t>(seat)]);
            // Checked again at sending time, because the state may have changed since the badge
            // was tapped.
            if (!core::GameUtils::CanBeMoved(static_cast<std::uint8_t>(state.Position(seat, index)),
                                             static_cast<std::uint8_t>(face), true)) {
                engine::Log::Warning(TAG, "piece {0} cannot move {1}: the choice is dropped", index, face);
                // Without this the same refused choice would be tested and logged again each
                // frame.
                LudoLetterBubble::selected = PieceDecision::NONE;
                return;
            }
            resetAnimationComplete();
            HideAvatarOptions();
            SendDecision(Decision::MOVE, LudoLetterBubble::selected, 0);
            // Has to precede the clearing of the selection, which it reads to flash the chosen
            // badge.
            HideAllMovePieceBubblesAndBadges();
            decisionSent = true;
            LudoLetterBubble::selected = PieceDecision::NONE;
            return;
        }
        case Status::ROLL_AGAIN:
            TapOnDie();
            return;
        case Status::FRESH_TURN_DECISION:
            // A chosen power-up takes the place of the roll: the die answers neither taps nor
            // Space until that decision is sent or withdrawn.
            if (powerupDecision == Decision::NONE)
                TapOnDie();
            else
                SendPowerUpDecision();
            return;
        default:
            return;
    }
}

// Runs each frame until the choice is complete. Returning early keeps powerupDecision set, so the
// piece and, for a die number, the face can be picked in either order over many frames.
void CurrentTurnUIControl::SendPowerUpDecision() {
    const Decision decision = powerupDecision;
    PieceDecision piece = PieceDecision::NONE;
    std::uint8_t extra = 0;
    switch (decision) {
        case Decision::POWERUP_VIP:
        case Decision::POWERUP_FIREBALL:
        case Decision::POWERUP_TELEPORT:
        case Decision::POWERUP_KAMIKAZE:
        case Decision::POWERUP_DIENUMBER: {
            const int index = LudoLetterBubble::IndexOf(LudoLetterBubble::selected);
            if (index < 0) return;
            int die = 0;
            if (decision == Decision::POWERUP_DIENUMBER) {
                // The selection is an index from 0 to 5, with -1 for none, and the decision
                // carries the face: index 5 becomes die 6, and -1 keeps waiting.
                if (SelectedDieNumber < 0 || SelectedDieNumber > 5) return;
                die = SelectedDieNumber + 1;
            }
            if (!Qualifies(decision, state.Position(state.ActingPlayer, index), die)) {
                engine::Log::Warning(TAG, "piece {0} cannot take {1}: the choice is dropped", index,
                                     PlayerDecisionName(decision));
                // Cleared before the pieces are offered again, so the refused one is not picked up
                // in the next frame.
                LudoLetterBubble::selected = PieceDecision::NONE;
                OfferPowerUpPiecesAgain(decision, die);
                return;
            }
            // Copied before the selection is reset a few lines below, as the decision is sent
            // after that.
            piece = LudoLetterBubble::selected;
            extra = static_cast<std::uint8_t>(die);
            HideAllMovePieceBubblesAndBadges();
            showChatBubbles(false);
            LudoLetterBubble::selected = PieceDecision::NONE;
            // Otherwise the next die-number power-up would start with this face already chosen.
            SelectedDieNumber = -1;
            break;
        }
        // These need no piece, so they are sent at once with NONE and 0.
        case Decision::POWERUP_SKIP:
        case Decision::POWERUP_ALLONBOARD:
            showChatBubbles(false);
            break;
        default:
            return;  // waits for a decision it knows
    }
    powerupDecision = Decision::NONE;
    resetAnimationComplete();
    HideAvatarOptions();
    HideAllChatBubbles();
    SendDecision(decision, piece, extra);
    decisionSent = true;
}

void CurrentTurnUIControl::SendDecision(Decision decision, PieceDecision piece, std::uint8_t extra) {
    // A sink replaces the network path entirely: neither the avatar clock nor the client is
    // touched.
    if (requestSink) {
        requestSink(decision, piece, extra);
        return;
    }
    net::KelmTCPClient* client = Client();
    if (!client) return;
    if (GamePlayAssetsManager* registry = Assets()) registry->resetAvatarClock(state.ActingPlayer);
    client->SendDecision(static_cast<std::uint8_t>(decision), static_cast<std::uint8_t>(piece), extra);
}

// A released touch on the local seat's die (the ray meets its turn arrows, which stand only on the local
// seat's turn), or the Space key, rolls.
void CurrentTurnUIControl::TapOnDie() {
    const engine::Input& input = engine::Input::Current();
    ui::DieView* own = DieOf(LocalSeat());
    // Needs no camera and no die view, as SpinDieAndSendRequest accepts a null die. Returning here
    // keeps a touch in the same frame from rolling a second time.
    if (input.GetKeyUp(engine::Key::Space)) {
        SpinDieAndSendRequest(own);
        return;
    }
    GamePlayAssetsManager* registry = Assets();
    engine::Camera* camera = registry ? registry->mainCamera.get() : nullptr;
    if (!camera || !own) return;
    const std::uint32_t mask = engine::Layers::Mask(engine::Layers::NameToLayer(DIE_TURN_INDICATOR_LAYER));
    for (int i = 0; i < input.TouchCount(); ++i) {
        const engine::Touch touch = input.GetTouch(i);
        // Only a lifted finger counts, and not one over the UI, so tapping a button drawn above
        // the die does not roll.
        if (touch.phase != engine::TouchPhase::Ended || engine::EventSystem::IsPointerOverUi(touch.position)) continue;
        const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(touch.position), DIE_RAY_LENGTH, mask);
        if (!hit || !hit->node || !hit->node->parent()) continue;
        // The ray hits a turn arrow, whose parent carries the DieView; comparing that with the
        // local die rejects any other.
        if (hit->node->parent()->GetComponent<ui::DieView>() != own) continue;
        SpinDieAndSendRequest(own);
        // The registry cannot be null here, since the camera came from it.
        registry->DisableAutoPlayIfActive();
        return;
    }
}

void CurrentTurnUIControl::SpinDieAndSendRequest(ui::DieView* die) {
    HideAllUI(true);
    resetAnimationComplete();
    HideAvatarOptions();
    if (requestSink) {
        requestSink(Decision::ROLL_DIE, PieceDecision::NONE, 0);
    } else if (net::AppConnection::isConnected()) {
        // Reached only without a sink and with a connection; the spin below and decisionSent do
        // not depend on either.
        ui::UIOptionButton::resetLastTouch();
        if (GamePlayAssetsManager* registry = Assets()) registry->resetAvatarClock(state.ActingPlayer);
        if (net::KelmTCPClient* client = Client()) client->RollTheDie();
    }
    if (die) die->spin();
    // Stops the next frame from sending a second roll while the answer is on its way.
    decisionSent = true;
}

}  // namespace gameplay
