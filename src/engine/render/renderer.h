#pragma once
// Draws a frame of the scenes: first the cameras that draw under the interface, in increasing depth (meshes,
// then transparent meshes far to near, then particles), then the screen passes (the interface) through the
// sprite batch, then the cameras that draw over it. The frame goes into a multisampled target of the
// window's drawable size (4× when the driver has it), resolved when it is shown (straight into the window
// when the driver allows) or read back.
// On a software rasterizer (which sorts a frame's triangles into screen tiles on the calling thread and shades
// the tiles on worker threads) the renderer hands the queued draws over after each camera's first and then
// every few dozen, so that the workers shade the first part of a frame while the rest is still being sorted.
// The application wires it to the loop with the event pump:
//   loop.onPollEvents = [&] { pump.Pump(loop); };
//   loop.onRender = [&] { renderer.RenderFrame(loop.scenes()); };
// Tests call Draw and then ReadPixels.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_types.h"
#include "engine/render/screen_pass.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/still_layer.h"

namespace engine {

class Camera;
class MeshRenderer;
class SceneManager;
class Window;
struct Particle;

class Renderer {
public:
    // The window's context must be current (it is, once opened).
    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws and shows the frame, saving a requested screenshot in between.
    void RenderFrame(SceneManager& scenes);
    // Draws the frame without showing it (ReadPixels then sees it).
    void Draw(SceneManager& scenes);
    // Shows the last drawn frame in the window.
    void Present();

    // Screen passes that are not components (tools, tests), drawn among the component passes by `order`.
    using ScreenDraw = std::function<void(SpriteBatch&, const ScreenInfo&)>;
    int AddScreenPass(int order, ScreenDraw draw);
    void RemoveScreenPass(int id);

    // Behind everything when no camera clears.
    Color clearColor = Color::Black();

    // The last drawn frame: width × height RGBA pixels, top row first.
    [[nodiscard]] std::vector<std::uint8_t> ReadPixels() const;
    // The last drawn frame as a PNG; false (error logged) when it cannot be written.
    bool SavePng(const std::filesystem::path& path) const;
    // RenderFrame saves the next frame to `path` before showing it.
    void RequestScreenshot(std::filesystem::path path) { _screenshot = std::move(path); }

    [[nodiscard]] SpriteBatch& batch() { return _batch; }
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    // Samples per pixel of the frame target (1 when the driver offers no multisampling).
    [[nodiscard]] int samples() const { return _samples; }
    // The driver rasterizes on the CPU (see the file comment).
    [[nodiscard]] bool softwareRasterizer() const { return _software; }

    // What the last Draw did: `drawCalls` counts every GL draw (meshes, particle systems, the sprite batch's
    // flushes) and `triangles` the triangles of the meshes and particles.
    struct Stats {
        int cameras = 0;
        int meshes = 0;
        int particles = 0;
        int screenPasses = 0;
        int drawCalls = 0;
        std::int64_t triangles = 0;
    };
    [[nodiscard]] const Stats& stats() const { return _stats; }

private:
    struct Target;
    struct Frame;
    struct Queued {
        const MeshRenderer* renderer;
        float depth;  // distance along the view, for sorting
    };
    void EnsureTarget();
    void DrawCamera(Camera& camera, const Frame& frame);
    void DrawScreenPasses(const Frame& frame);
    void DrawParticles(const Camera& camera, const Frame& frame);
    // Fills _depthRects with where the camera's moving meshes and particles may be drawn (its still layer's
    // depth is needed there alone). False when the whole frame needs it.
    bool DepthRectsOfMoving(const Camera& camera, const Frame& frame, const glm::mat4& viewProjection);

    // Hands the queued draws to the driver's workers when a software rasterizer has gathered enough of them.
    void NoteDraw();
    // Resolves the multisampled frame into the single-sample target, once per frame.
    void Resolve() const;

    Window* _window;
    int _width = 0, _height = 0, _samples = 1;
    bool _software = false;
    int _drawsSinceFlush = 0;
    mutable bool _resolved = true;
    bool _directResolve = true;  // the driver takes a resolve straight into the window
    unsigned _msaaFbo = 0, _msaaColor = 0, _msaaDepth = 0;
    unsigned _resolveFbo = 0, _resolveColor = 0, _resolveDepth = 0;
    unsigned _colorFormat = 0, _depthFormat = 0;  // of the frame target
    std::unique_ptr<StillLayer> _still;
    SpriteBatch _batch;
    std::shared_ptr<Material> _particleMaterial;
    Mesh _particleMesh;
    struct ExtraPass {
        int id, order;
        ScreenDraw draw;
    };
    std::vector<ExtraPass> _extraPasses;
    int _nextPassId = 1;
    std::optional<std::filesystem::path> _screenshot;
    Stats _stats;
    // Kept from frame to frame so that drawing allocates nothing once the lists have grown.
    std::unique_ptr<Frame> _frame;
    std::vector<Queued> _opaque, _transparent, _stillOpaque, _stillTransparent;
    std::vector<StillLayer::PixelRect> _depthRects;
    std::vector<const Particle*> _particleOrder;
    struct PassEntry {
        int order;
        ScreenPass* pass;
        ScreenDraw draw;  // a copy: a pass may remove itself while drawing
    };
    std::vector<PassEntry> _passEntries;
};

// Writes `rgba` (width × height, top row first) as a PNG. False (error logged) on failure.
bool SavePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace engine
