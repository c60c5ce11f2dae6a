#pragma once
// Screen-space drawing after the 3D cameras: the interface's canvases derive from ScreenPass, and the
// renderer finds every active, enabled one in the scenes each frame and calls them in `sortingOrder`
// (ties: kept roots first, then the active scene, in tree order). A pass draws through the sprite batch,
// already begun over the whole frame (pixels, origin top-left).

#include "engine/scene/component.h"

namespace engine {

class SpriteBatch;

struct ScreenInfo {
    int width = 0;  // frame pixels
    int height = 0;
};

class ScreenPass : public Component {
public:
    int sortingOrder = 0;

    // Draws this pass. The batch's transform, material and clips are reset after the pass returns.
    virtual void DrawScreen(SpriteBatch& batch, const ScreenInfo& screen) = 0;
};

}  // namespace engine
