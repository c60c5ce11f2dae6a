#pragma once
// The game scene's registry: one component on a root of the scene that holds the references to the board, the
// seat avatars, the effects, the dialogs' anchors and the labels, drives the local player's turn controls once
// a frame, and offers the small operations many components share: background flashes, the table's name, pot
// and background, effect placement, the avatars' power-up icons, the auto-mode indicator and the sound button.
// Every other component of the scene reaches it through `instance()`.
//
// The scene builder sets every reference. Any of them may be empty (a scene built in part, or a part that is
// gone), and every operation here works with any of them missing. It also answers a landing die with the
// die bursts and the background flash.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "rules/domain.h"
#include "rules/game_state.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dice/die_landing_effects.h"
#include "ui/widgets/connection_status.h"
#include "ui/widgets/counter_text.h"

namespace gameplay {

class Board;
class HeavenDots;
class QuestionMark;
class CellColourNumbersView;
class KavrexCharacter;
// Parts of the scene that later steps build; the registry only holds them.
class BoardRingTurn;
class LudoLetterBubble;
class LudoChatBubble;
class BadgeLetter;
class QuestionMarkExplosion;
class Pufff;
class Fireball;
class PowerUpAnticipation;
class PowerUpSingleDieNumber;
class PowerUpAcquireAnim;
class DiceHistory;
class EmotesPanel;

class GamePlayAssetsManager final : public engine::Component, public ui::DieLandingEffects {
public:
    static constexpr int SEATS = LudoBot::Ludo::Domain::PLAYERS_COUNT;
    static constexpr int POWERUP_IDS = 16;
    // The table index of the offline game's background and music.
    static constexpr int OFFLINE_TABLE = 10;
    // How much each flash brightens the background at its peak.
    static constexpr float FLASH_LIMIT_LOW = 0.085f;
    static constexpr float FLASH_LIMIT = 0.125f;
    static constexpr float FLASH_LIMIT_PIECE = 0.25f;
    static constexpr float FIRST_FLASH_LIMIT = 0.15f;
    // Per frame: the flash rises fast and falls slowly; the hue sweep turns a full circle in 120 frames.
    static constexpr float FLASH_RISE = 0.075f;
    static constexpr float FLASH_FALL = 0.015f;
    static constexpr float HUE_STEP = 6;
    static constexpr float HUE_SWEEP_START = -360;
    // The material floats of the background's colour adjustment.
    static constexpr std::string_view BRIGHTNESS = "_Brightness";
    static constexpr std::string_view CONTRAST = "_Contrast";
    static constexpr std::string_view SATURATION = "_Saturation";
    static constexpr std::string_view HUE = "_Hue";
    // This many power-up flights started by one state land at once instead.
    static constexpr std::size_t BURST_OF_FLIGHTS = 3;

    // The registry of the active scene, found on its roots on first use and again once the cached one is gone.
    [[nodiscard]] static GamePlayAssetsManager* instance();

    // Templates: builders that make a fresh copy under a parent.
    using BubbleTemplate = std::function<CellColourNumbersView*(engine::Node& parent)>;
    using NodeTemplate = std::function<engine::Node*(engine::Node& parent)>;

    // References, set by the scene builder.
    engine::Handle<engine::Node> canvas_ui;  // parent of the flying power-up icons
    BubbleTemplate piecesBubbleTemplate;     // the stack bubble of a cell
    NodeTemplate emoteTemplate;
    NodeTemplate achievementTemplate;
    engine::Handle<Board> board;
    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<BoardRingTurn> ringTurn;
    std::array<engine::Handle<HeavenDots>, SEATS> heavenDots;
    std::vector<engine::Handle<LudoLetterBubble>> letterBubbles;
    std::array<engine::Handle<LudoChatBubble>, 4> chatBubbles;  // per local piece
    std::array<engine::Handle<BadgeLetter>, 4> letterBadges;    // per local piece
    std::array<engine::Handle<QuestionMark>, 4> questionMark;
    engine::Handle<engine::Node> UsePowerUpsButton, AbortPowerUpsButton;
    engine::Handle<engine::ParticleSystem> confetti;
    engine::Handle<QuestionMarkExplosion> questionMarkExplosion, dieExplosionEffect, dieSixExplosionEffect;
    engine::Handle<Pufff> pufff, safeCellFX, KamikazeExplosion;
    engine::Handle<Fireball> fireballEffect;
    engine::Handle<PowerUpAnticipation> powerupAnticipation;
    engine::Handle<PowerUpSingleDieNumber> powerupSingleDie;
    std::array<engine::Handle<ui::PlayerAvatar>, SEATS> avatars;
    NodeTemplate powerUpAcquireTemplate;  // the icon that flies to an avatar
    engine::Handle<engine::Label> tableName;
    engine::Handle<ui::CounterText> tablePot;
    engine::Handle<DiceHistory> diceHistory;
    std::vector<engine::Sprite> gameplayBackgrounds;                // by table index; OFFLINE_TABLE is the offline game
    std::vector<std::string> gameplayMusicSlow, gameplayMusicFast;  // music events by table index
    engine::Handle<engine::MeshRenderer> GamePlayBackground;        // the picture behind the board
    engine::Handle<engine::Label> waitingForOthers;
    engine::Handle<EmotesPanel> emotes;
    engine::Handle<engine::Node> soundIconAll, soundIconNoMusic, soundMute;
    engine::Handle<engine::Node> ForceStartButton;
    engine::Handle<engine::Label> ForceStartAmount;
    engine::Handle<engine::Animator> autoMode;                             // enabled while auto mode is on
    std::array<engine::Handle<engine::Node>, SEATS> fireDesks;             // the last seat's fire
    std::array<engine::Handle<engine::Node>, SEATS> winnerParticlesDesks;  // near-win particles
    engine::Handle<engine::Node> microphoneBtnHolder, chatBtnHolder;
    // The background's material ("_Brightness", "_Contrast", "_Saturation", "_Hue"); taken from the
    // background picture at start when not set.
    std::shared_ptr<engine::Material> backgroundMaterial;
    engine::Handle<ui::ConnectionStatus> connectionStatus;

    // The local player's turn controls, stepped once a frame.
    CurrentTurnUIControl uiControl;

    // Set by code.
    std::uint16_t dieStreakCounter = 0;  // the last die-streak counter received

    // The number of seat avatars with a player.
    [[nodiscard]] int TotalAvatarsUsed() const;
    void HideAllPlayersTags();
    void GameOver();
    void SetAvatarTurnColour(int color);
    void resetAvatarClock(int slot);

    // Every seat's home counter shows that colour's pieces at home.
    void RefreshHeavenDots();
    // The avatars' power-up counts follow the state; a newly gained power-up flies to its avatar.
    void refreshAvatarsPowerups(const LudoBot::Ludo::GameState& gs);
    [[nodiscard]] bool AlreadyAnimatingPowerup(std::uint8_t p, LudoBot::Ludo::Domain::PowerUp powerup) const;
    // Seat `seat`'s power-ups of the state counted by id; None and VipOption are never counted.
    [[nodiscard]] static std::array<int, POWERUP_IDS> CountPowerUps(const LudoBot::Ludo::GameState& gs, int seat);

    [[nodiscard]] bool IsAutoModeEnabled() const;
    // Only while connected and with an indicator; `sendPackage` tells the server.
    void SetAutoMode(bool active, bool sendPackage);
    void DisableAutoPlayIfActive();
    // The use-power-up button.
    void ShowPowerupOptions();

    void RefreshTableName(std::uint32_t ID, std::uint16_t buyin);
    void RefreshTableBackground(std::uint16_t buyin);
    void RefreshTablePot(std::uint32_t pot);
    // The text of a table's name: the offline name, a public table's by its buy-in, or a private room's.
    [[nodiscard]] static std::string TableNameText(bool offline, std::uint32_t ID, std::uint16_t buyin);

    // Effects shown at a world position.
    void ShowDieSixLanding(const glm::vec3& position) override;
    void ShowDieLanding(const glm::vec3& position) override;
    void ShowPuff(const glm::vec3& position);
    void ShowSafeCellFX(const glm::vec3& position);
    void ShowKamikazeExplosion(const glm::vec3& position);
    void ShowQuestionMarkExposion(const glm::vec3& position);

    // Background flashes and the colour adjustment.
    void FlashBackgroundLow() { StartFlash(FLASH_LIMIT_LOW); }
    void FlashBackground() { StartFlash(FLASH_LIMIT); }
    void FlashBackgroundLudoPiece() { StartFlash(FLASH_LIMIT_PIECE); }
    void FlashHUE();
    void SetBackgroundMenuBrightness(float value) { SetBackgroundFloat(BRIGHTNESS, value); }
    void SetBackgroundMenuContrast(float value) { SetBackgroundFloat(CONTRAST, value); }
    void SetBackgroundMenuSaturation(float value) { SetBackgroundFloat(SATURATION, value); }
    void SetBackgroundMenuHUE(float value) { SetBackgroundFloat(HUE, value); }
    void ResetBackgroundColor();

    // The sound button: shows the volume state, and a tap moves to the next one.
    void refreshSoundButtonState();
    void onSoundClick();

    // Whether the game is played against the offline host.
    [[nodiscard]] static bool IsOfflineGame();

    // The background effects' state, for tools and tests.
    [[nodiscard]] int backgroundFlashState() const { return _backgroundMaterialState; }
    [[nodiscard]] bool hueSweepRunning() const { return _backgroundMaterialStateHUE != 0; }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void StartFlash(float limit);
    void SetBackgroundFloat(std::string_view name, float value);
    void StepBackgroundEffects();

    static inline engine::Handle<GamePlayAssetsManager> _instance;

    int _backgroundMaterialState = 0;  // 0 idle, 1 rising, −1 falling
    float _backgroundMaterialEffect = 0;
    float _backgroundMaterialEffectLimit = FIRST_FLASH_LIMIT;
    int _backgroundMaterialStateHUE = 0;  // 0 idle, 1 running
    float _backgroundMaterialHUE = 0;     // degrees
};

}  // namespace gameplay
