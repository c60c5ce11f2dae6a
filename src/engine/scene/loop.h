#pragma once
// The frame loop. `Step` runs exactly one fixed update of 1/60 s: input, Start for new components, Update in
// tree order (kept roots first, then the active scene) over active enabled components, the end-of-frame destroy
// queue, then scene-load progress. `RunFor` runs as many steps as an elapsed real time needs, with a bounded
// catch-up. Rendering and the platform's event pump are optional hooks, so tests step frames headless.
// One loop is current at a time (the newest); it owns the input and the scene manager. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"

namespace engine {

class Loop {
public:
    // At most this many steps per RunFor call; a longer stall drops the rest of its backlog, so the game
    // slows down after a hitch instead of spiralling into ever longer catch-ups.
    static constexpr int kMaxCatchUpSteps = 5;

    // Becomes the current loop; resets frame time and the frame queues.
    Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    // Deletes the scenes (with their notices); the previous loop, if any, is current again.
    ~Loop();

    // The current loop, or nullptr.
    [[nodiscard]] static Loop* Current();

    [[nodiscard]] Input& input() { return _input; }
    [[nodiscard]] SceneManager& scenes() { return _scenes; }

    // One fixed update (see the file comment), as a frame of its own.
    void Step();
    // Adds `realElapsed` to the time owed and runs the steps it pays for, at most kMaxCatchUpSteps. They make
    // one frame: a scene load advances once in it, so a catch-up does not rush a loading screen past unseen.
    // Returns the number of steps run.
    int RunFor(std::chrono::duration<double> realElapsed);
    // Until Quit: pump events, run the steps the steady clock says are due, render (or sleep to the next step
    // without a renderer). Sends OnApplicationQuit at the end.
    void Run();

    // Called once per Run iteration before the steps: converts platform events into Input::Feed and
    // application notices.
    std::function<void()> onPollEvents;
    // Called once per Run iteration after the steps.
    std::function<void()> onRender;

    // Asks Run to end after the current iteration.
    void Quit() { _quitRequested = true; }
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

    // Application notices, sent at once to every enabled active component (kept roots included).
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    void RunStep();
    template <typename Send>
    void Broadcast(Send send);

    Input _input;
    SceneManager _scenes;
    Loop* _previous;
    std::int64_t _owedUnits = 0;  // real time not yet stepped, in 1/60 ns
    bool _quitRequested = false;
};

}  // namespace engine
