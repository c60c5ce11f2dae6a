/*
 * Keeps the node tree consistent while nodes are moved, switched on or off, and destroyed. A node
 * is owned by its parent's child list or, for a root, by its scene's root list; Siblings picks the
 * right one, and moves go through it. Changes of activity or parent end in RefreshSubtree, which
 * lets the components below react. Destroy marks and queues, and the end-of-frame flush deletes
 * later.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {

Node::Node(std::string name, Node* parent, Scene* scene) : _name(std::move(name)), _parent(parent), _scene(scene) {}

std::unique_ptr<Node> Node::Make(std::string name, Node* parent, Scene* scene) {
    return std::unique_ptr<Node>(new Node(std::move(name), parent, scene));
}

Node::~Node() {
    // By index: a teardown notice may add a component, which is then torn down too.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->TearDown();
    // The components' notices have gone out, but the objects are freed after the children, so a
    // child's teardown can still reach them.
    _children.Clear();
    _components.clear();
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->_parent)
        if (!node->_active) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    RefreshSubtree();
}

Scene& Node::scene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // Only a root stores its scene; AddChild passes null for the others. Moving a subtree
    // therefore changes one pointer, however large the subtree is.
    return *root->_scene;
}

Node& Node::Root() {
    Node* root = this;
    while (root->_parent) root = root->_parent;
    return *root;
}

Node& Node::AddChild(std::string name, std::optional<std::size_t> index) {
    return _children.Insert(Make(std::move(name), this, nullptr), index);
}

detail::NodeList& Node::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

bool Node::IsSelfOrAncestorOf(const Node& other) const {
    for (const Node* node = &other; node; node = node->_parent)
        if (node == this) return true;
    return false;
}

bool Node::IsGoingAway() const {
    for (const Node* node = this; node; node = node->_parent)
        if (node->_destroyPending) return true;
    return false;
}

void Node::SetParent(Node* newParent, std::optional<std::size_t> index) {
    if (newParent == _parent) {
        if (index) SetSiblingIndex(*index);
        return;
    }
    if (newParent && IsSelfOrAncestorOf(*newParent)) {
        Log::Error("engine", "cannot move node '{}' under itself or its descendant '{}'", _name, newParent->_name);
        return;
    }
    // Both the scene lookup and Siblings read _parent, so they must run before it is reassigned.
    Scene& home = scene();
    auto owned = Siblings().Extract(*this);
    _parent = newParent;
    if (newParent) {
        _scene = nullptr;
        newParent->_children.Insert(std::move(owned), index);
    } else {
        _scene = &home;
        home._roots.Insert(std::move(owned), index);
    }
    RefreshSubtree();
}

std::size_t Node::SiblingIndex() const { return Siblings().IndexOf(*this).value_or(0); }

void Node::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    // The index counts the siblings with this node already taken out: moving A to 2 in A, B, C
    // gives B, C, A.
    siblings.Insert(siblings.Extract(*this), index);
}

Node* Node::Find(std::string_view name) const { return _children.FindByName(name); }

std::vector<Component*> Node::Components() const {
    std::vector<Component*> components;
    for (const auto& component : _components)
        if (!component->IsDestroyPending()) components.push_back(component.get());
    return components;
}

void Node::Destroy() {
    // NotePending adds one per call, so counting the same node twice would make the live count too
    // small.
    if (_destroyPending) return;
    _destroyPending = true;
    Siblings().NotePending();
    detail::Lifecycle::QueueDestroy(*this);
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // Set before Refresh, whose notices may ask the component for its node.
    attached._node = this;
    _components.push_back(std::move(component));
    if (detail::Lifecycle::Building()) {
        attached._wakeDeferred = true;
        detail::Lifecycle::DeferWake(attached);
    } else {
        attached.Refresh();
    }
}

void Node::DeleteComponent(Component& component) {
    component.TearDown();
    // Found again: the teardown notices may have added components.
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const auto& each) { return each.get() == &component; });
    if (it == _components.end()) return;
    // Moved out first, so the component's destructor runs after the vector has closed the gap.
    auto owned = std::move(*it);
    _components.erase(it);
}

void Node::RefreshSubtree() {
    // By index, because a notice may add components and reallocate the vector. The children below
    // come from a snapshot for the same reason.
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Refresh();
    for (Node* child : Children()) child->RefreshSubtree();
}

}  // namespace engine
