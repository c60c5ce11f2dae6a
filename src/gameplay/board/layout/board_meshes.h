#pragma once
// The board's raised shapes as swept outlines: a closed outline on the board (rounded rectangles, circles)
// swept along a profile of (inset, height) points gives tiles, slabs, cushions and rims with rounded edges,
// and only the faces that can be seen (no bottoms). Far fewer triangles than boxes with rounded corners all
// round, which matters on a software renderer.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"
#include "engine/render/render_types.h"

namespace gameplay::layout {

// One point of a closed outline on the board's plane (x right, z away from the camera), counter-clockwise
// seen from above, with its outward normal.
struct OutlinePoint {
    glm::vec2 at;
    glm::vec2 out;
};

// A rectangle of `size` with corners of `radius`, each turned in `segments` steps.
std::vector<OutlinePoint> RoundedRect(glm::vec2 size, float radius, int segments);
std::vector<OutlinePoint> Circle(float radius, int segments);

// One ring of the sweep: the outline moved `inset` along its normals (negative: inwards), at `height`,
// with the surface normal (along the outline's normal, up).
struct ProfilePoint {
    float inset;
    float height;
    glm::vec2 normal;  // (out, up)
};

// A top of `height` with its edge rounded by `bevel`, and walls down to 0.
std::vector<ProfilePoint> BevelledTop(float height, float bevel, int steps = 2);
// A rim `width` wide: an inner wall, a rounded top and an outer wall down to 0.
std::vector<ProfilePoint> RimProfile(float width, float height, float bevel, int steps = 2);

// The rings joined in order; with `capTop`, the first ring is closed by a flat cap facing up.
std::shared_ptr<engine::Mesh> Sweep(const std::vector<OutlinePoint>& outline, const std::vector<ProfilePoint>& profile,
                                    bool capTop, const engine::Color& color = engine::Color::White());

// A flat, soft-edged shadow round a rounded rectangle: dark from `inner` inside the outline to the outline,
// fading out over `spread` beyond it. Its middle is open (whatever casts it covers that part).
std::shared_ptr<engine::Mesh> SoftFrame(glm::vec2 size, float radius, float inner, float spread, float darkness);

}  // namespace gameplay::layout
