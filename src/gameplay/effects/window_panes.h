#pragma once
// Draws many small flat panes in one go: each active child of the node stands for one pane (its local position
// the pane's middle, its local scale the pane's size), and the mesh renderer beside this component draws the
// panes of the active children as one mesh, made again only when a child is switched on or off. The city's
// lit windows are drawn this way, so a hundred windows cost one draw.

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace gameplay {

class WindowPanes final : public engine::Component {
public:
    // The panes drawn now (for tools and tests).
    [[nodiscard]] std::size_t PaneCount() const { return _shown; }

protected:
    void Update(float dt) override;

private:
    void Rebuild();

    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<bool> _active;
    std::size_t _shown = 0;
};

}  // namespace gameplay
