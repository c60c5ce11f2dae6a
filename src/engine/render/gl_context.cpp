/*
 * Numbers each GL context from a rising counter, so old generations never match again.
 */
#include "engine/render/gl.h"

namespace engine::gl {

namespace {
std::uint64_t gLastGeneration = 0;
std::uint64_t gLive = 0;
}  // namespace

std::uint64_t ContextGeneration() { return gLive; }

void SetContextLive(bool live) { gLive = live ? ++gLastGeneration : 0; }

}  // namespace engine::gl
