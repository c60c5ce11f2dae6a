/*
 * Plays the clock sound at a tick, or nothing without a sound manager.
 */
#include "ui/avatar/player_clock_secs_left.h"

#include "core/sound/sound_manager.h"

namespace ui {

void PlayerClockSecsLeft::OnClockTick(int /*secsLeft*/) {
    if (core::SoundManager* sound = core::SoundManager::instance()) sound->play(core::SoundManager::SOUND_CLOCK);
}

}  // namespace ui
