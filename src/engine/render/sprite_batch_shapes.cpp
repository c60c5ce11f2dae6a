// The sprite batch's composite shapes: 9-slice, filled bars and glyph runs.
#include <algorithm>

#include "engine/render/sprite_batch.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

void SpriteBatch::DrawSliced(const Sprite& sprite, const Rect& rect, const Color& color, float borderScale) {
    // Without a texture there is no size to turn the border into texture coordinates, so this case
    // is drawn plainly too.
    if (!sprite.border.Any() || !sprite.texture) {
        DrawSprite(sprite, rect, color);
        return;
    }
    const SpriteBorder& b = sprite.border;
    float left = b.left * borderScale, right = b.right * borderScale;
    float top = b.top * borderScale, bottom = b.bottom * borderScale;
    // Borders wider than the rect shrink together, keeping their proportion.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 20 and 20 in a rect 30 wide give k = 0.75, so each becomes 15 and the middle
        // column has no width left. The second test above keeps a zero sum from being divided by.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.height && top + bottom > 0) {
        const float k = rect.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const auto texW = static_cast<float>(sprite.texture->width());
    const auto texH = static_cast<float>(sprite.texture->height());
    const float xs[4] = {rect.x, rect.x + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.y, rect.y + top, rect.yMax() - bottom, rect.yMax()};
    const UvRect& uv = sprite.uv;
    // Uses the unscaled border, since borderScale and the shrinking change only the size on
    // screen. A border of 16 in a texture 64 wide covers 0.25 of u however large its corner is
    // drawn.
    const float us[4] = {uv.u0, uv.u0 + b.left / texW, uv.u1 - b.right / texW, uv.u1};
    const float vs[4] = {uv.v0, uv.v0 + b.top / texH, uv.v1 - b.bottom / texH, uv.v1};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // Skips cells without area, such as the middle ones when the borders fill the rect or
            // a side with a zero border.
            if (cell.Empty()) continue;
            DrawQuad(sprite.texture.get(), cell, {us[col], vs[row], us[col + 1], vs[row + 1]}, color);
        }
    }
}

void SpriteBatch::DrawFilled(const Sprite& sprite, const Rect& rect, FillMethod method, FillOrigin origin, float amount,
                             const Color& color) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Rect part = rect;
    UvRect uv = sprite.uv;
    const bool fromStart = origin == FillOrigin::LeftOrBottom;
    if (method == FillMethod::Horizontal) {
        // Position and texture range are cut by the same fraction, which keeps the image's scale.
        // For x = 10, width 200, amount 0.25 and u from 0 to 1, filling from the right gives x =
        // 160, width 50 and u from 0.75 to 1.
        part.width = rect.width * amount;
        const float du = (uv.u1 - uv.u0) * amount;
        if (fromStart) {
            uv.u1 = uv.u0 + du;
        } else {
            part.x = rect.xMax() - part.width;
            uv.u0 = uv.u1 - du;
        }
    } else {
        // y grows downward on screen and in texture space, so "bottom" is the far end of both.
        part.height = rect.height * amount;
        const float dv = (uv.v1 - uv.v0) * amount;
        if (fromStart) {
            part.y = rect.yMax() - part.height;
            uv.v0 = uv.v1 - dv;
        } else {
            uv.v1 = uv.v0 + dv;
        }
    }
    DrawQuad(sprite.texture.get(), part, uv, color);
}

// Returns the texture for one atlas page, creating it or uploading what changed, or null when the
// page does not exist. The batch owns the texture through _glyphPages.
const Texture* SpriteBatch::GlyphPage(GlyphAtlas& atlas, int page) {
    auto& textures = _glyphPages[&atlas];
    const auto& pages = atlas.Pages();
    const auto index = static_cast<std::size_t>(page);
    if (index >= pages.size()) return nullptr;
    if (textures.size() < pages.size()) textures.resize(pages.size());
    auto& texture = textures[index];
    const AtlasPage& source = pages[index];
    // Taken before the branch because a new texture is filled from the whole page, which already
    // covers the dirty part.
    const AtlasRect dirty = atlas.TakeDirty(index);
    // A page of another size means another atlas now lives at this address: start over.
    if (!texture || texture->width() != source.size) {
        texture =
            Texture::FromPixels(source.size, source.size, PixelFormat::Alpha8, source.pixels,
                                {TextureFilter::Linear, TextureWrap::Clamp}, AlphaMode::Premultiplied, "glyph page");
    } else if (!dirty.Empty()) {
        // Offset of the rectangle's first pixel in the page, one byte per pixel. With size 256, x0
        // = 10 and y0 = 2 it is 522; the page size passed to Update is the row length, as the
        // rectangle's rows are not contiguous.
        const std::size_t first = static_cast<std::size_t>(dirty.y0) * static_cast<std::size_t>(source.size) +
                                  static_cast<std::size_t>(dirty.x0);
        texture->Update(dirty.x0, dirty.y0, dirty.x1 - dirty.x0, dirty.y1 - dirty.y0, source.pixels.data() + first,
                        source.size);
    }
    return texture.get();
}

void SpriteBatch::DrawGlyphs(GlyphAtlas& atlas, std::span<const GlyphQuad> quads, const Color& color,
                             glm::vec2 offset) {
    if (color.a <= 0) return;
    const std::uint32_t packed = color.ToPackedRgba();
    int lastPage = -1;
    const Texture* texture = nullptr;
    for (const GlyphQuad& q : quads) {
        // Looks the page up only when it differs from the previous quad's, so a run on one page
        // checks for dirty pixels once.
        if (q.page != lastPage) {
            texture = GlyphPage(atlas, q.page);
            lastPage = q.page;
        }
        // Quads whose page does not exist are skipped; the rest of the run is still drawn.
        if (!texture) continue;
        Prepare(texture, Kind::Text);
        const float x0 = q.x0 + offset.x, y0 = q.y0 + offset.y, x1 = q.x1 + offset.x, y1 = q.y1 + offset.y;
        Emit({glm::vec2{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, {q.u0, q.v0, q.u1, q.v1}, packed);
    }
}

void SpriteBatch::DrawGlyphs(GlyphAtlas& atlas, std::span<const GlyphQuad> quads, std::span<const Color> colors,
                             glm::vec2 offset) {
    // Each quad is its own run with its own page lookup, yet they still share a batch, as colour
    // is stored per vertex and is not part of the batch state. Quads beyond the end of colors are
    // drawn white.
    for (std::size_t i = 0; i < quads.size(); ++i)
        DrawGlyphs(atlas, quads.subspan(i, 1), i < colors.size() ? colors[i] : Color::White(), offset);
}

// Entries are keyed by the atlas's address, so a stale one could be found again by a later atlas
// at the same address.
void SpriteBatch::ForgetGlyphAtlas(const GlyphAtlas& atlas) { _glyphPages.erase(&atlas); }

}  // namespace engine
