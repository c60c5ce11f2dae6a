/*
 * Keeps a copy of a frame's colour and depth so that content which has stopped changing can be
 * copied back instead of drawn again. For each frame, Begin starts a new key, the Add calls
 * describe everything that affects the picture, and Settle compares the keys and tells the caller
 * to redraw, to redraw and capture, or to draw the copy. Capture blits the frame into the layer's
 * own target and remembers the key; Draw puts the picture back. An input that is not added to the
 * key can change without the copy being renewed.
 */
#include "engine/render/still_layer.h"

#include <algorithm>
#include <bit>
#include <variant>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

constexpr std::string_view kLog = "Renderer";

// The colour half: one triangle over the whole frame, from the vertex index alone, copying the colour.
constexpr const char* kColorVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
// Reads the texel at the fragment's own pixel, without filtering, so the copy is exact only when
// the frame is as large as the kept picture.
constexpr const char* kColorFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_Picture;
out vec4 o_Color;
void main() { o_Color = texelFetch(u_Picture, ivec2(gl_FragCoord.xy), 0); }
)";
// The depth half: the given triangles (clip space), copying the depth with colour writes masked off.
constexpr const char* kDepthVertex = R"(#version 300 es
layout(location = 0) in vec2 a_Position;
void main() { gl_Position = vec4(a_Position, 0.0, 1.0); }
)";
// The colour output is a dummy; the result is gl_FragDepth, which replaces the flat depth of the
// triangles.
constexpr const char* kDepthFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D u_Depth;
out vec4 o_Color;
void main() {
    o_Color = vec4(0.0);
    gl_FragDepth = texelFetch(u_Depth, ivec2(gl_FragCoord.xy), 0).r;
}
)";
// A packed depth-stencil texture has to go on the combined attachment point; any other format is
// attached as depth alone.
GLenum DepthAttachment(unsigned format) {
    return format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
}

}  // namespace

StillLayer::StillLayer()
    : _colorShader("still_layer", kColorVertex, kColorFragment),
      _depthShader("still_layer_depth", kDepthVertex, kDepthFragment) {}

StillLayer::~StillLayer() { Drop(); }

// Also cleans up a target that failed half way, since GL ignores the name 0 in deletes. Clearing
// _kept makes Settle ask for a new capture before Draw can be used again.
void StillLayer::Drop() {
    if (gl::IsLive(_glContext)) {
        glDeleteFramebuffers(1, &_fbo);
        const GLuint textures[] = {_color, _depth};
        glDeleteTextures(2, textures);
        const GLuint arrays[] = {_vao, _depthVao};
        glDeleteVertexArrays(2, arrays);
        glDeleteBuffers(1, &_depthVbo);
    }
    _fbo = _color = _depth = _vao = _depthVao = _depthVbo = 0;
    _glContext = 0;
    _width = _height = 0;
    _kept = false;
}

void StillLayer::Begin() {
    // The last frame's key becomes the previous one, and the older one's storage is reused for the
    // new key.
    std::swap(_key, _previousKey);
    _key.clear();
}

// Compares bits, not values: 0.0 and -0.0 count as a change, while an identical NaN does not.
void StillLayer::Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }

void StillLayer::Add(const glm::mat4& m) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) Add(m[column][row]);
}

void StillLayer::Add(const glm::vec3& v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
}

// The renderer must have a mesh and a material, as both are dereferenced unchecked. Addresses tell
// when an object is swapped, versions when it is changed in place.
void StillLayer::Add(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const Material& material = *renderer.material;
    Add(std::bit_cast<std::uint64_t>(&renderer));
    Add(std::bit_cast<std::uint64_t>(&mesh));
    Add(mesh.version());
    Add(std::bit_cast<std::uint64_t>(&material));
    Add(material.version());
    // Packs the fields side by side: blend from bit 0, cull from bit 8, then one bit each for
    // depth test and depth write. Blend 1, cull 2 and both flags set give 197121. Blend and cull
    // values must stay below 256 or they would overlap.
    Add(static_cast<std::uint64_t>(material.blend) | static_cast<std::uint64_t>(material.cull) << 8 |
        static_cast<std::uint64_t>(material.depthTest) << 16 |
        static_cast<std::uint64_t>(material.WritesDepth()) << 17);
    // Going through 32 bits first keeps a negative queue from spreading its sign into the upper
    // half.
    Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(material.renderQueue)));
    for (const auto& [name, value] : material.properties())
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value); texture && *texture) {
            Add(std::bit_cast<std::uint64_t>(texture->get()));
            Add((*texture)->version());
        }
    // The world matrix also catches a move made by a parent node.
    Add(renderer.node().transform().WorldMatrix());
}

StillLayer::Use StillLayer::Settle() {
    // Keys A, A, A, B, B give Redraw, Capture, Draw, Redraw, Capture, provided the captures
    // succeed. Waiting for two equal keys avoids paying for a copy while things move.
    if (_kept && _key == _keptKey && gl::IsLive(_glContext)) return Use::Draw;
    _kept = false;
    return _key == _previousKey ? Use::Capture : Use::Redraw;
}

bool StillLayer::EnsureTarget(int width, int height, unsigned colorFormat, unsigned depthFormat) {
    if (_fbo && gl::IsLive(_glContext) && width == _width && height == _height && colorFormat == _colorFormat &&
        depthFormat == _depthFormat)
        return true;
    // The textures have immutable storage, so a new size or format needs new ones.
    Drop();
    _glContext = gl::ContextGeneration();
    _width = width;
    _height = height;
    _colorFormat = colorFormat;
    _depthFormat = depthFormat;
    glGenTextures(1, &_color);
    glGenTextures(1, &_depth);
    for (const auto& [texture, format] : {std::pair{_color, colorFormat}, std::pair{_depth, depthFormat}}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
        // In ES 3.0 a depth texture read without comparison is incomplete unless its filters are
        // nearest.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, DepthAttachment(depthFormat), GL_TEXTURE_2D, _depth, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glGenVertexArrays(1, &_vao);
    glGenVertexArrays(1, &_depthVao);
    glGenBuffers(1, &_depthVbo);
    glBindVertexArray(_depthVao);
    glBindBuffer(GL_ARRAY_BUFFER, _depthVbo);
    glEnableVertexAttribArray(0);
    // The attribute remembers the buffer bound now, so _depthVbo must be bound first. Stride 0
    // means tightly packed pairs.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (!complete) {
        Log::Warning(kLog, "the still layer's target is incomplete ({0}x{1}); frames are drawn in full", width, height);
        Drop();
    }
    return complete;
}

bool StillLayer::Capture(unsigned frameFbo, int width, int height, unsigned colorFormat, unsigned depthFormat) {
    if (!EnsureTarget(width, height, colorFormat, depthFormat)) return false;
    // Empties the error queue so that the check after the blit reports only the blit.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _fbo);
    // A depth blit needs GL_NEAREST and the same depth format on both sides, which is why the
    // target is created with the frame's formats.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    _kept = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    // The key is stored only with a successful copy; after a failure, an unchanged next frame asks
    // for a capture again.
    if (_kept) _keptKey = _key;
    return _kept;
}

// Draws into the framebuffer that is bound. Without a list the depth of the whole frame is
// restored; an empty list restores colour only. False means that nothing was drawn.
bool StillLayer::Draw(std::optional<std::span<const PixelRect>> depthWhere) const {
    if (!_kept || !_colorShader.Use()) return false;
    // The corners of the depth rectangles, two triangles each, in clip space.
    _corners.clear();
    const PixelRect whole{0, 0, _width, _height};
    for (const PixelRect& r : depthWhere ? *depthWhere : std::span(&whole, 1)) {
        // Pixels map to -1..1 after clamping: in a frame 800 wide, 200 becomes -0.5 and 1000
        // becomes 1. Rows count from the bottom, as y = 0 maps to -1.
        const float x0 = 2.0f * static_cast<float>(std::clamp(r.x0, 0, _width)) / static_cast<float>(_width) - 1;
        const float x1 = 2.0f * static_cast<float>(std::clamp(r.x1, 0, _width)) / static_cast<float>(_width) - 1;
        const float y0 = 2.0f * static_cast<float>(std::clamp(r.y0, 0, _height)) / static_cast<float>(_height) - 1;
        const float y1 = 2.0f * static_cast<float>(std::clamp(r.y1, 0, _height)) / static_cast<float>(_height) - 1;
        // Drops rectangles that are empty or lie wholly outside the frame.
        if (x1 <= x0 || y1 <= y0) continue;
        _corners.insert(_corners.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
    }
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);  // the colour half leaves the depth alone
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _color);
    glUniform1i(_colorShader.Uniform("u_Picture"), 0);
    glBindVertexArray(_vao);
    // The vertex ids give the corners (-1, -1), (3, -1) and (-1, 3), a triangle that covers the
    // frame without any vertex buffer.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (!_corners.empty() && _depthShader.Use()) {
        // GL writes depth only while the depth test is on, so the test is enabled and GL_ALWAYS
        // lets each fragment through.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_ALWAYS);
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glBindTexture(GL_TEXTURE_2D, _depth);
        glUniform1i(_depthShader.Uniform("u_Depth"), 0);
        glBindVertexArray(_depthVao);
        glBindBuffer(GL_ARRAY_BUFFER, _depthVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_corners.size() * sizeof(float)), _corners.data(),
                     GL_STREAM_DRAW);
        // Two floats per vertex: one rectangle is 12 floats and 6 vertices.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_corners.size() / 2));
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthFunc(GL_LEQUAL);
    }
    glBindVertexArray(0);
    // Blending and culling stay off on return, so later draws have to set what they need.
    glEnable(GL_DEPTH_TEST);
    return true;
}

}  // namespace engine
