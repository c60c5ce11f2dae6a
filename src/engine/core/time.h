#pragma once
// Frame time. Updates run at a fixed 60 steps a second on any display, so `deltaTime` is always the fixed step
// times the time scale; many effects count frames (`frameCount`). The loop advances it; everyone reads it.
// Main thread only.

#include <cstdint>

namespace engine {

class Time {
public:
    // The length of one update step in seconds of real time.
    static constexpr float kFixedStep = 1.0f / 60.0f;
    // The same in double, which the running times add up in (a float sum drifts within minutes).
    static constexpr double kFixedStepSeconds = 1.0 / 60.0;

    // Seconds the current step covers: kFixedStep × timeScale.
    [[nodiscard]] static float deltaTime() { return _deltaTime; }
    // Scaled seconds since the loop started, at the beginning of the current step.
    [[nodiscard]] static double time() { return _time; }
    // Unscaled seconds since the loop started, at the beginning of the current step.
    [[nodiscard]] static double unscaledTime() { return _unscaledTime; }
    // The factor on deltaTime and time (1; the game never changes it).
    [[nodiscard]] static float timeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale; }
    // Steps begun since the loop started; the first step is frame 1.
    [[nodiscard]] static std::int64_t frameCount() { return _frameCount; }

    // Called by the loop at the start of a step.
    static void BeginStep();
    // Back to frame 0, time 0, scale 1 (a new loop does this).
    static void Reset();

private:
    static inline float _deltaTime = kFixedStep;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline float _timeScale = 1;
    static inline std::int64_t _frameCount = 0;
    static inline float _stepScale = 1;  // the scale the current step runs at
};

}  // namespace engine
