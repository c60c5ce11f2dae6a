/*
 * Advances the clock in fixed steps, adding each step's length when the next begins, at the scale
 * latched when it started.
 */
#include "engine/core/time.h"

namespace engine {

void Time::BeginStep() {
    if (_frameCount > 0) {
        _time += kFixedStepSeconds * _stepScale;
        // Multiplied from the count, so rounding errors do not add up.
        _unscaledTime = static_cast<double>(_frameCount) * kFixedStepSeconds;
    }
    _stepScale = _timeScale;
    _deltaTime = kFixedStep * _stepScale;
    ++_frameCount;
}

void Time::Reset() {
    _deltaTime = kFixedStep;
    _time = 0;
    _unscaledTime = 0;
    _timeScale = 1;
    _stepScale = 1;
    _frameCount = 0;
}

}  // namespace engine
