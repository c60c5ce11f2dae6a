#include "engine/render/still_layer.h"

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

// One triangle over the whole frame, from the vertex index alone; the fragment copies colour and depth.
constexpr const char* kVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_Picture;
uniform highp sampler2D u_Depth;
out vec4 o_Color;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    o_Color = texelFetch(u_Picture, at, 0);
    gl_FragDepth = texelFetch(u_Depth, at, 0).r;
}
)";
GLenum DepthAttachment(unsigned format) {
    return format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
}

}  // namespace

StillLayer::StillLayer() : _shader("still_layer", kVertex, kFragment) {}

StillLayer::~StillLayer() { Drop(); }

void StillLayer::Drop() {
    if (gl::IsLive(_glContext)) {
        glDeleteFramebuffers(1, &_fbo);
        const GLuint textures[] = {_color, _depth};
        glDeleteTextures(2, textures);
        glDeleteVertexArrays(1, &_vao);
    }
    _fbo = _color = _depth = _vao = 0;
    _glContext = 0;
    _width = _height = 0;
    _kept = false;
}

void StillLayer::Begin() {
    std::swap(_key, _previousKey);
    _key.clear();
}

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

void StillLayer::Add(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.mesh;
    const Material& material = *renderer.material;
    Add(std::bit_cast<std::uint64_t>(&renderer));
    Add(std::bit_cast<std::uint64_t>(&mesh));
    Add(mesh.version());
    Add(std::bit_cast<std::uint64_t>(&material));
    Add(material.version());
    Add(static_cast<std::uint64_t>(material.blend) | static_cast<std::uint64_t>(material.cull) << 8 |
        static_cast<std::uint64_t>(material.depthTest) << 16 |
        static_cast<std::uint64_t>(material.WritesDepth()) << 17);
    Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(material.renderQueue)));
    for (const auto& [name, value] : material.properties())
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value); texture && *texture) {
            Add(std::bit_cast<std::uint64_t>(texture->get()));
            Add((*texture)->version());
        }
    Add(renderer.node().transform().WorldMatrix());
}

StillLayer::Use StillLayer::Settle() {
    if (_kept && _key == _keptKey && gl::IsLive(_glContext)) return Use::Draw;
    _kept = false;
    return _key == _previousKey ? Use::Capture : Use::Redraw;
}

bool StillLayer::EnsureTarget(int width, int height, unsigned colorFormat, unsigned depthFormat) {
    if (_fbo && gl::IsLive(_glContext) && width == _width && height == _height && colorFormat == _colorFormat &&
        depthFormat == _depthFormat)
        return true;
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
    if (!complete) {
        Log::Warning(kLog, "the still layer's target is incomplete ({0}x{1}); frames are drawn in full", width, height);
        Drop();
    }
    return complete;
}

bool StillLayer::Capture(unsigned frameFbo, int width, int height, unsigned colorFormat, unsigned depthFormat) {
    if (!EnsureTarget(width, height, colorFormat, depthFormat)) return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frameFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _fbo);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    _kept = glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
    if (_kept) _keptKey = _key;
    return _kept;
}

bool StillLayer::Draw() const {
    if (!_kept || !_shader.Use()) return false;
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _color);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glUniform1i(_shader.Uniform("u_Picture"), 0);
    glUniform1i(_shader.Uniform("u_Depth"), 1);
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    glDepthFunc(GL_LEQUAL);
    return true;
}

}  // namespace engine
