#pragma once
// The render code's window onto OpenGL ES 3.0 (internal to engine/render). GL objects remember the context
// generation they were made in: a texture or buffer outliving its window is then dropped instead of being
// deleted through a context that no longer exists.

#include <GLES3/gl3.h>

#include <cstdint>

namespace engine::gl {

// The generation of the live GL context, 0 when none.
[[nodiscard]] std::uint64_t ContextGeneration();
// Called by the window when it makes (true) or destroys (false) its context.
void SetContextLive(bool live);
// True when objects made in `generation` can still be used or deleted.
[[nodiscard]] inline bool IsLive(std::uint64_t generation) {
    return generation != 0 && generation == ContextGeneration();
}

}  // namespace engine::gl
