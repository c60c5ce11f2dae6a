#include "engine/scene/scene_manager.h"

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

void SceneManager::Register(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return _builders.contains(name); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("engine", "no scene named '{}' is registered", name);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>(name);
    _loads.push_back(load);
    return load;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("engine", "no scene named '{}' is registered", name);
        return false;
    }
    if (!_inStep) {
        Activate(name);
        return true;
    }
    auto load = std::make_shared<SceneLoad>(name);
    load->_progress = kReadyProgress;  // no progress stage: it activates at the end of this step
    _loads.push_back(std::move(load));
    return true;
}

void SceneManager::AdvanceLoads() {
    if (_loads.empty()) return;
    auto load = _loads.front();
    if (load->_progress < kReadyProgress) {
        load->_progress = kReadyProgress;
        return;
    }
    if (!load->allowSceneActivation) return;
    _loads.pop_front();
    Activate(load->_sceneName);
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

void SceneManager::Activate(const std::string& name) {
    // The old scene goes first, while it is still the active one.
    _active->Clear();
    _active = std::make_unique<Scene>(name);
    Builder builder = _builders.at(name);  // a copy: the builder may register scenes
    {
        BuildScope build;
        builder(*_active);
    }
    sceneLoaded.Raise(*_active);
}

}  // namespace engine
