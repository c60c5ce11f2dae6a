/*
 * Runs one icon's flight as a state machine: Show sets the start, the goal and the delay, and
 * Update then steps through waiting, standing still, flying and a pause after landing. A new
 * object is in DONE, where Update does nothing, so Show must come first. Skip and the normal end
 * both go through Finish, which destroys the node, so an object serves a single flight.
 */
#include "gameplay/effects/power_up_acquire_anim.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/effects/scene_points.h"
#include "gameplay/room/gameplay_assets_manager.h"
#include "ui/avatar/player_avatar.h"

namespace gameplay {

namespace {

void Play(std::string_view sound, float p1 = 0) {
    if (core::SoundManager* manager = core::SoundManager::instance()) manager->play(sound, p1, 0.0f);
}

}  // namespace

void PowerUpAcquireAnim::Show(std::uint8_t slot, PowerUp powerup, glm::vec2 finalAnchoredPos, const Counter& counts) {
    delay = MASTER_DELAY;
    MASTER_DELAY += DELAY_STEP;
    // Successive icons get delays of 0, 0.2, 0.4, 0.6 and 0.8 s, then the count starts again at 0.
    // The small tolerance catches a float sum that ends just short of 1.
    if (MASTER_DELAY >= DELAY_LIMIT - 1e-4f) MASTER_DELAY = 0;
    player = slot;
    powerUP = powerup;
    uiPowerupCounter = counts;
    const glm::vec2 start = [&] {
        if (const auto mat = effects::DieMatPosition(slot))
            if (const auto point = effects::CanvasPointOf(*mat, node())) return *point;
        // Without a mat or a canvas point the icon starts at its goal, so it shrinks on the spot.
        return finalAnchoredPos;
    }();
    from = glm::vec3(start, 0);
    to = glm::vec3(finalAnchoredPos, 0);
    fromScale = START_SCALE;
    toScale = END_SCALE;
    timer = 0;
    playSound = false;
    ShowOnly(-1);
    Place(0);
    state = AnimSTate::APPEARS;
}

void PowerUpAcquireAnim::Skip() {
    RefreshAvatar();
    state = AnimSTate::DONE;
    Finish();
}

bool PowerUpAcquireAnim::IsAnimating(std::uint8_t slot, PowerUp powerup) const {
    return state != AnimSTate::DONE && !node().IsDestroyPending() && player == slot && powerUP == powerup;
}

void PowerUpAcquireAnim::ShowOnly(int id) {
    for (int i = 0; i < POWERUP_IDS; ++i)
        if (engine::Node* icon = icons[static_cast<std::size_t>(i)].get()) icon->SetActive(i == id);
}

void PowerUpAcquireAnim::Place(float k) {
    engine::RectTransform& box = engine::RectTransform::Of(node());
    box.SetAnchoredPosition(glm::vec2(from + (to - from) * k));
    box.SetLocalScale(fromScale + (toScale - fromScale) * k);
}

void PowerUpAcquireAnim::RefreshAvatar() {
    if (refreshAvatar) {
        refreshAvatar(player, uiPowerupCounter);
        return;
    }
    GamePlayAssetsManager* registry = GamePlayAssetsManager::instance();
    // The seat indexes the avatar array, so it is checked first.
    if (!registry || player >= GamePlayAssetsManager::SEATS) return;
    if (ui::PlayerAvatar* avatar = registry->avatars[player].get()) avatar->refreshPowerUps(uiPowerupCounter);
}

void PowerUpAcquireAnim::Finish() {
    selected = -1;
    state = AnimSTate::DONE;
    ShowOnly(-1);
    node().Destroy();
}

void PowerUpAcquireAnim::Update(float dt) {
    switch (state) {
        case AnimSTate::APPEARS:
            delay -= dt;
            if (delay > 0) return;
            timer = 0;
            selected = static_cast<int>(powerUP);
            ShowOnly(selected);
            node().SetActive(true);
            if (engine::Animator* pop = appear.get()) pop->Restart();
            Play(core::SoundManager::SOUND_POWERUP_ACQUIRE);
            playSound = true;
            state = AnimSTate::SHOW;
            return;
        case AnimSTate::SHOW:
            timer += dt;
            if (timer < SHOW_SECONDS) return;
            timer = 0;
            state = AnimSTate::MOVING;
            return;
        case AnimSTate::MOVING: {
            timer += FLIGHT_PACE * dt;
            // Cubing the clock gives the slow start. The clock reaches 1 after about 0.77 s, and
            // the flying sound comes at about 0.45 s, when a passes 0.2.
            const float a = timer * timer * timer;
            if (playSound && a >= FLYING_SOUND_AT) {
                playSound = false;
                Play(core::SoundManager::SOUND_STAR_FLYING);
            }
            // The last frame usually overshoots 1, and the clamp makes the icon land exactly on
            // its goal.
            Place(std::clamp(a, 0.0f, 1.0f));
            if (a < 1) return;
            ShowOnly(-1);
            RefreshAvatar();
            timer = 0;
            Play(core::SoundManager::SOUND_STAR_LAND, 0.5f);
            // Landing gives back one step of the shared delay; the floor of 0 matters when the
            // count has already started again.
            MASTER_DELAY = std::max(0.0f, MASTER_DELAY - DELAY_STEP);
            state = AnimSTate::FINISHING;
            return;
        }
        case AnimSTate::FINISHING:
            timer += dt;
            if (timer >= FINISHING_SECONDS) Finish();
            return;
        case AnimSTate::DONE:
            return;
    }
}

}  // namespace gameplay
