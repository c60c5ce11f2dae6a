#pragma once
// A scene: a name and its ordered root nodes. Scenes are code: a builder function fills one (see
// SceneManager). Deleting a scene deletes its nodes with their OnDisable/OnDestroy notices.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/node_list.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    [[nodiscard]] const std::string& name() const { return _name; }

    // Creates a root at the end of the scene order (or at `index`).
    Node& CreateRoot(std::string name, std::optional<std::size_t> index = {});
    // The roots not due for destruction, in scene order (a snapshot).
    [[nodiscard]] std::vector<Node*> Roots() const { return _roots.Live(); }
    [[nodiscard]] std::size_t RootCount() const { return _roots.Count(); }
    [[nodiscard]] Node* Root(std::size_t index) const { return _roots.At(index); }

    // The first root, in scene order, that itself carries a T (nodes below the roots are not searched).
    template <typename T>
    [[nodiscard]] T* FindFirstRootWith() const {
        for (std::size_t i = 0, n = _roots.Count(); i < n; ++i)
            if (const Node* root = _roots.At(i))
                if (auto* found = root->GetComponent<T>()) return found;
        return nullptr;
    }
    // By name across the whole scene, by the rule of Node::Find with the roots as the first level.
    [[nodiscard]] Node* Find(std::string_view name) const;

    // Deletes every root now (with notices). The scene manager does this on a load.
    void Clear() { _roots.Clear(); }

private:
    friend class Node;
    friend class SceneManager;

    std::string _name;
    detail::NodeList _roots;
};

}  // namespace engine
