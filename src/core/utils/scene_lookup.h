#pragma once
// How the scene singletons find themselves, and finding a node by name below another.

#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace core {

struct SceneLookup {
    // The first root of the active scene (then of the kept roots) that carries a T; nodes below the roots
    // are not searched.
    template <typename T>
    static T* getComponentFromRoot() {
        return engine::SceneManager::Current().FindFirstRootWith<T>();
    }

    // The direct children first, then each child's subtree in order; none for a node without children.
    // The search is always recursive, whatever `recursive` says.
    static engine::Node* find(const engine::Node& node, std::string_view name, bool /*recursive*/ = true) {
        return node.Find(name);
    }
};

}  // namespace core
