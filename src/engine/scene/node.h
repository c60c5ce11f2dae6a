#pragma once
// A named node of a scene tree. It owns its children (in an order that has meaning) and its components, has an
// active flag, a layer for ray casts and a 3D transform. Nodes are created by their parent (`AddChild`) or their
// scene (`Scene::CreateRoot`) and destroyed at the end of the frame (`Destroy`). Main thread only.
//
// A node due for destruction no longer counts among its parent's children: `ChildCount`, `Child`, `Children`,
// `Find` and the component lookups skip it at once, and it gets no more updates, so code that counts children
// right after destroying one sees the new count. Handles still reach it until the end of the frame.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/node_list.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

class Node final : public Tracked {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Sends OnDisable/OnDestroy to its components, then deletes its children (which do the same), then them.
    ~Node();

    [[nodiscard]] const std::string& name() const { return _name; }
    void Rename(std::string name) { _name = std::move(name); }

    // The node's own flag. A node is active in the hierarchy when it and all its ancestors are active.
    [[nodiscard]] bool activeSelf() const { return _active; }
    [[nodiscard]] bool ActiveInHierarchy() const;
    // Sends Awake/OnEnable or OnDisable through the subtree as its activity in the hierarchy changes.
    void SetActive(bool active);

    // A small id that ray casts filter on (0 by default).
    [[nodiscard]] int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    [[nodiscard]] Transform& transform() { return _transform; }
    [[nodiscard]] const Transform& transform() const { return _transform; }

    // The parent, or nullptr for a root.
    [[nodiscard]] Node* parent() const { return _parent; }
    // The scene the node's root belongs to.
    [[nodiscard]] Scene& scene() const;
    // The topmost ancestor (itself for a root).
    [[nodiscard]] Node& Root();

    // Children that are not due for destruction, in order.
    [[nodiscard]] std::size_t ChildCount() const { return _children.Count(); }
    // The i-th child, or nullptr past the end.
    [[nodiscard]] Node* Child(std::size_t index) const { return _children.At(index); }
    // A snapshot of the children, safe to iterate while the tree changes.
    [[nodiscard]] std::vector<Node*> Children() const { return _children.Live(); }

    // Creates a child at the end (or at `index` among the children). Its components get their notices as
    // components added to an active node do.
    Node& AddChild(std::string name, std::optional<std::size_t> index = {});
    // Moves the node under `newParent` (nullptr: a root of its scene) at `index` (default: last). The local
    // transform is kept. Refused, with an error logged, when `newParent` is this node or one of its descendants.
    void SetParent(Node* newParent, std::optional<std::size_t> index = {});
    // Position among the parent's children (or the scene's roots).
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);

    // By name: none for a node without children; otherwise the direct children are compared first, in order,
    // then each child's subtree is searched in order by the same rule. Inactive nodes are found too.
    [[nodiscard]] Node* Find(std::string_view name) const;

    // Creates a T owned by this node and sends it Awake/OnEnable now if the node is active (or when the
    // enclosing BuildScope ends).
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    // The first component of type T on this node, or nullptr.
    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components)
            if (auto* found = Usable<T>(*component)) return found;
        return nullptr;
    }
    // The first T on this node or below, depth first in child order. Inactive nodes are skipped unless
    // `includeInactive`.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        return SearchDown<T>(includeInactive);
    }
    // Every T on this node and below, in the same order.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        if (includeInactive || ActiveInHierarchy()) CollectInChildren(found, includeInactive);
        return found;
    }
    // The first T on this node or its nearest ancestor that has one.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent)
            if (auto* found = node->GetComponent<T>()) return found;
        return nullptr;
    }
    // A snapshot of this node's components (those not due for destruction), in the order they were added.
    [[nodiscard]] std::vector<Component*> Components() const;

    // Queues the node (and so its subtree) for destruction at the end of the frame. See the file comment.
    void Destroy();
    [[nodiscard]] bool IsDestroyPending() const { return _destroyPending; }

private:
    friend class Scene;
    friend class SceneManager;
    friend class detail::NodeList;
    friend struct detail::Lifecycle;

    Node(std::string name, Node* parent, Scene* scene);
    static std::unique_ptr<Node> Make(std::string name, Node* parent, Scene* scene);

    template <typename T>
    static T* Usable(Component& component) {
        if (component.IsDestroyPending()) return nullptr;
        return dynamic_cast<T*>(&component);
    }
    template <typename T>
    T* SearchDown(bool includeInactive) const {
        if (auto* found = GetComponent<T>()) return found;
        for (std::size_t i = 0, n = ChildCount(); i < n; ++i) {
            const Node* child = Child(i);
            if (!child || (!includeInactive && !child->_active)) continue;
            if (auto* found = child->SearchDown<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : _components)
            if (auto* match = Usable<T>(*component)) found.push_back(match);
        for (std::size_t i = 0, n = ChildCount(); i < n; ++i) {
            const Node* child = Child(i);
            if (child && (includeInactive || child->_active)) child->CollectInChildren(found, includeInactive);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    // Deletes `component` now, after its teardown notices (end of frame).
    void DeleteComponent(Component& component);
    // Refreshes the notices of every component in the subtree (after an activity change).
    void RefreshSubtree();
    [[nodiscard]] detail::NodeList& Siblings() const;
    [[nodiscard]] bool IsSelfOrAncestorOf(const Node& other) const;
    // This node or an ancestor is due for destruction.
    [[nodiscard]] bool IsGoingAway() const;

    std::string _name;
    Node* _parent;
    Scene* _scene;  // for roots; children ask their root
    bool _active = true;
    bool _destroyPending = false;
    int _layer = 0;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    detail::NodeList _children;
};

}  // namespace engine
