#include "engine/render/renderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/render_frame.h"
#include "engine/render/still_layer.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

constexpr std::string_view kLog = "Renderer";
constexpr int kWantedSamples = 4;
// Draws a software rasterizer gathers before the renderer hands them over (besides the first of each camera).
// Fewer means more hand-overs, each of which costs the driver a new batch; more means the workers wait longer.
constexpr int kDrawsPerFlush = 48;

// Renderers that run on the CPU, by the GL_RENDERER string.
bool IsSoftwareRasterizer(std::string_view renderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader", "swrast"})
        if (renderer.find(name) != std::string_view::npos) return true;
    return false;
}

template <typename T>
void Collect(Scene& scene, std::vector<T*>& into) {
    for (Node* root : scene.Roots())
        for (T* component : root->GetComponentsInChildren<T>())
            if (component->isActiveAndEnabled()) into.push_back(component);
}

// The depth formats of the frame target, best first: a float depth is tested fastest by a software renderer
// and is the most precise; the packed one is there for drivers that lack the first.
constexpr GLenum kDepthFormats[] = {GL_DEPTH_COMPONENT32F, GL_DEPTH24_STENCIL8};

bool CoversWholeFrame(const Rect& viewport) {
    return viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.width >= 1 && viewport.y + viewport.height >= 1;
}

}  // namespace

void Renderer::Frame::Gather(SceneManager& scenes) {
    cameras.clear();
    meshes.clear();
    lights.clear();
    particles.clear();
    screenPasses.clear();
    for (Scene* scene : {&scenes.KeptScene(), &scenes.ActiveScene()}) {
        Collect(*scene, cameras);
        Collect(*scene, meshes);
        Collect(*scene, lights);
        Collect(*scene, particles);
        Collect(*scene, screenPasses);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::stable_sort(screenPasses.begin(), screenPasses.end(),
                     [](const ScreenPass* a, const ScreenPass* b) { return a->sortingOrder < b->sortingOrder; });
}

Renderer::Renderer(Window& window) : _window(&window), _frame(std::make_unique<Frame>()) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));  // NOLINT: GL hands out bytes
    _software = renderer && IsSoftwareRasterizer(renderer);
    _particleMaterial = Material::Create(BuiltinShader::Particle, "particles");
    EnsureTarget();
}

Renderer::~Renderer() {
    if (!gl::ContextGeneration()) return;
    const GLuint fbos[] = {_msaaFbo, _resolveFbo};
    const GLuint rbos[] = {_msaaColor, _msaaDepth, _resolveColor, _resolveDepth};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(4, rbos);
}

void Renderer::EnsureTarget() {
    const int w = std::max(1, _window->drawableWidth()), h = std::max(1, _window->drawableHeight());
    if (w == _width && h == _height && _resolveFbo) return;
    if (_resolveFbo) {
        const GLuint fbos[] = {_msaaFbo, _resolveFbo};
        const GLuint rbos[] = {_msaaColor, _msaaDepth, _resolveColor, _resolveDepth};
        glDeleteFramebuffers(2, fbos);
        glDeleteRenderbuffers(4, rbos);
        _msaaFbo = _msaaColor = _msaaDepth = _resolveFbo = _resolveColor = _resolveDepth = 0;
    }
    _width = w;
    _height = h;
    // The frame's colour has the window's format, so that a multisampled frame can be resolved straight into
    // the window (which GL allows between identical formats only). A window without alpha gets frames
    // without it: nothing blends with the frame's own alpha, and it reads back as opaque.
    GLint windowAlpha = 8;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &windowAlpha);
    if (glGetError() != GL_NO_ERROR) windowAlpha = 8;
    const GLenum colorFormat = windowAlpha > 0 ? GL_RGBA8 : GL_RGB8;
    _directResolve = true;
    _colorFormat = colorFormat;
    auto makeTarget = [&](int samples, GLuint& fbo, GLuint& color, GLuint& depth) {
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &color);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, colorFormat, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        for (const GLenum format : kDepthFormats) {
            glBindRenderbuffer(GL_RENDERBUFFER, depth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
            const GLenum attachment = format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, depth);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
                _depthFormat = format;  // the multisampled target's, when there is one, is made last
                return true;
            }
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, 0);
        }
        return false;
    };
    if (!makeTarget(0, _resolveFbo, _resolveColor, _resolveDepth))
        Log::Error(kLog, "the frame target is incomplete ({0}x{1})", w, h);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _samples = 1;
    if (maxSamples > 1) {
        const int samples = std::min(kWantedSamples, maxSamples);
        if (makeTarget(samples, _msaaFbo, _msaaColor, _msaaDepth)) {
            _samples = samples;
        } else {
            const GLuint rbos[] = {_msaaColor, _msaaDepth};
            glDeleteFramebuffers(1, &_msaaFbo);
            glDeleteRenderbuffers(2, rbos);
            _msaaFbo = _msaaColor = _msaaDepth = 0;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int Renderer::AddScreenPass(int order, ScreenDraw draw) {
    const int id = _nextPassId++;
    _extraPasses.push_back({id, order, std::move(draw)});
    std::stable_sort(_extraPasses.begin(), _extraPasses.end(),
                     [](const ExtraPass& a, const ExtraPass& b) { return a.order < b.order; });
    return id;
}

void Renderer::RemoveScreenPass(int id) {
    std::erase_if(_extraPasses, [id](const ExtraPass& pass) { return pass.id == id; });
}

void Renderer::NoteDraw() {
    if (!_software || ++_drawsSinceFlush < kDrawsPerFlush) return;
    glFlush();
    _drawsSinceFlush = 0;
}

void Renderer::Draw(SceneManager& scenes) {
    EnsureTarget();
    _frame->Gather(scenes);
    const Frame& frame = *_frame;
    _stats = {};
    _drawsSinceFlush = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _msaaFbo ? _msaaFbo : _resolveFbo);
    glViewport(0, 0, _width, _height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearDepthf(1.0f);
    // The frame's own clear is skipped when the first camera clears the whole of it anyway: on a software
    // renderer each clear of the multisampled frame costs as much as a full-screen layer.
    const auto first = std::find_if(frame.cameras.begin(), frame.cameras.end(),
                                    [](const Camera* camera) { return !camera->drawOverScreen; });
    const bool cameraClearsAll = first != frame.cameras.end() && (*first)->clear == CameraClear::SolidColor &&
                                 CoversWholeFrame((*first)->viewport);
    if (!cameraClearsAll) {
        glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    for (Camera* camera : frame.cameras)
        if (!camera->drawOverScreen) DrawCamera(*camera, frame);
    DrawScreenPasses(frame);
    for (Camera* camera : frame.cameras)
        if (camera->drawOverScreen) DrawCamera(*camera, frame);

    // Resolved when it is shown or read, whichever comes first.
    _resolved = !_msaaFbo;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Resolve() const {
    if (_resolved) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _resolved = true;
}

void Renderer::DrawScreenPasses(const Frame& frame) {
    glViewport(0, 0, _width, _height);
    const ScreenInfo screen{_width, _height};
    // Component passes and extra passes merged by order; components first among equals.
    std::vector<PassEntry>& entries = _passEntries;
    entries.clear();
    for (ScreenPass* pass : frame.screenPasses) entries.push_back({pass->sortingOrder, pass, nullptr});
    for (const ExtraPass& extra : _extraPasses) entries.push_back({extra.order, nullptr, extra.draw});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PassEntry& a, const PassEntry& b) { return a.order < b.order; });
    for (const PassEntry& entry : entries) {
        _batch.Begin(_width, _height);
        if (entry.pass)
            entry.pass->DrawScreen(_batch, screen);
        else
            entry.draw(_batch, screen);
        _batch.End();
        ++_stats.screenPasses;
        _stats.drawCalls += _batch.drawCalls();
    }
}

void Renderer::Present() {
    const int w = _window->drawableWidth(), h = _window->drawableHeight();
    bool shown = false;
    if (!_resolved && _directResolve && w == _width && h == _height) {
        // Straight from the multisampled frame into the window, one copy fewer. A driver that refuses is not
        // asked again.
        while (glGetError() != GL_NO_ERROR) {
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        shown = glGetError() == GL_NO_ERROR;
        _directResolve = shown;
    }
    if (!shown) {
        Resolve();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _window->SwapBuffers();
}

void Renderer::RenderFrame(SceneManager& scenes) {
    Draw(scenes);
    if (_screenshot) {
        SavePng(*_screenshot);
        _screenshot.reset();
    }
    Present();
}

std::vector<std::uint8_t> Renderer::ReadPixels() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads bottom row first.
    const std::size_t row = static_cast<std::size_t>(_width) * 4;
    std::vector<std::uint8_t> line(row);
    for (std::size_t top = 0, bottom = static_cast<std::size_t>(_height) - 1; top < bottom; ++top, --bottom) {
        std::copy_n(&pixels[top * row], row, line.data());
        std::copy_n(&pixels[bottom * row], row, &pixels[top * row]);
        std::copy_n(line.data(), row, &pixels[bottom * row]);
    }
    return pixels;
}

bool Renderer::SavePng(const std::filesystem::path& path) const {
    return engine::SavePng(path, _width, _height, ReadPixels());
}

bool SavePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error(kLog, "cannot save {0}: no {1}x{2} image", path.string(), width, height);
        return false;
    }
    if (!stbi_write_png(path.string().c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error(kLog, "cannot write {0}", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
