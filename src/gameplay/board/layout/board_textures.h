#pragma once
// The few pictures the board's meshes wear, drawn in code once and shared: a smooth
// disc and a glyph (a digit, a question mark) centred on a square; and the falloff of the soft shadows that
// the board bakes into its light map.

#include <memory>

#include "engine/render/render_types.h"
#include "engine/render/texture.h"
#include "engine/text/font_face.h"

namespace gameplay::layout {

// A soft shadow's darkness (0..1) at (u, v) of its square, both 0..1: a rounded square whose edge fades out
// towards the square's sides.
float SoftShadowAlpha(float u, float v);
// A white disc with a smooth rim that fills the picture.
std::shared_ptr<engine::Texture> DiscTexture();
// `glyph` of the bold text face in `ink`, centred on `ground` (clear for a glyph alone), filling about
// `share` of the picture's height.
std::shared_ptr<engine::Texture> GlyphTexture(const engine::FontStack& fonts, char32_t glyph, engine::Color ink,
                                              engine::Color ground, float share = 0.72f);

}  // namespace gameplay::layout
