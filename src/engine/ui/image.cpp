/*
 * Holds an optional sprite and draws it with one batch call chosen by the image type, over the box
 * DrawnRect() works out. With no sprite a shared white one stands in, so the colour alone shows.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

const Sprite& WhiteSprite() {
    static const Sprite white = Sprite::FromTexture(Texture::White(), "white");
    return white;
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
    if (sprite)
        _sprite = *sprite;
    else
        _sprite.reset();
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture)
        _sprite = Sprite::FromTexture(std::move(texture));
    else
        _sprite.reset();
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// Without a sprite the box keeps its size.
void Image::SetNativeSize() {
    if (_sprite) rectTransform().SetSize(_sprite->size());
}

// A 200×100 sprite in a 100×100 box with pivot y 0.5 has ratio 2 against 1, so the height becomes
// 50 and y moves up by 25.
UiRect Image::DrawnRect() const {
    UiRect box = rectTransform().rect();
    // The height checks also guard the two ratio divisions below.
    if (!_preserveAspect || _type != ImageType::Simple || !_sprite || _sprite->rect.height <= 0 || box.height <= 0)
        return box;
    const float spriteRatio = _sprite->rect.width / _sprite->rect.height;
    const glm::vec2 pivot = rectTransform().pivot();
    if (spriteRatio > box.width / box.height) {
        const float height = box.width / spriteRatio;
        box.y += (box.height - height) * pivot.y;
        box.height = height;
    } else {
        const float width = box.height * spriteRatio;
        box.x += (box.width - width) * pivot.x;
        box.width = width;
    }
    return box;
}

void Image::Draw(UiPainter& painter) {
    if (color().a <= 0) return;  // invisible; it still takes touches
    SpriteBatch& batch = painter.batch();
    const Sprite& sprite = _sprite ? *_sprite : WhiteSprite();
    const Rect box = UiPainter::ToBatch(DrawnRect());
    batch.SetMaterial(_material);
    switch (_type) {
        case ImageType::Simple:
            batch.DrawSprite(sprite, box, color());
            break;
        case ImageType::Sliced:
            batch.DrawSliced(sprite, box, color(), _borderScale);
            break;
        case ImageType::Filled:
            batch.DrawFilled(sprite, box, _fillMethod, _fillOrigin, _fillAmount, color());
            break;
    }
    // The batch is shared with other graphics, so the material goes back to null; otherwise it
    // would carry over to what is drawn next.
    batch.SetMaterial(nullptr);
}

}  // namespace engine
