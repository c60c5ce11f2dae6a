// The registry's lookups, its frame step and the operations on seats, power-ups and auto mode.
#include "gameplay/room/gameplay_assets_manager.h"

#include <fmt/format.h>

#include "core/game_utils.h"
#include "engine/core/log.h"
#include "gameplay/board/board.h"
#include "gameplay/board/heaven_dots.h"
#include "gameplay/dialogs/in_game_dialog_hooks.h"
#include "gameplay/effects/board_ring_turn.h"
#include "gameplay/effects/power_up_acquire_anim.h"
#include "gameplay/hud/text_self_flashing.h"
#include "gameplay/room/open_table_link.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"

namespace gameplay {

GamePlayAssetsManager* GamePlayAssetsManager::instance() {
    if (!_instance) _instance = core::GameUtils::getComponentFromRoot<GamePlayAssetsManager>();
    return _instance.get();
}

bool GamePlayAssetsManager::IsOfflineGame() {
    net::AppConnection* connection = net::AppConnection::instance();
    return connection && connection->tcp_client && connection->tcp_client->IsVirtualHostPlugged();
}

void GamePlayAssetsManager::Start() {
    _instance = this;
    InstallOpenTableLink();
    if (!backgroundMaterial)
        if (engine::MeshRenderer* picture = GamePlayBackground.get()) backgroundMaterial = picture->material;
    ResetBackgroundColor();
    SetBackgroundMenuHUE(0);
    refreshSoundButtonState();
    if (engine::Label* votes = ForceStartAmount.get()) votes->SetText(fmt::format("0/{0}", TotalAvatarsUsed()));
    if (IsOfflineGame()) {
        if (engine::Node* holder = microphoneBtnHolder.get()) holder->SetActive(false);
        if (engine::Node* holder = chatBtnHolder.get()) holder->SetActive(false);
        if (engine::Animator* indicator = autoMode.get()) indicator->node().SetActive(false);
    }
}

void GamePlayAssetsManager::Update(float dt) {
    uiControl.update(dt);
    StepBackgroundEffects();
}

// Seats and avatars: a seat is used while its avatar shows a player.
int GamePlayAssetsManager::TotalAvatarsUsed() const {
    int used = 0;
    for (const auto& avatar : avatars)
        if (avatar && !avatar->IsEmpty()) ++used;
    return used;
}

void GamePlayAssetsManager::HideAllPlayersTags() {
    for (const auto& avatar : avatars)
        if (ui::PlayerAvatar* shown = avatar.get()) shown->HidePlayerNameTag();
}

void GamePlayAssetsManager::GameOver() {
    uiControl.HideAllUI(true);
    for (const auto& avatar : avatars)
        if (ui::PlayerAvatar* shown = avatar.get()) {
            shown->showAnimatedFrame(false);
            shown->HideClock();
        }
}

// The seat whose turn it is shows its animated frame and its clock, the others show neither, and the turn
// ring turns to it.
void GamePlayAssetsManager::SetAvatarTurnColour(int color) {
    for (int seat = 0; seat < SEATS; ++seat) {
        ui::PlayerAvatar* shown = avatars[static_cast<std::size_t>(seat)].get();
        if (!shown) continue;
        shown->showAnimatedFrame(seat == color);
        if (seat != color) shown->HideClock();
    }
    if (BoardRingTurn* ring = ringTurn.get()) ring->RotateTo(color);
}

void GamePlayAssetsManager::resetAvatarClock(int slot) {
    if (slot < 0 || slot >= SEATS) return;
    // Only a clock that shows restarts: a restart must not bring back one that the game's end put away.
    ui::PlayerAvatar* shown = avatars[static_cast<std::size_t>(slot)].get();
    if (shown && shown->clock && shown->clock->node().activeSelf()) shown->ResetClock();
}

void GamePlayAssetsManager::RefreshHeavenDots() {
    Board* shown = board.get();
    if (!shown) return;
    for (int seat = 0; seat < SEATS; ++seat)
        if (HeavenDots* dots = heavenDots[static_cast<std::size_t>(seat)].get())
            dots->ShowDots(shown->HowManyPiecesInHeaven(static_cast<KavrexCharacter::TeamColour>(seat)));
}

std::array<int, GamePlayAssetsManager::POWERUP_IDS> GamePlayAssetsManager::CountPowerUps(
    const LudoBot::Ludo::GameState& gs, int seat) {
    return ui::PlayerAvatar::CountPowerUps(gs, seat);
}

// Per seat: a power-up whose count rose flies to its avatar's slot, unless one is already on its way there;
// otherwise the avatar shows the counts at once. A burst of three or more flights lands at once instead.
void GamePlayAssetsManager::refreshAvatarsPowerups(const LudoBot::Ludo::GameState& gs) {
    std::vector<PowerUpAcquireAnim*> started;
    for (int seat = 0; seat < SEATS; ++seat) {
        ui::PlayerAvatar* shown = avatars[static_cast<std::size_t>(seat)].get();
        if (!shown || shown->IsEmpty()) continue;
        const auto counter = CountPowerUps(gs, seat);
        const auto gained = shown->getPowerUpHigherChanged(counter);
        engine::Node* parent = canvas_ui.get();
        if (!gained || !parent || !powerUpAcquireTemplate) {
            shown->refreshPowerUps(counter);
            continue;
        }
        const auto slot = static_cast<std::uint8_t>(seat);
        if (AlreadyAnimatingPowerup(slot, gained->powerUp)) continue;
        engine::Node* made = powerUpAcquireTemplate(*parent);
        PowerUpAcquireAnim* flying = made ? made->GetComponent<PowerUpAcquireAnim>() : nullptr;
        if (!flying) {
            shown->refreshPowerUps(counter);
            continue;
        }
        flying->Show(slot, gained->powerUp, gained->position, counter);
        started.push_back(flying);
    }
    if (started.size() >= BURST_OF_FLIGHTS)
        for (PowerUpAcquireAnim* flying : started) flying->Skip();
}

bool GamePlayAssetsManager::AlreadyAnimatingPowerup(std::uint8_t p, LudoBot::Ludo::Domain::PowerUp powerup) const {
    const engine::Node* parent = canvas_ui.get();
    if (!parent) return false;
    for (const engine::Node* child : parent->Children())
        if (const auto* flying = child->GetComponent<PowerUpAcquireAnim>(); flying && flying->IsAnimating(p, powerup))
            return true;
    return false;
}

// Auto mode is on while its indicator's animation runs; the indicator's blinking notice follows it.
bool GamePlayAssetsManager::IsAutoModeEnabled() const {
    const engine::Animator* indicator = autoMode.get();
    return indicator && indicator->enabled();
}

void GamePlayAssetsManager::SetAutoMode(bool active, bool sendPackage) {
    engine::Animator* indicator = autoMode.get();
    if (!net::AppConnection::isConnected() || !indicator) return;
    indicator->SetEnabled(active);
    if (auto* notice = indicator->node().GetComponentInChildren<TextSelfFlashing>(true)) {
        if (active)
            notice->Show();
        else
            notice->Hide();
    }
    if (!sendPackage) return;
    net::AppConnection* connection = net::AppConnection::instance();
    // The offline host has no auto-play to switch: the package would only be refused as unknown there.
    if (connection && connection->tcp_client && !connection->tcp_client->IsVirtualHostPlugged())
        connection->tcp_client->addToWriteBuffer(
            net::PackageFormatter::make(net::RequestFactory::AUTOPLAY,
                                        std::uint8_t{active ? std::uint8_t{1} : std::uint8_t{0}}),
            false);
}

void GamePlayAssetsManager::DisableAutoPlayIfActive() {
    if (IsAutoModeEnabled()) SetAutoMode(false, true);
}

void GamePlayAssetsManager::ShowPowerupOptions() {
    HideAllPlayersTags();
    SetAutoMode(false, true);
    // The panel writes its choice (and the die-number picker its face) into the turn controls.
    InGameDialogHooks::ShowPowerUpPanel(uiControl);
}

}  // namespace gameplay
