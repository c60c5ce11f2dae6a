#include "engine/scene/scene_manager.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/loop.h"

namespace engine {
namespace {
// Where a load holds until its scene may be activated.
constexpr float kReadyProgress = 0.9f;
}  // namespace

SceneManager::SceneManager() : _active(std::make_unique<Scene>("")) {}

// While the manager is whole, so OnDestroy handlers may still ask it things.
SceneManager::~SceneManager() { Clear(); }

void SceneManager::Clear() {
    _loads.clear();
    _active->Clear();
    _kept.Clear();
}

SceneManager& SceneManager::Current() {
    if (Loop* loop = Loop::Current()) return loop->scenes();
    static SceneManager fallback;
    return fallback;
}

void SceneManager::Register(std::string name, Builder builder, std::vector<PrepareStep> preparation) {
    _builders[std::move(name)] = Entry{std::move(builder), std::move(preparation)};
}

bool SceneManager::IsRegistered(const std::string& name) const { return _builders.contains(name); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("engine", "no scene named '{}' is registered", name);
        return nullptr;
    }
    auto load = NewLoad(name);
    _loads.push_back(load);
    return load;
}

// The load takes its own copy of the steps, so a scene registered again meanwhile cannot change them under it.
std::shared_ptr<SceneLoad> SceneManager::NewLoad(const std::string& name) const {
    auto load = std::make_shared<SceneLoad>(name);
    load->_steps = _builders.at(name).preparation;
    return load;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("engine", "no scene named '{}' is registered", name);
        return false;
    }
    auto load = NewLoad(name);
    if (!_inStep) {
        Activate(*load);
        return true;
    }
    load->_progress = kReadyProgress;  // no progress stage: it activates at the end of this step
    _loads.push_back(std::move(load));
    return true;
}

void SceneManager::AdvanceLoads() {
    if (_loads.empty()) return;
    auto load = _loads.front();
    // Catch-up steps draw nothing between them: a load moving on in each would skip its progress unseen.
    if (load->_advancedInFrame == _frame) return;
    load->_advancedInFrame = _frame;
    if (load->_progress < kReadyProgress) {
        Prepare(*load);
        return;
    }
    if (!load->allowSceneActivation) return;
    _loads.pop_front();
    Activate(*load);
    load->_progress = 1;
    load->_done = true;
}

void SceneManager::DontDestroyOnLoad(Node& node) {
    Node& root = node.Root();
    if (root._scene == &_kept) return;
    auto owned = root.Siblings().Extract(root);
    root._scene = &_kept;
    _kept._roots.Insert(std::move(owned), {});
}

void SceneManager::Prepare(SceneLoad& load) const {
    const Clock& clock = Clock::Current();
    const auto start = clock.Steady();
    const std::size_t total = load._steps.size();
    while (load._stepsDone < total) {
        load._steps[load._stepsDone++]();
        if (clock.Steady() - start >= prepareBudget) break;
    }
    // Exactly the ready mark once everything is done, whatever the rounding of the share.
    load._progress = load._stepsDone == total
                         ? kReadyProgress
                         : kReadyProgress * static_cast<float>(load._stepsDone) / static_cast<float>(total);
}

void SceneManager::Activate(SceneLoad& load) {
    // A load without the progress stage prepares everything now: the builder may count on it.
    while (load._stepsDone < load._steps.size()) load._steps[load._stepsDone++]();
    const std::string& name = load._sceneName;
    // The old scene goes first, while it is still the active one.
    _active->Clear();
#if defined(__GLIBC__)
    // What the old scene freed goes back to the system now: the allocator would otherwise keep the pages of
    // every scene so far, and the process would grow from game to game.
    malloc_trim(0);
#endif
    _active = std::make_unique<Scene>(name);
    Builder builder = _builders.at(name).builder;  // a copy: the builder may register scenes
    {
        BuildScope build;
        builder(*_active);
    }
    sceneLoaded.Raise(*_active);
}

}  // namespace engine
