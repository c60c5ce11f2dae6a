// The registry's lookups, its frame step and the operations on seats, power-ups and auto mode.
#include "gameplay/room/gameplay_assets_manager.h"

#include <fmt/format.h>

#include "core/game_utils.h"
#include "engine/core/log.h"
#include "gameplay/board/board.h"
#include "gameplay/board/heaven_dots.h"
#include "net/client/app_connection.h"
#include "net/wire/package_formatter.h"
#include "net/wire/request_factory.h"

namespace gameplay {

namespace {

constexpr const char* TAG = "GamePlayAssetsManager";

}  // namespace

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

void GamePlayAssetsManager::Update(float /*dt*/) {
    // The turn controls take their frame step here once they are part of the scene.
    StepBackgroundEffects();
}

// Seats, avatars and the turn ring: the avatars are part of the scene only once their builder exists, so
// with none of them these count nothing and change nothing.
int GamePlayAssetsManager::TotalAvatarsUsed() const {
    int used = 0;
    for (const auto& avatar : avatars)
        if (avatar) ++used;
    return used;
}

void GamePlayAssetsManager::HideAllPlayersTags() {}

void GamePlayAssetsManager::GameOver() {}

void GamePlayAssetsManager::SetAvatarTurnColour(int /*color*/) {}

void GamePlayAssetsManager::resetAvatarClock(int /*slot*/) {}

void GamePlayAssetsManager::RefreshHeavenDots() {
    Board* shown = board.get();
    if (!shown) return;
    for (int seat = 0; seat < SEATS; ++seat)
        if (HeavenDots* dots = heavenDots[static_cast<std::size_t>(seat)].get())
            dots->ShowDots(shown->HowManyPiecesInHeaven(static_cast<KavrexCharacter::TeamColour>(seat)));
}

std::array<int, GamePlayAssetsManager::POWERUP_IDS> GamePlayAssetsManager::CountPowerUps(
    const LudoBot::Ludo::GameState& gs, int seat) {
    std::array<int, POWERUP_IDS> counter{};
    for (int slot = 0; slot < LudoBot::Ludo::Domain::POWERUP_COUNT; ++slot) {
        const int id = gs.Slot(seat, slot);
        if (id >= static_cast<int>(LudoBot::Ludo::Domain::PowerUp::SkipMove) && id < POWERUP_IDS)
            ++counter[static_cast<std::size_t>(id)];
    }
    return counter;
}

void GamePlayAssetsManager::refreshAvatarsPowerups(const LudoBot::Ludo::GameState& gs) {
    // Each seat's counts go to its avatar, or fly there one icon at a time; both wait for the avatars and
    // the flying icons to be part of the scene.
    for (int seat = 0; seat < SEATS; ++seat) (void)CountPowerUps(gs, seat);
}

bool GamePlayAssetsManager::AlreadyAnimatingPowerup(std::uint8_t /*p*/,
                                                    LudoBot::Ludo::Domain::PowerUp /*powerup*/) const {
    return false;
}

bool GamePlayAssetsManager::IsAutoModeEnabled() const {
    const engine::Animator* indicator = autoMode.get();
    return indicator && indicator->GetBool(AUTO_MODE_ENABLED);
}

void GamePlayAssetsManager::SetAutoMode(bool active, bool sendPackage) {
    engine::Animator* indicator = autoMode.get();
    if (!net::AppConnection::isConnected() || !indicator) return;
    indicator->SetBool(AUTO_MODE_ENABLED, active);
    if (!sendPackage) return;
    net::AppConnection* connection = net::AppConnection::instance();
    if (connection && connection->tcp_client)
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
    // The power-up panel opens here once the in-game dialogs exist.
    engine::Log::Info(TAG, "the power-up panel is not part of the scene yet");
}

}  // namespace gameplay
