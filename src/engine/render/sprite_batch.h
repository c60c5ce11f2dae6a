#pragma once
// Batched 2D drawing: textured, tinted quads gathered into one dynamic vertex buffer and drawn in as few calls
// as the changes of texture, material and clip rectangle allow. The interface (canvases, images, labels) draws
// through it; so can tools and tests.
//
// Coordinates are screen pixels with (0, 0) at the top-left of the frame and y growing downward. An optional
// transform (`SetTransform`) maps the positions handed to the draw calls into those pixels first (a canvas
// scale, a pressed button's 0.95). Clip rectangles are always in frame pixels, untransformed.
//
// Colours are straight alpha; the shaders premultiply them and blend premultiplied (src + dst × (1 − src a)).
// Drawing needs the GL context; calls between Begin and End only record vertices until a flush.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/atlas.h"
#include "engine/render/material.h"
#include "engine/render/render_types.h"
#include "engine/render/texture.h"

namespace engine {

class GlyphAtlas;
struct GlyphQuad;

enum class FillMethod { Horizontal, Vertical };
// Where the filled part starts: the left (horizontal) or bottom (vertical) edge, or the opposite one.
enum class FillOrigin { LeftOrBottom, RightOrTop };

struct SpriteVertex {
    glm::vec2 position;
    glm::vec2 uv;
    std::uint32_t color;  // r, g, b, a bytes, straight
};

class SpriteBatch {
public:
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Starts drawing into a frame of `width × height` pixels (the current GL viewport). Resets the transform,
    // the material and the clip stack.
    void Begin(int width, int height);
    // Draws what is pending. Further draws need a new Begin.
    void End();
    [[nodiscard]] bool IsDrawing() const { return _drawing; }

    // Maps draw-call positions into frame pixels (identity after Begin). Pending quads keep the transform
    // they were recorded with.
    void SetTransform(const glm::mat4& transform) { _transform = transform; }
    [[nodiscard]] const glm::mat4& transform() const { return _transform; }

    // The material for the quads that follow; null goes back to the default sprite shader. The quad's texture
    // is bound as "_MainTex"; the material's other properties are applied as they are at the flush. Its
    // shader must take the sprite vertex layout (shader.h). Quads always blend "over" (an Opaque material
    // too) unless the material is Additive.
    void SetMaterial(std::shared_ptr<const Material> material);
    [[nodiscard]] const std::shared_ptr<const Material>& material() const { return _material; }

    // Clips what follows to `rect` intersected with the current clip. Pops must match pushes.
    void PushClip(const Rect& rect);
    void PopClip();
    // The active clip, or none.
    [[nodiscard]] std::optional<Rect> clip() const;

    // A quad over `rect` sampling `uv` of `texture` (null: plain colour). Textures are held by pointer until
    // the quads are drawn, so they must live until End.
    void DrawQuad(const Texture* texture, const Rect& rect, const UvRect& uv, const Color& color);
    // A quad with free corners, in order top-left, top-right, bottom-right, bottom-left.
    void DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const UvRect& uv,
                  const Color& color);
    void DrawRect(const Rect& rect, const Color& color) { DrawQuad(nullptr, rect, {}, color); }

    // The sprite stretched over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color = Color::White());
    // 9-slice: the sprite's border insets keep their pixel size (times `borderScale`) at the corners, edges
    // stretch along, the middle both ways. Borders larger than `rect` shrink in proportion. A sprite with no
    // border draws plainly.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Color& color = Color::White(), float borderScale = 1);
    // The part `amount` (0..1) of the sprite from `origin`: a progress bar. The texture is cut, not squashed.
    void DrawFilled(const Sprite& sprite, const Rect& rect, FillMethod method, FillOrigin origin, float amount,
                    const Color& color = Color::White());

    // Text: glyph quads from `atlas` (already placed in draw-call coordinates), tinted by `color`, drawn with
    // the coverage shader (the batch's material does not apply to text). New glyphs in the atlas's pages are
    // uploaded first (only their dirty rectangle). `offset` moves every quad.
    void DrawGlyphs(GlyphAtlas& atlas, std::span<const GlyphQuad> quads, const Color& color, glm::vec2 offset = {0, 0});
    // One colour per quad (rich text); `colors` is as long as `quads`.
    void DrawGlyphs(GlyphAtlas& atlas, std::span<const GlyphQuad> quads, std::span<const Color> colors,
                    glm::vec2 offset = {0, 0});

    // Draw calls issued since the last Begin (for tests and tuning).
    [[nodiscard]] int drawCalls() const { return _drawCalls; }

    // The GPU textures kept for an atlas's pages; called when an atlas is destroyed so its pages are freed.
    void ForgetGlyphAtlas(const GlyphAtlas& atlas);

private:
    enum class Kind { Sprite, Text };
    struct State {
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        Kind kind = Kind::Sprite;
        std::optional<Rect> clip;
        bool operator==(const State&) const = default;
    };
    void Prepare(const Texture* texture, Kind kind);
    void Emit(const std::array<glm::vec2, 4>& corners, const UvRect& uv, std::uint32_t color);
    void Flush();
    const Texture* GlyphPage(GlyphAtlas& atlas, int page);
    void EnsureBuffers();

    bool _drawing = false;
    int _width = 0, _height = 0;
    glm::mat4 _transform{1.0f};
    std::shared_ptr<const Material> _material;
    std::vector<Rect> _clips;
    State _pending;
    std::vector<SpriteVertex> _vertices;
    std::vector<std::shared_ptr<const Material>> _keepAlive;  // materials of unflushed quads
    int _drawCalls = 0;
    unsigned _vao = 0, _vbo = 0, _ibo = 0;
    std::uint64_t _glContext = 0;
    std::unordered_map<const GlyphAtlas*, std::vector<std::shared_ptr<Texture>>> _glyphPages;
};

}  // namespace engine
