#pragma once
// A camera's kept still layer (internal to the renderer): the colour and depth of the frame right after the
// camera's clear and its still meshes, copied out once they have stood unchanged for two frames, and drawn
// back over the whole frame in one pass (colour and depth both) for as long as nothing of them changes.
//
// What "nothing changes" means is a key: every value a still mesh's drawing depends on (its mesh, material,
// textures and their versions, its states and world matrix), the camera's view, projection and clear colour,
// the lights and the frame's size. Equal keys draw equal pictures.

#include <cstdint>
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
    // Draws the kept picture over the whole bound frame, depth included. False when it cannot.
    bool Draw() const;
    // Forgets the kept picture (a new frame target, a lost context).
    void Drop();

private:
    bool EnsureTarget(int width, int height, unsigned colorFormat, unsigned depthFormat);

    std::vector<std::uint64_t> _key, _previousKey, _keptKey;
    bool _kept = false;
    int _width = 0, _height = 0;
    unsigned _colorFormat = 0, _depthFormat = 0;
    unsigned _fbo = 0, _color = 0, _depth = 0, _vao = 0;
    std::uint64_t _glContext = 0;
    Shader _shader;
};

}  // namespace engine
