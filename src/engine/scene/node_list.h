#pragma once
// An ordered list of owned nodes (a node's children, a scene's roots). Nodes due for destruction stay owned
// here until the end of the frame but no longer count: `Count`, `At` and `Live` skip them.

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Node;

namespace detail {

class NodeList {
public:
    NodeList();
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    ~NodeList();

    // Nodes not due for destruction.
    [[nodiscard]] std::size_t Count() const { return _nodes.size() - _pending; }
    // The i-th node not due for destruction, or nullptr past the end.
    [[nodiscard]] Node* At(std::size_t index) const;
    // A snapshot of the nodes not due for destruction, in order.
    [[nodiscard]] std::vector<Node*> Live() const;
    // The position of `node` among the live ones.
    [[nodiscard]] std::optional<std::size_t> IndexOf(const Node& node) const;

    // Inserts at live position `index` (clamped; at the end when absent).
    Node& Insert(std::unique_ptr<Node> node, std::optional<std::size_t> index);
    // Takes `node` out (live or not); nullptr when it is not here.
    std::unique_ptr<Node> Extract(const Node& node);
    // Deletes every node, first to last, including those added while deleting.
    void Clear();
    [[nodiscard]] bool Empty() const { return _nodes.empty(); }
    // The rule of Node::Find with this list as the first level.
    [[nodiscard]] Node* FindByName(std::string_view name) const;

    // Told by a node of this list that it is now due for destruction.
    void NotePending() { ++_pending; }

private:
    std::vector<std::unique_ptr<Node>> _nodes;
    std::size_t _pending = 0;  // how many of _nodes are due for destruction
};

}  // namespace detail
}  // namespace engine
