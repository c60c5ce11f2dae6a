// The turn controls' states: a state handed over by the board, a new game, a refused request, and what the
// controls and the acting seat's die show for a turn.
#include "gameplay/controls/current_turn_ui_control.h"

#include "core/data/data_loader.h"
#include "core/game_utils.h"
#include "core/localization/localization_manager.h"
#include "engine/core/log.h"
#include "gameplay/board/board.h"
#include "gameplay/controls/badge_letter.h"
#include "gameplay/controls/button_flash.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "net/client/app_connection.h"
#include "ui/dialogs/popup_text.h"
#include "ui/dice/die_view.h"

namespace gameplay {

namespace {

constexpr const char* TAG = "CurrentTurnUIControl";
using Status = LudoLogicCodes::RoomStatus;

// The statuses in which the acting player rolls or chooses a piece. BUYING_POWERUP is not one of
// them and is handled on its own.
bool IsTurnStatus(Status status) {
    return status == Status::FRESH_TURN_DECISION || status == Status::ROLL_AGAIN || status == Status::MOVE_PIECE;
}

bool IsSeat(int seat) { return seat >= 0 && seat < CurrentTurnUIControl::SEATS; }

void Show(const engine::Handle<engine::Node>& handle, bool shown) {
    if (engine::Node* node = handle.get()) node->SetActive(shown);
}

}  // namespace

// ---- lookups

GamePlayAssetsManager* CurrentTurnUIControl::Assets() {
    // Looked up again whenever the handle is empty, so callers must be ready for null until a
    // registry exists.
    if (!_assets) _assets = GamePlayAssetsManager::instance();
    return _assets.get();
}

Board* CurrentTurnUIControl::TheBoard() {
    if (!board)
        if (GamePlayAssetsManager* registry = Assets()) board = registry->board;
    return board.get();
}

ui::DieView* CurrentTurnUIControl::DieOf(int seat) {
    Board* shown = TheBoard();
    return shown && IsSeat(seat) ? shown->dice[static_cast<std::size_t>(seat)].get() : nullptr;
}

KavrexCharacter* CurrentTurnUIControl::PieceOf(int seat, int index) {
    Board* shown = TheBoard();
    if (!shown || !IsSeat(seat) || index < 0 || index >= PIECES) return nullptr;
    // The pieces lie in one flat list, seat by seat: piece 1 of seat 2 is at 2 * 4 + 1 = 9.
    return shown->ludos[static_cast<std::size_t>(seat) * PIECES + index].get();
}

BadgeLetter* CurrentTurnUIControl::Badge(int index) {
    GamePlayAssetsManager* registry = Assets();
    if (!registry || index < 0 || index >= PIECES) return nullptr;
    return registry->letterBadges[static_cast<std::size_t>(index)].get();
}

net::KelmTCPClient* CurrentTurnUIControl::Client() {
    net::AppConnection* connection = net::AppConnection::instance();
    return connection && connection->tcp_client ? connection->tcp_client.get() : nullptr;
}

// One shared set of default hooks, so Hooks() can return a reference and its callers need no null
// check.
TurnControlHooks& CurrentTurnUIControl::NoHooks() {
    static TurnControlHooks none;
    return none;
}

int CurrentTurnUIControl::LocalSeat() { return core::DataLoader::player().SlotIndex; }

bool CurrentTurnUIControl::IsLocalTurn() const {
    // The range check comes first so that an acting seat outside 0..3 never counts as local, even
    // if it equals the local slot number.
    return IsSeat(state.ActingPlayer) && state.ActingPlayer == LocalSeat();
}

// ---- states

void CurrentTurnUIControl::SetNewState(const GameState& latest) {
    // Stored before anything else because the refresh and the turn checks below read the member,
    // not the argument.
    state = latest;
    if (!initialized) {
        // Drops a board handle taken earlier so that the first state looks it up afresh. All four
        // dice are then hidden, and the refresh shows the acting seat's one.
        board.reset();
        (void)TheBoard();
        for (int seat = 0; seat < SEATS; ++seat)
            if (ui::DieView* die = DieOf(seat)) die->show(false);
        refreshTurnControlsAndDie();
        if (GamePlayAssetsManager* registry = Assets()) registry->RefreshHeavenDots();
        initialized = true;
    }
    // Nothing left to buy (the purchase was made, or the game is over): an offer or a shop still open would
    // only cover the table, and the result that follows it.
    if (!OwesLocalPurchase()) ResetBuyPowerup();
    if (IsTurnStatus(state.RoomStatus)) {
        // Clears what the last turn left behind, so an old piece, power-up or die number cannot go
        // out with a request for this one. In other statuses these fields keep their values here.
        decisionSent = false;
        newStateAvailable = true;
        powerupDecision = PlayerDecision::NONE;
        LudoLetterBubble::selected = PieceDecision::NONE;
        buySelectedPowerUp = -1;
        SelectedDieNumber = -1;
    }
    HideAllMovePieceBubblesAndBadges();
}

void CurrentTurnUIControl::GameStarted(const GameState& started) {
    state = started;
    // No valid seat equals -1, so the refresh below cannot take its same-seat shortcut and sets up
    // the die and turn frame again.
    turn = -1;
    if (Board* shown = TheBoard())
        for (int seat = 0; seat < SEATS; ++seat)
            if (state.Position(seat, 0) != LudoBot::Ludo::Domain::NOT_IN_PLAY)
                shown->MakeLudosVisibleIfAllAreInJail(static_cast<std::uint8_t>(seat), true);
    refreshTurnControlsAndDie();
}

void CurrentTurnUIControl::DecisionRejected(std::uint8_t status, std::uint8_t reason) {
    engine::Log::Info(TAG, "the room refused a request in status {0} (reason {1})", status, reason);
    // The raw byte is checked before the cast, with INSUFICIENT_PLAYERS taken as the highest
    // status, so no unknown value goes on as a RoomStatus.
    if (status > static_cast<std::uint8_t>(Status::INSUFICIENT_PLAYERS)) {
        engine::Log::Warning(TAG, "a rejection with the unknown room status {0} is ignored", status);
        return;
    }
    const auto roomStatus = static_cast<Status>(status);
    // A room that has moved on sends its next state, which brings the controls of that state.
    if (!IsLocalTurn() || roomStatus != state.RoomStatus) return;

    if (IsTurnStatus(roomStatus)) {
        // The die of a refused roll lands back on the face it showed.
        if (ui::DieView* die = DieOf(state.ActingPlayer); die && die->IsAnimating()) {
            die->SetNumber(state.DieValue[static_cast<std::size_t>(state.ActingPlayer)]);
            die->ForceSetDieFaceRotation();
        }
        // The same reset as for a new turn state, apart from the shop choice: with decisionSent
        // cleared the player may ask again, and newStateAvailable has the controls scheduled once
        // more.
        decisionSent = false;
        newStateAvailable = true;
        powerupDecision = PlayerDecision::NONE;
        LudoLetterBubble::selected = PieceDecision::NONE;
        SelectedDieNumber = -1;
    } else if (roomStatus == Status::BUYING_POWERUP && CanShowBuyPowerup()) {
        ShowBuyPowerupPopup();
    }
}

// ---- what a turn shows

void CurrentTurnUIControl::refreshTurnControlsAndDie() {
    // Done before the shortcut below, so the old controls go even when the same seat keeps the
    // die.
    HideAllUI(true);
    const int acting = state.ActingPlayer;
    GamePlayAssetsManager* registry = Assets();
    ui::DieView* die = DieOf(acting);
    // The same seat acts again with its die already showing the turn, as after a roll that grants
    // another: only the avatar's clock restarts, and the die is not shown anew.
    if (turn == acting && die && die->IsShowingTurnVisible()) {
        if (registry) registry->resetAvatarClock(acting);
        return;
    }
    turn = acting;
    engine::Log::Info(TAG, "------------------> show DIE to player {0}, RoomStatus:{1}", turn,
                      RoomStatusName(state.RoomStatus));
    // Relies on the order of the status values: below GAME_STARTING no die or turn colour is
    // shown, though turn is already recorded.
    if (state.RoomStatus >= Status::GAME_STARTING) {
        if (registry) registry->SetAvatarTurnColour(acting);
        if (die) die->show(true);
    }
    ShowWaitingText();
}

void CurrentTurnUIControl::ShowWaitingText() {
    GamePlayAssetsManager* registry = Assets();
    engine::Label* waiting = registry ? registry->waitingForOthers.get() : nullptr;
    if (!waiting) return;
    // Before the game the room's own text stands (the seats filling, the start coming), whoever the state
    // names as acting.
    if (!core::GameUtils::IsGameRunning(state.RoomStatus)) return;
    // On the local seat's own turn the label is hidden; otherwise its text is set before it is
    // switched on, so old text does not appear.
    if (IsLocalTurn()) {
        waiting->node().SetActive(false);
    } else {
        ui::popup_text::ShowKey(registry->waitingForOthers, "status_room_turn");
        waiting->node().SetActive(true);
    }
}

void CurrentTurnUIControl::HideAllUI(bool includingBubbles) {
    if (includingBubbles) HideAllMovePieceBubblesAndBadges();
    ShowUseAndAbort(false, false, false);
    Hooks().DropPowerUpPanels();
    // Pending delays and half-made choices go together, so nothing chosen on the hidden controls
    // carries over. newStateAvailable is not touched here, which leaves a state still waiting to
    // be scheduled in place.
    freshTurnDelay = repeatTurnDelay = movePieceDelay = 0;
    powerupDecision = PlayerDecision::NONE;
    buySelectedPowerUp = -1;
    SelectedDieNumber = -1;
}

// Works on the local seat's die without checking whose turn it is, so the caller has to, as
// AbortUsingPowerUp does.
void CurrentTurnUIControl::ShowTurnUI(bool includingPowerUps) {
    if (ui::DieView* die = DieOf(LocalSeat())) die->ShowArrowsTurnIndicator(true);
    ShowUseAndAbort(includingPowerUps, includingPowerUps, false);
}

void CurrentTurnUIControl::ShowUseAndAbort(bool use, bool flashUse, bool abort) {
    GamePlayAssetsManager* registry = Assets();
    if (!registry) return;
    Show(registry->UsePowerUpsButton, use);
    // The flashing is set on every call, also when hiding: SetFlashing(false) switches the glow
    // off as well, so the button does not come back lit.
    if (engine::Node* button = registry->UsePowerUpsButton.get())
        if (auto* flash = button->GetComponent<ButtonFlash>()) flash->SetFlashing(flashUse);
    Show(registry->AbortPowerUpsButton, abort);
}

void CurrentTurnUIControl::AbortUsingPowerUp() {
    if (GamePlayAssetsManager* registry = Assets()) Show(registry->AbortPowerUpsButton, false);
    HideAllMovePieceBubblesAndBadges();
    showChatBubbles(false);
    // Both halves of the choice are cleared before the turn controls return, so a piece picked for
    // the abandoned power-up is not taken for the next decision.
    powerupDecision = PlayerDecision::NONE;
    LudoLetterBubble::selected = PieceDecision::NONE;
    // The use button comes back only in a fresh turn decision; after an abort in another status,
    // or on another seat's turn, this method brings nothing back.
    if (IsLocalTurn() && state.RoomStatus == Status::FRESH_TURN_DECISION) ShowTurnUI(true);
}

}  // namespace gameplay
