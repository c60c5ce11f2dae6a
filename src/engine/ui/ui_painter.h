#pragma once
// What a graphic draws with: the sprite batch, set up for one node at a time, and the glyph atlases. The batch
// coordinates a graphic hands over are its node's local units with y pointing down (`ToBatch` turns a local
// box into one), so the node's rotation and scale reach every quad through the batch's transform.

#include <glm/glm.hpp>

#include "engine/render/render_types.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class FontLibrary;
class GlyphAtlas;
class SpriteBatch;

class UiPainter {
public:
    UiPainter(SpriteBatch& batch, glm::vec2 frameSize, float canvasScale)
        : _batch(&batch), _frameSize(frameSize), _canvasScale(canvasScale) {}

    [[nodiscard]] SpriteBatch& batch() const { return *_batch; }
    // Screen pixels per canvas unit of the canvas being drawn.
    [[nodiscard]] float canvasScale() const { return _canvasScale; }
    [[nodiscard]] glm::vec2 frameSize() const { return _frameSize; }
    // The glyph atlas of a font library, shared by every label.
    [[nodiscard]] static GlyphAtlas& Glyphs(const FontLibrary& fonts);

    // Points the batch at `rect`'s local space (y down), optionally after `local` (applied first).
    void Focus(const RectTransform& rect, const glm::mat4& local = glm::mat4(1.0f)) const;
    // A local box (y up, bottom-left origin) as a batch rectangle (y down, top-left origin).
    [[nodiscard]] static Rect ToBatch(const UiRect& box) { return {box.x, -box.yMax(), box.width, box.height}; }
    // A world (screen, y up) box as frame pixels (y down), for clip rectangles.
    [[nodiscard]] Rect ToFrame(const UiRect& world) const {
        return {world.x, _frameSize.y - world.yMax(), world.width, world.height};
    }

private:
    SpriteBatch* _batch;
    glm::vec2 _frameSize;
    float _canvasScale;
};

}  // namespace engine
