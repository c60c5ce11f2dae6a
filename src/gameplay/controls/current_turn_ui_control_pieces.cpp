// The turn controls' piece choice: which of the local seat's pieces a roll or a power-up may act on, the piece
// buttons that offer them, and the chat bubbles over the local pieces.
#include "core/game_utils.h"
#include "engine/core/log.h"
#include "gameplay/board/board.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/controls/badge_letter.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/dice/die_view.h"

namespace gameplay {

namespace {

// Tests piece positions against the rule of a roll or a power-up and slides in a badge for each
// local figure that passes, staggered by a growing delay. Qualifies holds the power-up rules for
// the first offer, for a repeated one and for the check before sending, so the three agree.
// HideAllMovePieceBubblesAndBadges takes an offer down and reads LudoLetterBubble::selected to
// single out the chosen badge, so it has to run before the selection is cleared. Badges replace
// chat bubbles, which are hidden before an offer appears.
constexpr const char* TAG = "CurrentTurnUIControl";
using Decision = LudoLogicCodes::PlayerDecision;
namespace Domain = LudoBot::Ludo::Domain;

constexpr int TELEPORT_CELLS = 11;

}  // namespace

// The same pieces the rules accept for each power-up (the rules refuse any other without a word).
bool CurrentTurnUIControl::Qualifies(Decision decision, int position, int die) {
    const auto at = static_cast<std::uint8_t>(position);
    switch (decision) {
        case Decision::POWERUP_VIP:
            return position == Domain::JAIL_POSITION;
        case Decision::POWERUP_KAMIKAZE:
        case Decision::POWERUP_FIREBALL:
            // Tests the int and not the byte: a position of -1 would become 255 in the cast.
            return position >= 0 && position < Domain::COMMON_PATH_SIZE;
        case Decision::POWERUP_DIENUMBER:
            // The range test comes first, so a die of 0, which the other power-ups pass, fails
            // before the cast and the move test.
            return die >= 1 && die <= 6 && core::GameUtils::CanBeMoved(at, static_cast<std::uint8_t>(die), false);
        case Decision::POWERUP_TELEPORT:
            return core::GameUtils::CanBeTeleported(at, TELEPORT_CELLS);
        default:
            return false;
    }
}

// Reads the offer from the badges on screen, not from the state, so a piece stops being offered as
// soon as its badge starts to slide out.
std::vector<int> CurrentTurnUIControl::OfferedPieces() const {
    std::vector<int> offered;
    const GamePlayAssetsManager* registry = _assets.get();
    if (!registry) return offered;
    for (int i = 0; i < PIECES; ++i) {
        const BadgeLetter* badge = registry->letterBadges[static_cast<std::size_t>(i)].get();
        if (badge && badge->node().activeSelf() && !badge->IsSlidingOut()) offered.push_back(i);
    }
    return offered;
}

void CurrentTurnUIControl::HideAllMovePieceBubblesAndBadges() {
    Hooks().HideLetterBubbles();
    if (GamePlayAssetsManager* registry = Assets())
        for (const auto& handle : registry->letterBubbles)
            if (LudoLetterBubble* bubble = handle.get()) bubble->Hide();
    // Negative when nothing is selected; no badge matches then, and they all leave in the ordinary
    // stagger.
    const int chosen = LudoLetterBubble::IndexOf(LudoLetterBubble::selected);
    float delay = 0;
    for (int i = 0; i < PIECES; ++i) {
        BadgeLetter* badge = Badge(i);
        // A badge already on its way out is left alone, so calling this twice does not restart its
        // slide.
        if (!badge || badge->IsSlidingOut()) continue;
        if (i == chosen && badge->node().activeSelf()) {
            badge->ShowFrameFlashing();
            badge->SlideOut(CHOSEN_BADGE_DELAY);
        } else {
            badge->SlideOut(delay);
            // Only an active badge moves the delay on, so hidden ones leave no gap between those
            // that are seen to go.
            if (badge->node().activeSelf()) delay += BADGE_STAGGER;
        }
    }
}

bool CurrentTurnUIControl::showLetterBubblesForMovingPiece() {
    HideAllChatBubbles();
    if (GamePlayAssetsManager* registry = Assets()) registry->HideAllPlayersTags();
    const int seat = LocalSeat();
    if (seat < 0 || seat >= SEATS) return false;
    const std::uint8_t value = state.DieValue[static_cast<std::size_t>(seat)];
    // A die still turning is set to its result at once, so the badges never appear beside a face
    // that does not match them.
    if (ui::DieView* die = DieOf(seat); die && die->IsAnimating()) {
        die->SetNumber(value);
        die->ForceSetDieFaceRotation();
    }
    // SendInputActions converts the value with the same FaceOf and makes the same CanBeMoved test,
    // so a piece offered here is accepted there while the state is unchanged.
    const auto face = static_cast<std::uint8_t>(ui::DieView::FaceOf(value));
    float delay = 0;
    bool any = false;
    for (int i = 0; i < PIECES; ++i) {
        if (!core::GameUtils::CanBeMoved(static_cast<std::uint8_t>(state.Position(seat, i)), face, true)) continue;
        KavrexCharacter* piece = PieceOf(seat, i);
        BadgeLetter* badge = Badge(i);
        if (!piece || !badge) continue;
        badge->SlideIn(*piece, delay, false);
        Hooks().ShowLetterBubble(*piece, false);
        delay += BADGE_STAGGER;
        any = true;
    }
    return any;
}

void CurrentTurnUIControl::showLetterBubblesForVIP(int group) { ShowBadgesFor(group, Decision::POWERUP_VIP, 0, false); }

void CurrentTurnUIControl::showLetterBubblesForKamikaze(int group) {
    ShowBadgesFor(group, Decision::POWERUP_KAMIKAZE, 0, false);
}

// The die is the face, 1 to 6, whereas SelectedDieNumber counts from 0; passing that index
// unchanged would offer pieces for the wrong number.
void CurrentTurnUIControl::showLetterBubblesForDieNumber(int group, int die) {
    ShowBadgesFor(group, Decision::POWERUP_DIENUMBER, die, true);
}

void CurrentTurnUIControl::showLetterBubblesForTeleport(int group) {
    ShowBadgesFor(group, Decision::POWERUP_TELEPORT, 0, true);
}

void CurrentTurnUIControl::showLetterBubblesForFireball(int group) {
    ShowBadgesFor(group, Decision::POWERUP_FIREBALL, 0, true);
}

void CurrentTurnUIControl::ShowBadgesFor(int group, Decision decision, int die, bool hideDieArrows) {
    if (group < 0 || group >= SEATS) {
        engine::Log::Warning(TAG, "no seat {0}: no piece to offer for {1}", group, PlayerDecisionName(decision));
        return;
    }
    HideAllChatBubbles();
    float delay = 0;
    for (int i = 0; i < PIECES; ++i) {
        if (!Qualifies(decision, state.Position(group, i), die)) continue;
        KavrexCharacter* piece = PieceOf(group, i);
        BadgeLetter* badge = Badge(i);
        if (!piece || !badge) continue;
        badge->SlideIn(*piece, delay, true);
        Hooks().ShowLetterBubble(*piece, true);
        delay += BADGE_STAGGER;
    }
    // Runs even if no piece qualified, so a caller that must not leave an empty offer tests
    // beforehand, as OfferPowerUpPiecesAgain does.
    ShowUseAndAbort(false, false, true);
    if (GamePlayAssetsManager* registry = Assets()) registry->HideAllPlayersTags();
    // The arrows belong to the local seat's die, whichever seat the group names.
    if (hideDieArrows)
        if (ui::DieView* own = DieOf(LocalSeat())) own->ShowArrowsTurnIndicator(false);
}

// Follows a choice that was dropped; when no piece qualifies any more, the power-up is aborted
// instead of waiting for a tap that cannot succeed.
void CurrentTurnUIControl::OfferPowerUpPiecesAgain(Decision decision, int die) {
    const int seat = state.ActingPlayer;
    bool any = false;
    // The seat test sits in the loop condition, so a seat out of range reads no position, leaves
    // any false and aborts.
    for (int i = 0; seat >= 0 && seat < SEATS && i < PIECES; ++i)
        any = any || Qualifies(decision, state.Position(seat, i), die);
    if (!any) {
        AbortUsingPowerUp();
        return;
    }
    // Has to agree with the flags the showLetterBubblesFor methods pass: false for VIP and
    // Kamikaze, true for the other three.
    const bool hideDieArrows = decision != Decision::POWERUP_VIP && decision != Decision::POWERUP_KAMIKAZE;
    ShowBadgesFor(seat, decision, die, hideDieArrows);
}

void CurrentTurnUIControl::showChatBubbles(bool forceToShow) {
    if (!forceToShow && !core::GameUtils::IsGameRunning(state.RoomStatus)) return;
    const int seat = LocalSeat();
    for (int i = 0; i < PIECES; ++i) {
        // A seat out of range yields NOT_IN_PLAY here instead of reading outside the state.
        const int position = seat >= 0 && seat < SEATS ? state.Position(seat, i) : Domain::NOT_IN_PLAY;
        // Beyond the end of the heaven path, only a jailed piece still gets a bubble.
        if (position > Domain::HEAVEN_PATH_END && position != Domain::JAIL_POSITION) continue;
        if (KavrexCharacter* piece = PieceOf(seat, i)) Hooks().ShowChatBubble(*piece);
    }
}

void CurrentTurnUIControl::HideAllChatBubbles() { Hooks().HideChatBubbles(); }

}  // namespace gameplay
