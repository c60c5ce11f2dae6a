/*
 * Plays an announcement on a timer and then triggers the power-up's effect. ShowPowerup stores the
 * action, places the node and calls ShowIcon, which resets the counters that Update works from.
 * Update blinks the icon, holds it, hides the node and calls PlayEffect, which reads the stored
 * action. A negative selected means that nothing is running.
 */
#include "gameplay/effects/power_up_anticipation.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/board/board.h"
#include "gameplay/effects/power_up_single_die_number.h"
#include "gameplay/effects/scene_points.h"
#include "gameplay/room/gameplay_assets_manager.h"

namespace gameplay {

void PowerUpAnticipation::ShowPowerup(int actingPlayer, const LudoBot::Ludo::PowerUpAction& action) {
    state = State::SHOWING_POWERUP_ICON;
    powerupAction = action;
    // If either lookup fails, the node keeps the position it had.
    if (const auto mat = effects::DieMatPosition(actingPlayer))
        if (const auto point = effects::CanvasPointOf(*mat, node()))
            engine::RectTransform::Of(node()).SetAnchoredPosition(*point);
    ShowIcon(action.PowerUp());
}

void PowerUpAnticipation::ShowIcon(PowerUp powerup) {
    const int id = static_cast<int>(powerup);
    for (int i = 0; i < POWERUP_IDS; ++i)
        if (engine::Node* icon = icons[static_cast<std::size_t>(i)].get()) icon->SetActive(i == id);
    node().SetActive(true);
    if (engine::Animator* pop = appear.get()) pop->Restart();
    timer = 0;
    counter = 0;
    selected = id;
    if (core::SoundManager* sound = core::SoundManager::instance()) {
        sound->play(core::SoundManager::SOUND_POWERUP_TRIGGERED);
        sound->vibrate();
    }
}

void PowerUpAnticipation::SetIconShown(bool shown) {
    if (selected < 0 || selected >= POWERUP_IDS) return;
    if (engine::Node* icon = icons[static_cast<std::size_t>(selected)].get()) icon->SetActive(shown);
}

void PowerUpAnticipation::Update(float dt) {
    if (selected < 0) return;
    timer += dt;
    // The icon starts visible, so five toggles end with it hidden, and the hold below has to
    // switch it back on. Blinks and hold together take at least 5 * 0.05 + 0.3 = 0.55 s.
    if (counter < BLINKS) {
        if (timer >= BLINK_SECONDS) {
            engine::Node* icon = selected < POWERUP_IDS ? icons[static_cast<std::size_t>(selected)].get() : nullptr;
            SetIconShown(icon && !icon->activeSelf());
            timer = 0;
            ++counter;
        }
        return;
    }
    SetIconShown(true);
    if (timer < HOLD_SECONDS) return;
    node().SetActive(false);
    PlayEffect();
    selected = -1;
    // Cleared only after PlayEffect, so a chosen die is already showing when this announcement
    // stops reporting itself, and whoever waits for both sees no gap.
    state = State::DONE;
}

KavrexCharacter* PowerUpAnticipation::ActingPiece() const {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    const Board* board = registry ? registry->board.get() : nullptr;
    if (!board || !powerupAction || !powerupAction->ActingPiece()) return nullptr;
    const auto& piece = *powerupAction->ActingPiece();
    // Pieces are stored four to a seat: seat 2 with piece 3 gives index 11. The range check comes
    // before the array access.
    const int index = piece.Seat() * 4 + piece.Id;
    return index >= 0 && index < Board::PIECES ? board->ludos[static_cast<std::size_t>(index)].get() : nullptr;
}

void PowerUpAnticipation::PlayEffect() {
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    if (!registry || !powerupAction) return;
    // May be null; the cases that need a piece then skip that part but still flash the background.
    KavrexCharacter* piece = ActingPiece();
    switch (powerupAction->PowerUp()) {
        case PowerUp::VipOption:
        case PowerUp::AllOnBoard:
            registry->FlashBackgroundLow();
            break;
        case PowerUp::SkipMove:
            if (core::SoundManager* sound = core::SoundManager::instance())
                sound->play(core::SoundManager::SOUND_SKIP_TURN_SOUND);
            break;
        case PowerUp::Fireball:
            registry->FlashBackground();
            if (Board* board = registry->board.get(); board && piece) board->CastFireball(piece->global_index);
            break;
        case PowerUp::DieNumber:
            registry->FlashBackground();
            if (PowerUpSingleDieNumber* die = registry->powerupSingleDie.get(); die && piece)
                die->Show(*piece, powerupAction->Tag());
            break;
        case PowerUp::Teleport:
            registry->FlashBackground();
            break;
        case PowerUp::Kamikaze:
            registry->FlashBackground();
            if (piece) registry->ShowKamikazeExplosion(piece->position());
            break;
        default:
            break;
    }
}

}  // namespace gameplay
