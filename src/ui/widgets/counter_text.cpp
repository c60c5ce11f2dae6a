/*
 * Moves a label's number towards a target by a fixed stride, paced by frames and not by elapsed
 * time. setAmount chooses the stride and the sounds and sets `animating`, without which Update
 * does nothing; Update then steps until the target is reached. The stride is worked out once per
 * count, from the value held at that moment.
 */
#include "ui/widgets/counter_text.h"

#include <cmath>
#include <cstdlib>

#include "core/sound/sound_manager.h"
#include "core/utils/formatting.h"
#include "engine/scene/node.h"

namespace ui {

int CounterText::StepFor(int from, int to) {
    // Widened first, since two ints can lie further apart than an int holds: -2000000000 to
    // 2000000000 is 4000000000.
    const std::int64_t difference = static_cast<std::int64_t>(to) - from;
    if (std::llabs(difference) < STEPS_PER_COUNT) return difference < 0 ? -1 : 1;
    // A tenth, to the nearest whole number with halves going to the even neighbour.
    const std::int64_t whole = difference / STEPS_PER_COUNT;
    const std::int64_t rest = difference % STEPS_PER_COUNT;  // the sign of the difference
    std::int64_t step = whole;
    // 25 gives whole 2, rest 5: a tie with an even whole, so 2. 35 ties on an odd 3 and becomes 4.
    // -27 gives -2, rest -7, past the half, so -3.
    if (std::llabs(rest) * 2 > STEPS_PER_COUNT || (std::llabs(rest) * 2 == STEPS_PER_COUNT && whole % 2 != 0))
        step += difference < 0 ? -1 : 1;
    return static_cast<int>(step);
}

void CounterText::setAmount(int amount, CountUpSoundType playCountUpLoop, float delaySeconds) {
    Field();
    if (AnimateDisabled || (AnimateOnlyCountUp && amount < _current_amount)) {
        forceAmount(amount);
        return;
    }
    if (amount == _current_amount) {
        // An unchanged amount needs no count, but the first one must still write the label: a new
        // counter already holds 0 without having shown it.
        if (initialised) {
            OnComplete.Raise();
        } else {
            forceAmount(amount);
        }
        initialised = true;
        return;
    }
    delay = delaySeconds;
    _playCountUpLoop = playCountUpLoop;
    _temp = 0;
    if (_playCountUpLoop != CountUpSoundType::NONE) {
        if (core::SoundManager* sound = core::SoundManager::instance()) sound->countup_pitch = 0;
        PlayCountSound(false);
    }
    _target_amount = amount;
    _amountPerFrame = StepFor(_current_amount, amount);
    animating = true;
    initialised = true;
}

void CounterText::forceAmount(int amount) {
    delay = 0;
    _current_amount = _target_amount = amount;
    Show(core::Formatting::formatCoinsCurrency(amount));
    OnComplete.Raise();
}

void CounterText::Abort() {
    delay = 0;
    animating = false;
    _current_amount = _target_amount;
    Show(core::Formatting::formatCoinsCurrency(_current_amount));
}

void CounterText::clear(const std::string& defaultStr) {
    animating = false;
    _current_amount = _target_amount = 0;
    Show(defaultStr);
    OnComplete.DisconnectAll();
}

void CounterText::Update(float dt) {
    if (!animating) return;
    if (delay > 0) {
        delay -= dt;
        return;
    }
    // Raised before the test, so from a fresh count the steps fall on the 4th, 8th and 12th frames
    // after the delay.
    if (++_temp % FRAMES_PER_STEP != 0) return;

    const std::int64_t next = static_cast<std::int64_t>(_current_amount) + _amountPerFrame;
    const bool rising = _amountPerFrame > 0;
    // The rounded stride may not divide the distance: 0 to 26 goes by 3, and the step from 24 to
    // 27 is cut back to 26.
    const bool reached = rising ? next >= _target_amount : next <= _target_amount;
    _current_amount = reached ? _target_amount : static_cast<int>(next);
    Show(core::Formatting::formatThousands(static_cast<std::int64_t>(_current_amount), false));
    if (reached) {
        if (_playCountUpLoop != CountUpSoundType::NONE) PlayCountSound(true);
        // Cleared before the signal, so a listener can start another count from OnComplete without
        // it being switched off here.
        animating = false;
        OnComplete.Raise();
        return;
    }
    if (_playCountUpLoop != CountUpSoundType::NONE) {
        if (core::SoundManager* sound = core::SoundManager::instance())
            sound->countup_pitch += PITCH_RISE_PER_SECOND * dt;
        PlayCountSound(false);
    }
}

engine::Label* CounterText::Field() {
    if (!field) field = node().GetComponent<engine::Label>();
    return field.get();
}

void CounterText::Show(std::string text) {
    if (engine::Label* label = Field()) label->SetText(std::move(text));
}

void CounterText::PlayCountSound(bool end) const {
    core::SoundManager* sound = core::SoundManager::instance();
    if (!sound) return;
    const bool coins = _playCountUpLoop == CountUpSoundType::COINS;
    if (end) {
        sound->play(coins ? core::SoundEvents::SOUND_UI_COIN_COUNT_END : core::SoundEvents::SOUND_UI_COUNT_END);
    } else {
        sound->play(coins ? core::SoundEvents::SOUND_UI_COIN_COUNT_UP : core::SoundEvents::SOUND_UI_COUNT_UP);
    }
}

}  // namespace ui
