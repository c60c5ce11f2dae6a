#pragma once
// A picture in the interface: a sprite (from an atlas, or a whole texture) tinted by the graphic's colour,
// drawn stretched over the node's box (simple), as a 9-slice (sliced) or cut to a fill amount (filled). With
// no sprite it is a plain rectangle of its colour. An image is a raycast target unless told otherwise, so a
// dimmer behind a dialog takes the touches meant for what lies below it.

#include <memory>
#include <optional>

#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/render/sprite_batch.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };

class Image final : public Graphic {
public:
    Image() : Graphic(true) {}

    // The sprite drawn, or nullptr for a plain rectangle.
    [[nodiscard]] const Sprite* sprite() const { return _sprite ? &*_sprite : nullptr; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    // Null clears the sprite.
    void SetSprite(const Sprite* sprite);
    // The whole texture as the sprite (null clears it).
    void SetTexture(std::shared_ptr<Texture> texture);

    [[nodiscard]] ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }

    // Filled images: how much is shown (0..1), along which axis and from which end.
    [[nodiscard]] float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    [[nodiscard]] FillOrigin fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }

    // Simple images: keep the sprite's proportions inside the box, placed by the pivot.
    [[nodiscard]] bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Sliced images: canvas units per sprite pixel of the border (1: the border keeps its pixel size).
    [[nodiscard]] float borderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { _borderScale = scale; }

    // A material to draw with instead of the default sprite shader (the background's colour adjustment, a
    // black-and-white picture). Shared: changing its floats changes every image that uses it.
    [[nodiscard]] const std::shared_ptr<Material>& material() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    // Sizes the box to the sprite's pixel size.
    void SetNativeSize();

    // The local box the sprite covers: the node's box, narrowed when the aspect is preserved.
    [[nodiscard]] UiRect DrawnRect() const;

    void Draw(UiPainter& painter) override;

private:
    std::optional<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    FillOrigin _fillOrigin = FillOrigin::LeftOrBottom;
    bool _preserveAspect = false;
    float _borderScale = 1;
    std::shared_ptr<Material> _material;
};

}  // namespace engine
