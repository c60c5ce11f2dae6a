/*
 * Shows one die face over a piece and counts frame toggles until the node switches itself off,
 * which is also what ends IsShowing.
 */
#include "gameplay/effects/power_up_single_die_number.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/effects/scene_points.h"

namespace gameplay {

void PowerUpSingleDieNumber::Show(const KavrexCharacter& character, int tag) {
    node().SetActive(true);
    if (const auto point = effects::CanvasPointOf(character.position(), node()))
        engine::RectTransform::Of(node()).SetAnchoredPosition(*point);
    _counter = 0;
    timer = 0;
    for (std::size_t i = 0; i < dice.size(); ++i)
        if (engine::Image* face = dice[i].get()) face->node().SetActive(static_cast<int>(i) == tag - 1);
    if (engine::Image* border = frame.get()) border->SetEnabled(true);
    if (engine::Animator* pop = appear.get()) pop->Restart();
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(core::SoundManager::SOUND_DIE_APPEARS);
}

void PowerUpSingleDieNumber::Update(float dt) {
    timer += dt;
    if (timer < BLINK_SECONDS) return;
    // Subtracting keeps the overrun, so the blinks hold their average pace.
    timer -= BLINK_SECONDS;
    if (engine::Image* border = frame.get()) border->SetEnabled(!border->enabled());
    // The eleventh toggle, after about 1.1 s, leaves the frame disabled, so Show enables it again.
    if (++_counter >= BLINKS) node().SetActive(false);
}

}  // namespace gameplay
