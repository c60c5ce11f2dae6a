/*
 * Assembles the scene's effects in one pass and stores a handle to each in the registry, through
 * which other code reaches them. The turn ring hangs directly under the world, the fireball and
 * the bursts under a shared "Effects" node, and the power-up panels under the canvas. The icon
 * that flies to an avatar is stored as a function that builds a new one on each call.
 */
#include "gameplay/effects/layout/effects_layout.h"

#include "core/game_utils.h"
#include "gameplay/effects/layout/background_windows_layout.h"
#include "gameplay/effects/layout/burst_layout.h"
#include "gameplay/effects/layout/fireball_layout.h"
#include "gameplay/effects/layout/power_up_icons.h"
#include "gameplay/effects/layout/ring_turn_layout.h"

namespace gameplay::layout {

void BuildGameEffects(engine::Node& world, engine::Node& canvas, const ui::Theme& theme,
                      const engine::Resources& resources, GamePlayAssetsManager& registry) {
    registry.ringTurn = BuildBoardRingTurn(world);
    engine::Node& effects = world.AddChild("Effects");
    registry.fireballEffect = BuildFireball(effects);
    registry.questionMarkExplosion = BuildQuestionMarkExplosion(effects, ExplosionLook::QuestionMark);
    registry.dieExplosionEffect = BuildQuestionMarkExplosion(effects, ExplosionLook::DieLanding);
    registry.dieSixExplosionEffect = BuildQuestionMarkExplosion(effects, ExplosionLook::DieSix);
    registry.pufff = BuildPufff(effects, PuffLook::Puff);
    registry.safeCellFX = BuildPufff(effects, PuffLook::SafeCell);
    registry.KamikazeExplosion = BuildPufff(effects, PuffLook::Kamikaze);

    // The backdrop is read from the registry, so it has to be set before this function runs;
    // otherwise the windows are skipped. The time of day is read once here, and a later change
    // does not reach the windows.
    if (engine::MeshRenderer* backdrop = registry.GamePlayBackground.get())
        BuildBackgroundWindows(backdrop->node(), core::GameUtils::GetDayTime() == core::DayTime::EVENING);

    registry.powerupAnticipation = BuildPowerUpAnticipation(canvas, theme);
    registry.powerupSingleDie = BuildPowerUpSingleDieNumber(canvas, theme, resources);
    // The lambda outlives this call, so it carries a plain pointer to the theme and reads through
    // it each time an icon is built.
    const ui::Theme* shared = &theme;
    registry.powerUpAcquireTemplate = [shared](engine::Node& parent) {
        return &BuildPowerUpAcquireAnim(parent, *shared).node();
    };
}

}  // namespace gameplay::layout
