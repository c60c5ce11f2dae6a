// The renderer's 3D half: one camera's meshes, lights and particles.
#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl.h"
#include "engine/render/physics.h"
#include "engine/render/render_frame.h"
#include "engine/render/still_layer.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Worked out once per camera in DrawCamera and shared by all of its mesh draws; the position is in
// world space and feeds u_CameraPos.
struct View {
    glm::mat4 projection, view;
    glm::vec3 position;
};

// The lights of a frame in the form the uniforms take: one directional light and up to
// kMaxPointLights point lights, of which only the first `points` array entries are filled. The
// default direction has length 1, so DrawMesh can normalize it when the scene has no directional
// light; the colour is then black.
struct Lighting {
    glm::vec3 ambient{0.0f};
    glm::vec3 direction{0, 1, 0};  // towards the light
    glm::vec3 color{0.0f};
    int points = 0;
    glm::vec3 pointPositions[Light::kMaxPointLights]{};
    glm::vec3 pointColors[Light::kMaxPointLights]{};
    float pointRanges[Light::kMaxPointLights]{};
};

glm::vec3 Rgb(const Color& c, float intensity = 1) { return glm::vec3(c.r, c.g, c.b) * intensity; }

// Takes lights in list order: the first directional light wins and later ones are skipped, and
// point lights past kMaxPointLights are dropped.
Lighting GatherLights(const std::vector<Light*>& lights) {
    Lighting lighting;
    lighting.ambient = Rgb(Light::ambientColor);
    bool haveSun = false;
    for (const Light* light : lights) {
        const Transform& t = light->node().transform();
        if (light->type == LightType::Directional) {
            if (haveSun) continue;
            haveSun = true;
            lighting.direction = -t.Forward();
            lighting.color = Rgb(light->color, light->intensity);
        } else if (lighting.points < Light::kMaxPointLights) {
            const auto i = static_cast<std::size_t>(lighting.points++);
            lighting.pointPositions[i] = t.WorldPosition();
            lighting.pointColors[i] = Rgb(light->color, light->intensity);
            // A range of zero or less becomes 0.001, so the range that reaches a program is
            // greater than zero.
            lighting.pointRanges[i] = std::max(light->range, 1e-3f);
        }
    }
    return lighting;
}

void SetMatrix(const Shader& shader, std::string_view name, const glm::mat4& m) {
    // A program that does not declare the uniform gives -1 and is passed over, so DrawMesh can
    // offer the same set of values to programs of every kind.
    if (const int location = shader.Uniform(name); location >= 0)
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}

void SetVec3(const Shader& shader, std::string_view name, const glm::vec3& v) {
    if (const int location = shader.Uniform(name); location >= 0) glUniform3fv(location, 1, glm::value_ptr(v));
}

// Sets each state both ways, on or off, because the previous draw may have left it in either. The
// winding that culling relies on is not set here: DrawCamera chooses it with glFrontFace.
void SetStates(const Material& material) {
    if (material.depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    // A fragment at the same depth as the stored one passes, so of two surfaces that coincide
    // exactly the one drawn later shows.
    glDepthFunc(GL_LEQUAL);
    // The mask also governs glClear, which is why DrawCamera turns it on again before it clears.
    glDepthMask(material.WritesDepth() ? GL_TRUE : GL_FALSE);
    switch (material.cull) {
        case CullMode::None:
            glDisable(GL_CULL_FACE);
            break;
        case CullMode::Back:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            break;
        case CullMode::Front:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            break;
    }
    switch (material.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // The source colour must already be multiplied by its alpha. A red of 0.5 with alpha
            // 0.5 over a red of 0.8 gives 0.5 + 0.8 × 0.5 = 0.9.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            break;
    }
}

// False when the mesh's program cannot be used (nothing is drawn).
bool DrawMesh(const MeshRenderer& renderer, const View& view, const Lighting& lighting) {
    const Material& material = *renderer.material;
    // This may be the cheaper neutral variant rather than the material's own shader, so uniforms
    // must be looked up in this one.
    const Shader& shader = material.DrawnShader();
    // Must come before the uniforms are set: Use builds the program if needed, and glUniform calls
    // write to the program in use.
    if (!shader.Use()) return false;
    SetStates(material);
    const glm::mat4 model = renderer.node().transform().WorldMatrix();
    SetMatrix(shader, "u_Projection", view.projection);
    SetMatrix(shader, "u_View", view.view);
    SetMatrix(shader, "u_Model", model);
    // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling: a model
    // scaled by (2, 1, 1) scales normals by (0.5, 1, 1). The inverse is only computed for programs
    // that ask for it.
    if (const int location = shader.Uniform("u_NormalMatrix"); location >= 0) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }
    SetVec3(shader, "u_CameraPos", view.position);
    SetVec3(shader, "u_Ambient", lighting.ambient);
    SetVec3(shader, "u_LightDir", glm::normalize(lighting.direction));
    SetVec3(shader, "u_LightColor", lighting.color);
    if (const int location = shader.Uniform("u_PointCount"); location >= 0) {
        // The count is sent even when it is 0, since the program keeps the value from its previous
        // draw; the arrays can then stay as they were.
        glUniform1i(location, lighting.points);
        if (lighting.points > 0) {
            glUniform3fv(shader.Uniform("u_PointPos"), lighting.points, glm::value_ptr(lighting.pointPositions[0]));
            glUniform3fv(shader.Uniform("u_PointColor"), lighting.points, glm::value_ptr(lighting.pointColors[0]));
            glUniform1fv(shader.Uniform("u_PointRange"), lighting.points, lighting.pointRanges);
        }
    }
    material.Apply(shader, 0);
    renderer.mesh->Draw();
    return true;
}

// Pixels around a moving thing's outline that its depth-tested drawing may still touch (rounding, samples).
constexpr int kDepthMargin = 2;

// Sets `rect` to the pixels (of a frame of `size`, bottom left origin) that the world box `box` covers seen
// through `viewProjection`, with a margin. False when a corner lies behind the eye (its outline is unbounded).
bool Cover(StillLayer::PixelRect& rect, const glm::mat4& viewProjection, const Bounds& box, glm::ivec2 size) {
    // The box starts inside out, so the first corner sets both ends.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` pick max or min per axis: corner 5 (binary 101) is max.x,
        // min.y, max.z.
        const glm::vec3 at{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                           corner & 4 ? box.max.z : box.min.z};
        const glm::vec4 clip = viewProjection * glm::vec4(at, 1);
        // At or behind the eye the division by w would blow up or mirror the point, so the caller
        // is told to give up on a rectangle.
        if (clip.w <= 1e-4f) return false;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    const glm::vec2 half = glm::vec2(size) * 0.5f;
    // Maps -1..1 to pixels: in a frame 800 wide, -0.5..0.25 becomes 200..500, and 198..502 with
    // the margin. The clamp to one pixel beyond the frame keeps huge values within an int's range;
    // after the margin a rectangle can still reach 3 pixels past each edge.
    const glm::vec2 from = glm::clamp((low + 1.0f) * half, glm::vec2(-1), glm::vec2(size) + 1.0f);
    const glm::vec2 to = glm::clamp((high + 1.0f) * half, glm::vec2(-1), glm::vec2(size) + 1.0f);
    rect = {static_cast<int>(std::floor(from.x)) - kDepthMargin, static_cast<int>(std::floor(from.y)) - kDepthMargin,
            static_cast<int>(std::ceil(to.x)) + kDepthMargin, static_cast<int>(std::ceil(to.y)) + kDepthMargin};
    return true;
}

// The world box of a mesh's vertices placed by `model`.
Bounds Placed(const Bounds& local, const glm::mat4& model) {
    // Grows from an inside-out box over the eight placed corners. The result is aligned to the
    // world axes, so for a turned mesh it can be larger than needed but still encloses it.
    Bounds world{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 at{corner & 1 ? local.max.x : local.min.x, corner & 2 ? local.max.y : local.min.y,
                           corner & 4 ? local.max.z : local.min.z};
        const glm::vec3 placed = glm::vec3(model * glm::vec4(at, 1));
        world.min = glm::min(world.min, placed);
        world.max = glm::max(world.max, placed);
    }
    return world;
}

}  // namespace

// Needs _opaque and _transparent already filled for this camera. Adds one rectangle per moving
// mesh or particle system, and they may overlap. True with an empty list means that no depth is
// needed; after false the list may be half filled and must not be used.
bool Renderer::DepthRectsOfMoving(const Camera& camera, const Frame& frame, const glm::mat4& viewProjection) {
    _depthRects.clear();
    // A camera drawn later that clears nothing would test its meshes against this one's depth anywhere.
    bool later = false;
    for (const Camera* other : frame.cameras) {
        if (other == &camera) {
            later = true;
            continue;
        }
        // Relies on frame.cameras being in drawing order. For a camera under the interface, those
        // after it in the list and all that draw over the interface come later; for one over the
        // interface, only those after it that also draw over it. Cameras that clear depth do not
        // matter, as they never test against what this one leaves.
        const bool after = camera.drawOverScreen ? later && other->drawOverScreen : later || other->drawOverScreen;
        if (after && other->clear == CameraClear::Nothing) return false;
    }
    const glm::ivec2 size{_width, _height};
    StillLayer::PixelRect rect{};
    for (const auto* list : {&_opaque, &_transparent})
        for (const Queued& queued : *list) {
            const MeshRenderer& renderer = *queued.renderer;
            // Without a depth test the mesh never reads the layer's depth, and without indices it
            // draws nothing, so neither needs a rectangle.
            if (!renderer.material->depthTest || renderer.mesh->indices.empty()) continue;
            if (!Cover(rect, viewProjection, Placed(renderer.mesh->bounds(), renderer.node().transform().WorldMatrix()),
                       size))
                return false;
            _depthRects.push_back(rect);
        }
    for (const ParticleSystem* system : frame.particles) {
        // The same two tests as in DrawParticles; they must stay in step, or particles would be
        // drawn where no depth was put back. The count test also keeps an inside-out box from
        // reaching Cover.
        if (system->particleCount() == 0 || !(camera.cullingMask & Layers::Mask(system->node().layer()))) continue;
        Bounds box{glm::vec3(std::numeric_limits<float>::max()), glm::vec3(std::numeric_limits<float>::lowest())};
        for (const Particle& p : system->particles()) {
            const float reach = system->SizeOf(p);  // the particle's quad, turned any way, stays inside
            // A quad's corner lies about 0.71 of its size from the centre (half the size times
            // √2), so the full size is a sufficient reach.
            box.min = glm::min(box.min, p.position - reach);
            box.max = glm::max(box.max, p.position + reach);
        }
        if (!Cover(rect, viewProjection, box, size)) return false;
        _depthRects.push_back(rect);
    }
    return true;
}

// Sorts the visible meshes into four lists (still or moving, opaque or not), puts down the still
// part either from the kept layer or by clearing and drawing, then draws the moving meshes and the
// particles on top. The lists are members reused by each camera, so they hold one camera's meshes
// at a time. The scissor, culling, depth and winding states and the camera's size override are put
// back at the end, so an early return would have to do that too.
void Renderer::DrawCamera(Camera& camera, const Frame& frame) {
    ++_stats.cameras;
    // The camera's maths use the frame's size while drawing (Input's screen may lag a resize by a step).
    const glm::ivec2 previous = camera.screenSizeOverride();
    camera.SetScreenSizeOverride({_width, _height});
    const Rect r = camera.pixelRect();
    const auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
    const auto w = static_cast<GLsizei>(std::lround(r.width)), h = static_cast<GLsizei>(std::lround(r.height));
    glViewport(x, y, w, h);
    // A camera on part of the frame clears and draws inside its rectangle only. One on the whole frame needs
    // no scissor (a software renderer clips every triangle that crosses a scissor's edge).
    const bool partial = x > 0 || y > 0 || x + w < _width || y + h < _height;
    if (partial) {
        // glClear ignores the viewport but obeys the scissor, so this is what confines the clear
        // to the camera's rectangle.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    // Clearing obeys these masks: if the last material drawn had turned depth writes off, the
    // depth clear below would do nothing.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const View view{camera.ProjectionMatrix(), camera.ViewMatrix(), camera.node().transform().WorldPosition()};
    const Lighting lighting = GatherLights(frame.lights);
    // The still layer needs a camera that clears the whole frame with its colour.
    const bool still = camera.keepStillLayer && !partial && camera.clear == CameraClear::SolidColor;

    _opaque.clear();
    _transparent.clear();
    _stillOpaque.clear();
    _stillTransparent.clear();
    for (const MeshRenderer* renderer : frame.meshes) {
        // From here on the sorting and drawing code uses the mesh, material and shader of a queued
        // renderer without checking them.
        if (!renderer->mesh || !renderer->material || !renderer->material->shader()) continue;
        if (!(camera.cullingMask & Layers::Mask(renderer->node().layer()))) continue;
        // A renderer marked for the still layer counts as a moving one when this camera keeps no
        // layer.
        const bool kept = still && renderer->stillLayer;
        if (renderer->material->blend == BlendMode::Opaque) {
            (kept ? _stillOpaque : _opaque).push_back({renderer, 0});
        } else {
            // View space has negative z in front of the camera, so a node 5 units ahead has z = -5
            // and depth 5. The node's origin is measured, not the middle of its mesh.
            const float depth = -(view.view * glm::vec4(renderer->node().transform().WorldPosition(), 1)).z;
            (kept ? _stillTransparent : _transparent).push_back({renderer, depth});
        }
    }
    // Within a queue, meshes with the same program end up side by side. The order among programs
    // follows their addresses and is arbitrary, so opaque meshes that must be drawn in a given
    // order need different renderQueue values.
    const auto byQueueAndProgram = [](const Queued& a, const Queued& b) {
        const Material& ma = *a.renderer->material;
        const Material& mb = *b.renderer->material;
        if (ma.renderQueue != mb.renderQueue) return ma.renderQueue < mb.renderQueue;
        return ma.shader().get() < mb.shader().get();
    };
    // The queue outranks the distance: queue 1 at depth 2 is drawn before queue 2 at depth 50, but
    // within one queue depth 50 comes before depth 2.
    const auto byQueueFarToNear = [](const Queued& a, const Queued& b) {
        const int qa = a.renderer->material->renderQueue, qb = b.renderer->material->renderQueue;
        if (qa != qb) return qa < qb;
        return a.depth > b.depth;
    };
    // Stable, so that meshes that compare equal keep their order in frame.meshes instead of
    // swapping from one frame to the next.
    std::stable_sort(_opaque.begin(), _opaque.end(), byQueueAndProgram);
    std::stable_sort(_stillOpaque.begin(), _stillOpaque.end(), byQueueAndProgram);
    std::stable_sort(_transparent.begin(), _transparent.end(), byQueueFarToNear);
    std::stable_sort(_stillTransparent.begin(), _stillTransparent.end(), byQueueFarToNear);

    // Redraw is also the path of a camera without a still layer: clear, then draw everything.
    StillLayer::Use use = StillLayer::Use::Redraw;
    if (still) {
        if (!_still) _still = std::make_unique<StillLayer>();
        StillLayer& layer = *_still;
        // Everything that shapes the still picture is added between Begin and Settle, in sorted
        // order. When Settle answers Draw, the still meshes are not drawn one by one, so a new
        // input that changes their look (another light value, say) must be added here too.
        layer.Begin();
        // Width in the high 32 bits and height in the low ones, so 800 × 600 and 600 × 800 differ.
        // The widening must come before the shift, as shifting a 32-bit value by 32 is undefined.
        layer.Add(std::uint64_t(_width) << 32 | std::uint64_t(_height));
        layer.Add(view.projection);
        layer.Add(view.view);
        layer.Add(view.position);
        for (const float channel :
             {camera.backgroundColor.r, camera.backgroundColor.g, camera.backgroundColor.b, camera.backgroundColor.a})
            layer.Add(channel);
        layer.Add(lighting.ambient);
        layer.Add(lighting.direction);
        layer.Add(lighting.color);
        for (int i = 0; i < lighting.points; ++i) {
            layer.Add(lighting.pointPositions[i]);
            layer.Add(lighting.pointColors[i]);
            layer.Add(lighting.pointRanges[i]);
        }
        for (const auto* list : {&_stillOpaque, &_stillTransparent})
            for (const Queued& queued : *list) layer.Add(*queued.renderer);
        use = layer.Settle();
    }

    bool first = true;
    // A camera's first draw (often the widest: a backdrop, a floor, the still layer) goes to a software
    // rasterizer's workers at once, so they have pixels to shade while the rest is sorted.
    const auto drawn = [&] {
        if (first && _software) {
            glFlush();
            _drawsSinceFlush = 0;
        } else {
            NoteDraw();
        }
        // Local to this call, so each camera gets one immediate flush and its later draws are
        // counted by NoteDraw.
        first = false;
    };
    const auto drawQueued = [&](const std::vector<Queued>& list) {
        for (const Queued& queued : list) {
            // A mesh without a usable program or without indices adds nothing to the draw and
            // triangle counts, though _stats.meshes below still includes it.
            if (!DrawMesh(*queued.renderer, view, lighting) || queued.renderer->mesh->indices.empty()) continue;
            ++_stats.drawCalls;
            _stats.triangles += static_cast<std::int64_t>(queued.renderer->mesh->triangleCount());
            drawn();
        }
    };
    // The target the frame is drawn into: the multisampled one if it exists, otherwise the
    // single-sample one.
    const GLuint frameFbo = _msaaFbo ? _msaaFbo : _resolveFbo;
    // Only the moving meshes and particles test against the layer's depth: it is drawn back where they are.
    const bool partialDepth =
        use == StillLayer::Use::Draw && DepthRectsOfMoving(camera, frame, view.projection * view.view);
    // No rectangles (nullopt) asks for the depth of the whole frame, while an empty list asks for
    // none. If the layer's Draw returns false, the branch below clears and draws the still meshes
    // as usual.
    if (use == StillLayer::Use::Draw &&
        _still->Draw(partialDepth ? std::optional(std::span<const StillLayer::PixelRect>(_depthRects))
                                  : std::nullopt)) {
        // Counts one draw for the colour and one for the depth, which is left out when no moving
        // thing needs it.
        _stats.drawCalls += partialDepth && _depthRects.empty() ? 1 : 2;
        drawn();
    } else {
        // CameraClear::Nothing matches neither case and keeps both the colour and the depth of the
        // cameras before it.
        if (camera.clear == CameraClear::SolidColor) {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else if (camera.clear == CameraClear::DepthOnly) {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        // The view flips Z (see Camera::ViewMatrix), which turns outward-wound triangles clockwise on screen.
        glFrontFace(GL_CW);
        // The still lists go first, transparent meshes included, so that the frame holds nothing
        // that moves when Capture takes it. Drawing a moving mesh before that line would freeze it
        // into the layer.
        drawQueued(_stillOpaque);
        drawQueued(_stillTransparent);
        if (use == StillLayer::Use::Capture) _still->Capture(frameFbo, _width, _height, _colorFormat, _depthFormat);
    }
    // Needed again here because the path that draws the kept layer has not set it.
    glFrontFace(GL_CW);
    drawQueued(_opaque);
    drawQueued(_transparent);
    _stats.meshes +=
        static_cast<int>(_opaque.size() + _transparent.size() + _stillOpaque.size() + _stillTransparent.size());
    DrawParticles(camera, frame);

    // Hands the next camera or the screen passes a known state, with GL's default winding.
    // Blending is left as the last draw set it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    camera.SetScreenSizeOverride(previous);
}

// Builds one mesh of camera-facing quads per system and draws it in one call. All systems share
// _particleMesh and _particleMaterial, so both are refilled before each draw. Particles are sorted
// within their system only; the systems themselves are drawn in list order.
void Renderer::DrawParticles(const Camera& camera, const Frame& frame) {
    const glm::mat3 rotation = glm::mat3_cast(camera.node().transform().WorldRotation());
    // The camera's own right and up axes in world space; quads spanned by them lie parallel to the
    // image plane.
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0), up = rotation * glm::vec3(0, 1, 0);
    const glm::mat4 view = camera.ViewMatrix();
    const Shader& shader = *_particleMaterial->shader();
    for (const ParticleSystem* system : frame.particles) {
        if (system->particleCount() == 0) continue;
        if (!(camera.cullingMask & Layers::Mask(system->node().layer()))) continue;
        // Far to near, so alpha-blended particles overlap correctly.
        std::vector<const Particle*>& order = _particleOrder;
        order.clear();
        for (const Particle& p : system->particles()) order.push_back(&p);
        // In view space the farther particle has the smaller z, so z = -10 is drawn before z = -2.
        std::stable_sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
            return (view * glm::vec4(a->position, 1)).z < (view * glm::vec4(b->position, 1)).z;
        });
        Mesh& mesh = _particleMesh;
        mesh.positions.clear();
        mesh.uvs.clear();
        mesh.colors.clear();
        mesh.normals.clear();
        mesh.indices.clear();
        for (const Particle* p : order) {
            const float half = system->SizeOf(*p) * 0.5f;
            const Color color = system->ColorOf(*p);
            // Corners run top left, top right, bottom right, bottom left and form two triangles.
            // For the second particle `first` is 4, giving indices 4, 5, 6 and 4, 6, 7.
            const auto first = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.insert(mesh.positions.end(),
                                  {p->position + (-right + up) * half, p->position + (right + up) * half,
                                   p->position + (right - up) * half, p->position + (-right - up) * half});
            mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
            mesh.colors.insert(mesh.colors.end(), 4, color);
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        // Must follow the loop, since it takes one normal per finished corner: the camera's local
        // Z axis, reversed.
        mesh.normals.assign(mesh.positions.size(), -glm::vec3(rotation[2]));
        mesh.MarkChanged();
        _particleMaterial->blend = system->blend;
        _particleMaterial->cull = CullMode::None;
        _particleMaterial->SetMainTexture(system->texture ? system->texture : ParticleSystem::DefaultTexture());
        // Returns rather than skips, because every system uses this same program.
        if (!shader.Use()) return;
        SetStates(*_particleMaterial);
        SetMatrix(shader, "u_Projection", camera.ProjectionMatrix());
        SetMatrix(shader, "u_View", view);
        _particleMaterial->Apply(0);
        mesh.Draw();
        ++_stats.drawCalls;
        _stats.triangles += static_cast<std::int64_t>(mesh.triangleCount());
        // Added per camera, so a system seen by two cameras counts twice.
        _stats.particles += system->particleCount();
    }
}

}  // namespace engine
