#pragma once
// The local player's turn controls. They turn the game states that the board applies into the controls of
// the local seat (the die to roll, the piece buttons to choose a piece, the use- and abort-power-up buttons,
// the purchase offer), and the local player's taps and keys into requests to the server or the offline host:
// roll the die, move a piece, play a power-up on a piece. They pace the controls behind the board: a turn's
// controls come 0.3 s after its state, and only while no piece walks. Every 0.2 s they tell the TCP client
// whether the board has finished animating (the offline host's clock waits for it), they show the
// "synchronizing" status while several pieces move, and they show received emotes and achievement toasts.
//
// A plain object owned by the scene registry, which runs `update` once a frame. Main thread only. Parts of the
// scene that are built apart (the in-game dialogs, the bubbles, avatars, voice chat) are reached through
// `hooks`; without them the controls still play.
//
// A request answered with a rejection brings the controls of the same turn back, and nothing out of range
// that arrives in a package (a seat, a piece, an emote, an achievement) is acted on.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "gameplay/controls/turn_control_hooks.h"
#include "rules/domain.h"
#include "rules/game_state.h"

namespace ui {
class DieView;
}
namespace net {
class KelmTCPClient;
}

namespace gameplay {

class Board;
class BadgeLetter;
class GamePlayAssetsManager;
class KavrexCharacter;

class CurrentTurnUIControl : public engine::Tracked {
public:
    using GameState = LudoBot::Ludo::GameState;
    using RoomStatus = LudoLogicCodes::RoomStatus;
    using PlayerDecision = LudoLogicCodes::PlayerDecision;
    using PieceDecision = LudoLogicCodes::PieceDecision;
    using PowerUp = LudoBot::Ludo::Domain::PowerUp;

    // Seconds between two reports of the board's idleness to the TCP client.
    static constexpr float TIMER_CHECK_INTERVAL = 0.2f;
    // Seconds from a turn state (once the board is idle) to its controls.
    static constexpr float TURN_CONTROLS_DELAY = 0.3f;
    // Seconds from a purchase offer to the dialog queue's pause, and the pause before the shop.
    static constexpr float BUY_OFFER_DELAY = 0.5f;
    static constexpr float SHOP_PAUSE = 1.0f;
    // Seconds between the piece buttons as they come and go, and before the chosen one goes.
    static constexpr float BADGE_STAGGER = 0.1f;
    static constexpr float CHOSEN_BADGE_DELAY = 0.5f;
    // The ray cast of a tap on the die.
    static constexpr float DIE_RAY_LENGTH = 200;
    static constexpr std::string_view DIE_TURN_INDICATOR_LAYER = "DieTurnIndicator";
    // Emotes stand this far above their piece's cell, give or take EMOTE_JITTER in each direction; achievement
    // toasts stack this far apart (canvas units).
    static constexpr float EMOTE_RISE = 95;
    static constexpr float EMOTE_JITTER = 5;
    static constexpr float ACHIEVEMENT_SPACING = 180;
    static constexpr int EMOTE_COUNT = 12;        // emotes are numbered 1..12
    static constexpr int ACHIEVEMENT_COUNT = 32;  // achievements are numbered 0..31
    static constexpr int SEATS = 4;
    static constexpr int PIECES = 4;

    // The power-up chosen in the purchase dialog, sent by the package listener; -1 = none.
    int buySelectedPowerUp = -1;
    // The die number chosen for the die-number power-up, 0..5 (face - 1); -1 = none.
    int SelectedDieNumber = -1;
    // The power-up chosen in the power-up panel; NONE = none.
    PlayerDecision powerupDecision = PlayerDecision::NONE;
    // A turn state (statuses 4..6) arrived and is not yet scheduled.
    bool newStateAvailable = false;
    // The seat whose die and turn frame are shown; -1 at start and after a new game.
    int turn = -1;
    // The last state handed over by the board.
    GameState state;
    // The pending delays of the three turn statuses, seconds.
    float freshTurnDelay = 0, repeatTurnDelay = 0, movePieceDelay = 0;
    engine::Handle<GamePlayAssetsManager> _assets;
    engine::Handle<Board> board;
    bool initialized = false;
    // A request for the current turn state has been sent; input waits for the next turn state.
    bool decisionSent = false;
    float _animationCompletionTimerCheck = 0;
    // The turn status waiting for its delay, or IDLE.
    RoomStatus processView = RoomStatus::IDLE;
    bool _showBuyPowerupPopup = false;
    float _showBuyPowerupPopupTimer = 0;
    bool _showingSynchronizeStatus = false;

    // The scene parts built apart from the controls; the do-nothing defaults while empty.
    std::shared_ptr<TurnControlHooks> hooks;
    // When set, the local seat's requests (rolls as ROLL_DIE) go here instead of to the TCP client: a scene
    // that runs the rules itself.
    std::function<void(PlayerDecision decision, PieceDecision piece, std::uint8_t extra)> requestSink;

    // ---- called by the scene
    // The board applied `latest` (after setting the pieces' targets).
    void SetNewState(const GameState& latest);
    void update(float deltaTime);
    // A new game in the room.
    void GameStarted(const GameState& started);
    // A roll or decision of the local seat was refused (the room's status, the reason): the controls of the
    // turn come back when the room is still where the board shows it.
    void DecisionRejected(std::uint8_t status, std::uint8_t reason);

    void refreshTurnControlsAndDie();
    void HideAllUI(bool includingBubbles);
    void ShowTurnUI(bool includingPowerUps);
    void showChatBubbles(bool forceToShow);
    void HideAllChatBubbles();
    void HideAllMovePieceBubblesAndBadges();
    // The piece buttons of the pieces the face shown can move; whether any was shown.
    bool showLetterBubblesForMovingPiece();
    // The piece buttons for a power-up (called by the power-up panel and the die-number picker); `group` is
    // the acting seat.
    void showLetterBubblesForVIP(int group);
    void showLetterBubblesForKamikaze(int group);
    void showLetterBubblesForDieNumber(int group, int die);
    void showLetterBubblesForTeleport(int group);
    void showLetterBubblesForFireball(int group);
    // The abort button, and the die-number picker's cancel.
    void AbortUsingPowerUp();

    // The purchase offer.
    void ShowBuyPowerupPopup();
    void ResetBuyPowerup();
    [[nodiscard]] bool CanShowBuyPowerup() const;
    // The local seat has a purchase to make: one is owed and the game is not over.
    [[nodiscard]] bool OwesLocalPurchase() const;
    void DecreaseAllowBuyPowerUp();
    // The shop's answer: a power-up id (7..12), or -1.
    void OnPowerUpShopAnswer(int powerUp);

    void showEmote(std::uint8_t player, std::uint8_t icon, std::uint8_t piece);
    void showAchievement(int index);

    // Spins `die` (none: nothing to spin) and asks for a roll.
    void SpinDieAndSendRequest(ui::DieView* die);

    // ---- queries
    // The local player's seat.
    [[nodiscard]] static int LocalSeat();
    [[nodiscard]] bool IsLocalTurn() const;
    // Whether the piece at local `position` may take power-up `decision` (for the die number, moving `die`
    // cells). Kamikaze and fireball act on the ring only, VIP on jail, teleport on a piece 11 cells from home
    // or more.
    [[nodiscard]] static bool Qualifies(PlayerDecision decision, int position, int die);
    // The pieces the controls offer right now, by local index.
    [[nodiscard]] std::vector<int> OfferedPieces() const;

private:
    [[nodiscard]] GamePlayAssetsManager* Assets();
    [[nodiscard]] Board* TheBoard();
    [[nodiscard]] ui::DieView* DieOf(int seat);
    [[nodiscard]] KavrexCharacter* PieceOf(int seat, int index);
    [[nodiscard]] BadgeLetter* Badge(int index);
    [[nodiscard]] static net::KelmTCPClient* Client();
    [[nodiscard]] static TurnControlHooks& NoHooks();
    [[nodiscard]] TurnControlHooks& Hooks() { return hooks ? *hooks : NoHooks(); }

    void StepForceStart();
    void StepPurchaseOffer(float deltaTime);
    void StepSynchronizing(int moving);
    void StepAnimationReport(float deltaTime, int moving);
    void Schedule();
    // Counts the delay of `status` down; true once it has expired on a state of that status.
    bool DelayExpired(float& delay, RoomStatus status, float deltaTime);
    void SendInputActions();
    void SendPowerUpDecision();
    void TapOnDie();
    void SendDecision(PlayerDecision decision, PieceDecision piece, std::uint8_t extra);
    void resetAnimationComplete();
    // The seat avatars' option menu closes before every request.
    void HideAvatarOptions();
    void ShowBadgesFor(int group, PlayerDecision decision, int die, bool hideDieArrows);
    // After a piece that cannot take the power-up was chosen: the pieces that can are offered again, or the
    // power-up is given up when none can, so the player is never left without controls.
    void OfferPowerUpPiecesAgain(PlayerDecision decision, int die);
    void ShowWaitingText();
    void ShowUseAndAbort(bool use, bool flashUse, bool abort);

    // The achievement toasts shown, to stack the next one above them.
    std::vector<engine::Handle<engine::Node>> _achievements;
};

}  // namespace gameplay
