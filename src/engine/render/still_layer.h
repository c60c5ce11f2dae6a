#pragma once
// A camera's kept still layer (internal to the renderer): the colour and depth of the frame right after the
// camera's clear and its still meshes, copied out once they have stood unchanged for two frames, and drawn
// back over the whole frame in one pass (colour and depth both) for as long as nothing of them changes.
//
// The colour is drawn back everywhere. The depth is needed only where something is drawn over the layer
// with a depth test, so it can be drawn back inside a list of pixel rectangles alone (those of the moving
// meshes), the costlier half of the pass done for a small share of the frame.
//
// What "nothing changes" means is a key: every value a still mesh's drawing depends on (its mesh, material,
// textures and their versions, its states and world matrix), the camera's view, projection and clear colour,
// the lights and the frame's size. Equal keys draw equal pictures.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/shader.h"

namespace engine {

class MeshRenderer;

class StillLayer {
public:
    StillLayer();
    ~StillLayer();
    StillLayer(const StillLayer&) = delete;
    StillLayer& operator=(const StillLayer&) = delete;

    // The key under construction: Begin, then Add the values, then Settle.
    void Begin();
    void Add(std::uint64_t value) { _key.push_back(value); }
    void Add(float value);
    void Add(const glm::mat4& m);
    void Add(const glm::vec3& v);
    void Add(const MeshRenderer& renderer);
    // What this frame does with the key just built.
    enum class Use {
        Draw,     // the kept picture is this key's: draw it instead of the clear and the still meshes
        Capture,  // the key stood for two frames: draw the still meshes, then Capture
        Redraw,   // the key just changed: draw the still meshes and keep nothing
    };
    Use Settle();

    // Copies the colour and depth of `frameFbo` (width × height, in `colorFormat` and `depthFormat`) into the
    // layer. False when the driver refuses (nothing is kept; the frame is drawn in full next time).
    bool Capture(unsigned frameFbo, int width, int height, unsigned colorFormat, unsigned depthFormat);
    // A rectangle of the frame in pixels, [x0, x1) × [y0, y1) from the bottom left corner.
    struct PixelRect {
        int x0, y0, x1, y1;
    };
    // Draws the kept picture's colour over the whole bound frame, and its depth over the whole frame too or,
    // given `depthWhere`, inside those rectangles only (none: no depth at all; what lies outside them keeps
    // whatever depth the frame held). False when it cannot.
    bool Draw(std::optional<std::span<const PixelRect>> depthWhere = std::nullopt) const;
    // Forgets the kept picture (a new frame target, a lost context).
    void Drop();

private:
    bool EnsureTarget(int width, int height, unsigned colorFormat, unsigned depthFormat);

    std::vector<std::uint64_t> _key, _previousKey, _keptKey;
    bool _kept = false;
    int _width = 0, _height = 0;
    unsigned _colorFormat = 0, _depthFormat = 0;
    unsigned _fbo = 0, _color = 0, _depth = 0, _vao = 0;
    unsigned _depthVao = 0, _depthVbo = 0;  // the rectangles of the depth half, as triangles
    std::uint64_t _glContext = 0;
    Shader _colorShader, _depthShader;
    mutable std::vector<float> _corners;  // the depth rectangles' triangles in clip space, reused
};

}  // namespace engine
