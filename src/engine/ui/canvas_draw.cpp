#include <memory>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/sprite_batch.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

// Draws a node and its subtree in tree order; a rect mask clips what lies below its node.
void DrawNode(Node& node, UiPainter& painter) {
    if (!node.activeSelf() || node.IsDestroyPending()) return;
    bool clips = false;
    for (Component* component : node.Components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            painter.Focus(graphic->rectTransform());
            graphic->Draw(painter);
        } else if (dynamic_cast<RectMask*>(component)) {
            clips = true;
        }
    }
    SpriteBatch& batch = painter.batch();
    if (clips) batch.PushClip(painter.ToFrame(RectTransform::Of(node).WorldBounds()));
    for (Node* child : node.Children()) DrawNode(*child, painter);
    if (clips) batch.PopClip();
}

}  // namespace

GlyphAtlas& UiPainter::Glyphs(const FontLibrary& fonts) {
    // Font libraries live as long as the program, and so do their atlases.
    static std::unordered_map<const FontLibrary*, std::unique_ptr<GlyphAtlas>> atlases;
    auto& atlas = atlases[&fonts];
    if (!atlas) atlas = std::make_unique<GlyphAtlas>(fonts);
    return *atlas;
}

void UiPainter::Focus(const RectTransform& rect, const glm::mat4& local) const {
    // Screen space is y up from the bottom, the batch's frame y down from the top; graphics draw y down too.
    const glm::mat4 toFrame = glm::scale(glm::translate(glm::mat4(1.0f), {0, _frameSize.y, 0}), {1, -1, 1});
    const glm::mat4 flip = glm::scale(glm::mat4(1.0f), {1, -1, 1});
    _batch->SetTransform(toFrame * rect.LocalToWorld() * flip * local);
}

void Canvas::DrawScreen(SpriteBatch& batch, const ScreenInfo& screen) {
    if (!isRootCanvas()) return;
    UiPainter painter(batch, {static_cast<float>(screen.width), static_cast<float>(screen.height)}, scaleFactor());
    DrawNode(node(), painter);
    batch.SetMaterial(nullptr);
}

}  // namespace engine
