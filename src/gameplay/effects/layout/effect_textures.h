#pragma once
// The small pictures the effects are drawn with, painted in code once and shared. All are white (tinted by
// the particle or material colour) on a clear ground, smooth-edged and mip-mapped.

#include <memory>

#include "engine/render/texture.h"

namespace gameplay::layout {

// A rounded paper strip, for confetti.
std::shared_ptr<engine::Texture> ConfettiTexture();
// A four-pointed glint with a round core.
std::shared_ptr<engine::Texture> SparkleTexture();
// A thin ring with soft edges, for shock waves lying on the board.
std::shared_ptr<engine::Texture> RingTexture();
// A fluffy round cloud, lighter on top, for puffs of smoke.
std::shared_ptr<engine::Texture> PuffTexture();
// A round blob, solid to near its edge and soft at the rim, for cartoon flames and flashes.
std::shared_ptr<engine::Texture> BlobTexture();
// A glow that fades from a bright middle to nothing at the edge (a softer dot than the particles' default).
std::shared_ptr<engine::Texture> GlowTexture();
// The turn ring's glow round a seat's yard: a bright rounded-square line whose outline lies at `LINE_HALF`
// of the picture's half-width, with a soft halo on both sides. `ROUNDING` is the corner radius, in the same
// measure.
struct GlowFrame {
    static constexpr float LINE_HALF = 0.74f;
    static constexpr float ROUNDING = 0.19f;
};
std::shared_ptr<engine::Texture> GlowFrameTexture();
// The same frame's halo alone, without the line.
std::shared_ptr<engine::Texture> GlowFrameHaloTexture();
// A lit window: a rounded pane with a soft glow round it; the pane fills `WindowGlow::PANE` of the picture.
struct WindowGlow {
    static constexpr float PANE = 0.5f;
};
std::shared_ptr<engine::Texture> WindowGlowTexture();
// The same pane without the glow, for daylight.
std::shared_ptr<engine::Texture> WindowPaneTexture();

}  // namespace gameplay::layout
