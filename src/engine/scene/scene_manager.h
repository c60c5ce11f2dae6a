#pragma once
// Scenes by name and their loading. Scenes are code: each name is registered with a builder that fills a
// fresh Scene, and optionally with preparation steps (decoding pictures, opening streams) that run before it
// is built. A load runs over frames: its steps run at the end of each frame within a small time budget and
// its progress grows with them up to 0.9 (at once for a scene with none); it waits there while activation is
// not allowed, then at the end of a frame deletes the old scene (OnDisable/OnDestroy) and builds the new one
// inside a BuildScope (Awake/OnEnable as it ends; Start before the first update). Kept roots
// (`DontDestroyOnLoad`) live in a scene of their own that no load touches. Main thread only.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene.h"

namespace engine {

// One piece of work a scene needs done before it is built; a load runs each once, in order.
using PrepareStep = std::function<void()>;

// One scene load under way, shared by the requester and the manager.
class SceneLoad {
public:
    explicit SceneLoad(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    [[nodiscard]] const std::string& sceneName() const { return _sceneName; }
    // 0 until the load begins, then 0.9 × the share of preparation steps done; 0.9 once the scene is ready
    // to activate, 1 when done.
    [[nodiscard]] float progress() const { return _progress; }
    // True once the new scene is active.
    [[nodiscard]] bool isDone() const { return _done; }
    // While false the load holds at 0.9. True by default.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    std::string _sceneName;
    std::vector<PrepareStep> _steps;
    std::size_t _stepsDone = 0;
    std::uint64_t _advancedInFrame = 0;  // 0: not yet advanced
    float _progress = 0;
    bool _done = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // The name of the scene that holds the kept roots.
    static constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

    SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // The current loop's manager (or a process-wide one when no loop exists).
    [[nodiscard]] static SceneManager& Current();

    // Registers (or replaces) the builder of scene `name` and the steps that prepare it.
    void Register(std::string name, Builder builder, std::vector<PrepareStep> preparation = {});
    [[nodiscard]] bool IsRegistered(const std::string& name) const;

    // Starts loading `name`; the load advances once per frame (see the file comment). Loads requested while
    // one is under way run after it, in order. Unknown names log an error and give nullptr.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Loads `name` without the progress stage (its preparation runs in one go just before it is built): at
    // the end of the current frame when called during a step, at once otherwise (start-up, tests). Returns
    // false for an unknown name.
    bool LoadScene(const std::string& name);

    // The scene most recently loaded (an empty scene named "" before any load).
    [[nodiscard]] Scene& ActiveScene() { return *_active; }
    // The scene of the kept roots.
    [[nodiscard]] Scene& KeptScene() { return _kept; }
    // Moves `node`'s root into the kept roots, where it survives every load. Does nothing if already kept.
    void DontDestroyOnLoad(Node& node);

    // The first root carrying T, in the active scene's order, then among the kept roots.
    template <typename T>
    [[nodiscard]] T* FindFirstRootWith() const {
        if (auto* found = _active->FindFirstRootWith<T>()) return found;
        return _kept.FindFirstRootWith<T>();
    }

    // Deletes the active scene and the kept roots now (with their notices).
    void Clear();

    // Raised after a scene has been built and become active.
    Signal<Scene&> sceneLoaded;

    // How long the preparation steps of a load may run in one frame. At least one step runs per frame, and a
    // step is never cut short, so a long one overruns it.
    std::chrono::nanoseconds prepareBudget = std::chrono::milliseconds(8);

    // Called by the loop at the end of every step: advances the first load under way, at most once a frame.
    void AdvanceLoads();
    // Told by the loop that a frame begins: the steps until the next call are drawn as one frame.
    void BeginFrame() { ++_frame; }
    // Told by the loop whether a step is under way (loads then wait for its end).
    void SetInStep(bool inStep) { _inStep = inStep; }

private:
    struct Entry {
        Builder builder;
        std::vector<PrepareStep> preparation;
    };

    std::shared_ptr<SceneLoad> NewLoad(const std::string& name) const;
    void Prepare(SceneLoad& load) const;
    void Activate(SceneLoad& load);

    std::map<std::string, Entry, std::less<>> _builders;
    std::deque<std::shared_ptr<SceneLoad>> _loads;
    Scene _kept{kKeptSceneName};
    std::unique_ptr<Scene> _active;
    std::uint64_t _frame = 1;
    bool _inStep = false;
};

}  // namespace engine
