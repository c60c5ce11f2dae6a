/*
 * Stores nodes in order and translates between live positions, which callers use, and storage
 * positions, which include nodes awaiting deletion. While none is pending the two agree and
 * lookups index directly; otherwise they walk the list and skip the doomed ones. Insert and
 * Extract adjust the pending count, so a doomed node can change lists before it is deleted.
 */
#include "engine/scene/node_list.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine::detail {

// Defined here because the header only declares Node, and deleting the owned nodes needs the
// complete type.
NodeList::NodeList() = default;
NodeList::~NodeList() { Clear(); }

Node* NodeList::At(std::size_t index) const {
    if (_pending == 0) return index < _nodes.size() ? _nodes[index].get() : nullptr;
    for (const auto& node : _nodes) {
        // With A, a doomed B and C, index 1 drops to 0 at A, passes over B and returns C.
        if (node->IsDestroyPending()) continue;
        if (index == 0) return node.get();
        --index;
    }
    return nullptr;
}

std::vector<Node*> NodeList::Live() const {
    std::vector<Node*> live;
    live.reserve(_nodes.size());
    for (const auto& node : _nodes)
        if (!node->IsDestroyPending()) live.push_back(node.get());
    return live;
}

std::optional<std::size_t> NodeList::IndexOf(const Node& node) const {
    std::size_t index = 0;
    for (const auto& each : _nodes) {
        // Tested before the pending check, so a doomed node is found too and reports the number of
        // live nodes ahead of it.
        if (each.get() == &node) return index;
        if (!each->IsDestroyPending()) ++index;
    }
    return std::nullopt;
}

Node& NodeList::Insert(std::unique_ptr<Node> node, std::optional<std::size_t> index) {
    auto at = _nodes.end();
    if (index && _pending == 0) {
        at = _nodes.begin() + static_cast<std::ptrdiff_t>(std::min(*index, _nodes.size()));
    } else if (index) {
        std::size_t live = 0;
        for (auto it = _nodes.begin(); it != _nodes.end(); ++it) {
            if ((*it)->IsDestroyPending()) continue;
            // With A, a doomed B and C, index 1 inserts right before C, and an index of 2 or more
            // finds no match and appends.
            if (live == *index) {
                at = it;
                break;
            }
            ++live;
        }
    }
    // Must come before the next line, which moves the node away.
    if (node->IsDestroyPending()) ++_pending;
    return **_nodes.insert(at, std::move(node));
}

std::unique_ptr<Node> NodeList::Extract(const Node& node) {
    auto it = std::find_if(_nodes.begin(), _nodes.end(), [&](const auto& each) { return each.get() == &node; });
    if (it == _nodes.end()) return nullptr;
    auto owned = std::move(*it);
    _nodes.erase(it);
    if (owned->IsDestroyPending()) --_pending;
    return owned;
}

void NodeList::Clear() {
    // One at a time, so a node's teardown notices find the list consistent (and may even add to it).
    while (!_nodes.empty()) {
        auto first = std::move(_nodes.front());
        _nodes.erase(_nodes.begin());
        if (first->IsDestroyPending()) --_pending;
        first.reset();
    }
}

Node* NodeList::FindByName(std::string_view name) const {
    if (_nodes.empty()) return nullptr;
    for (const auto& node : _nodes)
        if (!node->IsDestroyPending() && node->name() == name) return node.get();
    // A second pass, so a direct match wins over a deeper one even when the deeper one sits under
    // an earlier sibling.
    for (const auto& node : _nodes)
        if (!node->IsDestroyPending())
            if (Node* found = node->Find(name)) return found;
    return nullptr;
}

}  // namespace engine::detail
