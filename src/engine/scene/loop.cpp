/*
 * Turns elapsed real time into fixed steps and sends the per-step and application notices. Run
 * measures time and passes it to RunFor, which pays for steps out of the time owed; Step runs one
 * without any accounting. Within a step, Update works on a snapshot of handles taken after the
 * Starts, so a component added during an Update waits for the next step. Broadcast uses the same
 * kind of snapshot for focus, pause and quit.
 */
#include "engine/scene/loop.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

Loop* g_current = nullptr;

// Time owed is kept in units of 1/60 ns, so that whole nanoseconds add up to whole steps exactly.
constexpr std::int64_t kUnitsPerStep = 1'000'000'000;
// One nanosecond is 60 units, so 16,666,667 ns gives 1,000,000,020 units: one step, with 20 units
// carried over.
constexpr std::int64_t kStepsPerSecond = 60;

}  // namespace

Loop::Loop() : _previous(g_current) {
    // A loop created while another is current leaves the shared queues alone, since they may still
    // hold work for the outer loop's scenes.
    if (!_previous) detail::Lifecycle::Reset();
    Time::Reset();
    g_current = this;
}

Loop::~Loop() {
    _scenes.Clear();  // while this loop is still current, for the teardown notices
    g_current = _previous;
}

Loop* Loop::Current() { return g_current; }

void Loop::Step() {
    _scenes.BeginFrame();
    RunStep();
}

void Loop::RunStep() {
    Time::BeginStep();
    _input.BeginFrame();
    _scenes.SetInStep(true);
    detail::Lifecycle::RunStarts();

    std::vector<Handle<Component>> updates;
    for (Node* root : _scenes.KeptScene().Roots()) detail::Lifecycle::CollectLive(*root, updates);
    for (Node* root : _scenes.ActiveScene().Roots()) detail::Lifecycle::CollectLive(*root, updates);
    const float dt = Time::deltaTime();
    for (auto& handle : updates) {
        Component* component = handle.get();
        // Checked again here because an earlier Update in this pass may have disabled or destroyed
        // this component. The snapshot may also hold components that have not started yet.
        if (component && detail::Lifecycle::IsUpdatable(*component)) detail::Lifecycle::SendUpdate(*component, dt);
    }

    detail::Lifecycle::FlushDestroyed();
    _scenes.AdvanceLoads();
    detail::Lifecycle::FlushDestroyed();  // what the new scene's Awake handlers destroyed
    _scenes.SetInStep(false);
}

int Loop::RunFor(std::chrono::duration<double> realElapsed) {
    // More than the catch-up limit is dropped anyway, so a second bounds the arithmetic.
    const double seconds = std::clamp(realElapsed.count(), 0.0, 1.0);
    const std::int64_t nanoseconds = std::lround(seconds * 1e9);
    _owedUnits += nanoseconds * kStepsPerSecond;
    int steps = 0;
    _scenes.BeginFrame();
    while (_owedUnits >= kUnitsPerStep && steps < kMaxCatchUpSteps) {
        _owedUnits -= kUnitsPerStep;
        RunStep();
        ++steps;
    }
    // For 0.11 s the debt is 6.6 billion units: five steps leave 1.6 billion, and the remainder
    // keeps 0.6 billion, so the fraction of a step survives while the whole step is dropped.
    _owedUnits %= kUnitsPerStep;  // past the limit the backlog is dropped
    return steps;
}

void Loop::Run() {
    auto last = Clock::Current().Steady();
    while (!_quitRequested) {
        if (onPollEvents) onPollEvents();
        if (_quitRequested) break;
        // Read before the steps run, so the time spent stepping and rendering counts towards the
        // next iteration.
        const auto now = Clock::Current().Steady();
        RunFor(now - last);
        last = now;
        if (onRender) {
            onRender();  // paces itself (vsync)
        } else {
            // RunFor leaves less than one step owed, so the wait is not negative. With 400 million
            // units owed, 600 million are missing, which is 10 ms.
            const auto untilNextStep = std::chrono::nanoseconds((kUnitsPerStep - _owedUnits) / kStepsPerSecond);
            std::this_thread::sleep_for(untilNextStep);
        }
    }
    NotifyQuit();
}

template <typename Send>
void Loop::Broadcast(Send send) {
    std::vector<Handle<Component>> live;
    for (Node* root : _scenes.KeptScene().Roots()) detail::Lifecycle::CollectLive(*root, live);
    for (Node* root : _scenes.ActiveScene().Roots()) detail::Lifecycle::CollectLive(*root, live);
    for (auto& handle : live)
        if (Component* component = handle.get(); component && detail::Lifecycle::IsLive(*component)) send(*component);
}

void Loop::NotifyFocus(bool focused) {
    Broadcast([focused](Component& component) { detail::Lifecycle::SendFocus(component, focused); });
}

void Loop::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { detail::Lifecycle::SendPause(component, paused); });
}

void Loop::NotifyQuit() {
    Broadcast([](Component& component) { detail::Lifecycle::SendQuit(component); });
}

}  // namespace engine
