/*
 * Gathers quads on the CPU and sends them to GL in batches that share one texture, material, kind
 * and clip. Draw calls go through Prepare, which flushes when that state changes or the buffer is
 * full, and then through Emit, which appends four transformed vertices. Flush uploads the vertices
 * and issues one indexed draw, using the state saved in _pending and not what the setters hold by
 * then. Drawing belongs between Begin, which drops unflushed quads, and End, which flushes the
 * rest.
 */
#include "engine/render/sprite_batch.h"

#include <cmath>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

namespace {

// Quads per draw call at most; indices must fit 16 bits.
constexpr std::size_t kMaxQuads = 4096;

}  // namespace

SpriteBatch::SpriteBatch() { _vertices.reserve(kMaxQuads * 4); }

SpriteBatch::~SpriteBatch() {
    // Names from a context that is gone went with it, and deleting the old numbers could hit
    // objects of a newer context.
    if (!gl::IsLive(_glContext)) return;
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
}

void SpriteBatch::EnsureBuffers() {
    // Called at each flush, but builds only when no live context owns the buffers; stale names are
    // then overwritten, not deleted.
    if (gl::IsLive(_glContext)) return;
    _glContext = gl::ContextGeneration();
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(SpriteVertex)), nullptr,
                 GL_DYNAMIC_DRAW);
    std::vector<std::uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<std::uint16_t>(q * 4);
        // Quad 1 has base 4 and gives 4, 5, 6, 4, 6, 7. The last quad, 4095, ends at index 16383,
        // well within 16 bits.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + corner));
    }
    // The vertex array must still be bound here: it records the index buffer, which is why Flush
    // binds only _vao before drawing indexed.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));  // NOLINT
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));  // NOLINT
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so the shader reads 255 as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));  // NOLINT
    glBindVertexArray(0);
}

void SpriteBatch::Begin(int width, int height) {
    _drawing = true;
    _width = width;
    _height = height;
    _transform = glm::mat4(1.0f);
    _material.reset();
    _clips.clear();
    _pending = {};
    _vertices.clear();
    _keepAlive.clear();
    _drawCalls = 0;
}

void SpriteBatch::End() {
    // Must come before _keepAlive is cleared, because _pending holds the material as a raw
    // pointer.
    Flush();
    _drawing = false;
    _keepAlive.clear();
    // Blend, depth and cull state stay as the last flush set them.
    glDisable(GL_SCISSOR_TEST);
}

void SpriteBatch::SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

void SpriteBatch::PushClip(const Rect& rect) {
    // Each entry is already the intersection of all clips below it, so the top one is enough and a
    // pop restores the previous clip exactly. Neither push nor pop flushes; Prepare notices the
    // change at the next quad.
    _clips.push_back(_clips.empty() ? rect : _clips.back().Intersect(rect));
}

void SpriteBatch::PopClip() {
    if (_clips.empty()) {
        Log::Error("SpriteBatch", "PopClip without a matching PushClip");
        return;
    }
    _clips.pop_back();
}

std::optional<Rect> SpriteBatch::clip() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
}

void SpriteBatch::Prepare(const Texture* texture, Kind kind) {
    // Plain-colour quads share one white texture and so batch together. Text records no material,
    // so SetMaterial calls between glyph runs do not split them.
    const State next{texture ? texture : Texture::White().get(), kind == Kind::Text ? nullptr : _material.get(), kind,
                     clip()};
    // Flushes before the new quad is added, while _pending still describes the recorded ones. A
    // batch of 16384 vertices is full, since four more would overrun the GL buffer.
    if (!_vertices.empty() && (!(next == _pending) || _vertices.size() + 4 > kMaxQuads * 4)) Flush();
    // A non-empty batch at this point already uses this material, so one reference per batch is
    // enough. It keeps the material alive if SetMaterial replaces it before the flush.
    if (_vertices.empty() && next.material) _keepAlive.push_back(_material);
    _pending = next;
}

void SpriteBatch::Emit(const std::array<glm::vec2, 4>& corners, const UvRect& uv, std::uint32_t color) {
    const glm::vec2 uvs[4] = {{uv.u0, uv.v0}, {uv.u1, uv.v0}, {uv.u1, uv.v1}, {uv.u0, uv.v1}};
    for (int i = 0; i < 4; ++i) {
        // Transforming here rather than in the shader lets quads with different transforms share a
        // batch. Only x and y are kept, so a perspective divide would be lost.
        const glm::vec4 p = _transform * glm::vec4(corners[static_cast<std::size_t>(i)], 0.0f, 1.0f);
        _vertices.push_back({glm::vec2(p), uvs[i], color});
    }
}

void SpriteBatch::DrawQuad(const Texture* texture, const std::array<glm::vec2, 4>& corners, const UvRect& uv,
                           const Color& color) {
    // Returns before Prepare, so an invisible quad cannot force a flush.
    if (color.a <= 0) return;
    Prepare(texture, Kind::Sprite);
    Emit(corners, uv, color.ToPackedRgba());
}

void SpriteBatch::DrawQuad(const Texture* texture, const Rect& rect, const UvRect& uv, const Color& color) {
    DrawQuad(texture,
             {glm::vec2{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}}, uv,
             color);
}

void SpriteBatch::DrawSprite(const Sprite& sprite, const Rect& rect, const Color& color) {
    DrawQuad(sprite.texture.get(), rect, sprite.uv, color);
}

void SpriteBatch::Flush() {
    if (_vertices.empty()) return;
    EnsureBuffers();
    const Material* material = _pending.material;
    const Shader& shader =
        material ? *material->shader()
                 : *Shader::Builtin(_pending.kind == Kind::Text ? BuiltinShader::Text : BuiltinShader::Sprite);
    // If the shader cannot be used, the batch is dropped: the vertices are still cleared below and
    // no draw call is counted.
    if (shader.Use()) {
        // Passing the height as the bottom and 0 as the top puts y = 0 at the top of the frame.
        const glm::mat4 projection = glm::ortho(0.0f, static_cast<float>(_width), static_cast<float>(_height), 0.0f);
        if (const int location = shader.Uniform("u_Projection"); location >= 0)
            glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(projection));
        if (material) {
            material->Apply(0, _pending.texture);
        } else {
            _pending.texture->Bind(0);
            if (const int location = shader.Uniform("_MainTex"); location >= 0) glUniform1i(location, 0);
        }
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Premultiplied colour: "over", or plain adding for additive materials.
        if (material && material->blend == BlendMode::Additive)
            glBlendFunc(GL_ONE, GL_ONE);
        else
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (_pending.clip) {
            const Rect& c = *_pending.clip;
            // Edges are rounded, not sizes, so clips that meet at 10.5 both use 11. In a frame 600
            // high, rows 100 to 150 become a scissor box at y 450, 50 high.
            const auto x0 = static_cast<GLint>(std::lround(c.x)), x1 = static_cast<GLint>(std::lround(c.xMax()));
            const auto y0 = static_cast<GLint>(std::lround(c.y)), y1 = static_cast<GLint>(std::lround(c.yMax()));
            glEnable(GL_SCISSOR_TEST);
            // GL counts scissor rows from the bottom.
            glScissor(x0, _height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        // Orphan the buffer so the driver need not wait for the previous draw.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuads * 4 * sizeof(SpriteVertex)), nullptr,
                     GL_DYNAMIC_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_vertices.size() * sizeof(SpriteVertex)),
                        _vertices.data());
        // Six indices for every four vertices: 3 quads are 12 vertices and 18 indices.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        glBindVertexArray(0);
        ++_drawCalls;
    }
    _vertices.clear();
}

}  // namespace engine
