#include "gameplay/layout/backdrop.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/node.h"

namespace gameplay::layout {

namespace {

// The colour adjustment is one affine map of the colour: the hue turns about the grey axis, then brightness
// adds, contrast scales about mid-grey and saturation blends from the grey of the same luma. The vertex program
// folds the four into a matrix and an offset, the same on every vertex, so each pixel pays for one product.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_Uv;
uniform mat4 u_Projection;
uniform mat4 u_View;
uniform mat4 u_Model;
uniform vec4 _MainTex_ST;
uniform float _Hue;
uniform float _Brightness;
uniform float _Contrast;
uniform float _Saturation;
out vec2 v_Uv;
flat out vec3 v_Red;
flat out vec3 v_Green;
flat out vec3 v_Blue;
flat out vec3 v_Offset;
void main() {
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    float a = radians(_Hue);
    float cosA = cos(a);
    vec3 k = vec3(0.57735);
    mat3 turn = cosA * mat3(1.0) + sin(a) * mat3(0.0, k.z, -k.y, -k.z, 0.0, k.x, k.y, -k.x, 0.0) +
                (1.0 - cosA) * outerProduct(k, k);
    mat3 saturate = _Saturation * mat3(1.0) + (1.0 - _Saturation) * outerProduct(vec3(1.0), vec3(0.299, 0.587, 0.114));
    mat3 m = _Contrast * saturate * turn;
    v_Red = m[0];
    v_Green = m[1];
    v_Blue = m[2];
    v_Offset = saturate * vec3(_Contrast * (_Brightness - 0.5) + 0.5);
    gl_Position = u_Projection * u_View * u_Model * vec4(a_Position, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 v_Uv;
flat in vec3 v_Red;
flat in vec3 v_Green;
flat in vec3 v_Blue;
flat in vec3 v_Offset;
out vec4 o_Color;
void main() {
    vec3 rgb = texture(_MainTex, v_Uv).rgb;
    o_Color = vec4(clamp(mat3(v_Red, v_Green, v_Blue) * rgb + v_Offset, 0.0, 1.0), 1.0);
}
)";

// The same picture with the adjustment left neutral.
constexpr const char* kPlainFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 v_Uv;
out vec4 o_Color;
void main() { o_Color = vec4(texture(_MainTex, v_Uv).rgb, 1.0); }
)";

// A picture is halved while it shows at least this many of its texels per screen pixel.
constexpr float HALVE_FROM = 2.0f;
// At most this many times (a sixteenth of the picture's side).
constexpr int MOST_HALVINGS = 4;

// How far out (of the unit quad's half-size, 0.5) the hole may reach; one that reaches further is dropped.
constexpr float HOLE_LIMIT = 0.49f;

}  // namespace

const std::shared_ptr<engine::Shader>& BackdropShader() {
    static const std::shared_ptr<engine::Shader> shader = [] {
        auto made = std::make_shared<engine::Shader>("Backdrop", kVertex, kFragment);
        made->SetDefault("_MainTex_ST", glm::vec4(1, 1, 0, 0));
        made->SetDefault("_Hue", 0.0f);
        made->SetDefault("_Brightness", 0.0f);
        made->SetDefault("_Contrast", 1.0f);
        made->SetDefault("_Saturation", 1.0f);
        made->SetNeutralVariant(std::make_shared<engine::Shader>("BackdropPlain", kVertex, kPlainFragment));
        return made;
    }();
    return shader;
}

void BackdropFit::Fit() {
    const engine::Node* cameraNode = node().parent();
    const auto* camera = cameraNode ? cameraNode->GetComponent<engine::Camera>() : nullptr;
    const auto* renderer = node().GetComponent<engine::MeshRenderer>();
    if (!camera || !renderer || !renderer->material) return;
    // The fit follows the picture the material was given, not its halved copy.
    auto picture = renderer->material->mainTexture();
    if (picture && picture == _reduced)
        if (auto source = _source.lock()) picture = std::move(source);
    const float pictureAspect = picture && picture->height() > 0
                                    ? static_cast<float>(picture->width()) / static_cast<float>(picture->height())
                                    : 1.0f;
    const float viewHeight = 2 * distance * std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const float viewWidth = viewHeight * std::max(camera->aspect(), 1e-3f);
    glm::vec2 size{viewWidth, viewHeight};
    if (viewWidth / viewHeight > pictureAspect)
        size.y = viewWidth / pictureAspect;  // wider than the picture: top and bottom cut
    else
        size.x = viewHeight * pictureAspect;  // taller: the sides cut
    // The focus point of the picture stays where it would be on an uncut screen.
    const glm::vec2 offset = (glm::vec2(0.5f) - focus) * (size - glm::vec2(viewWidth, viewHeight));
    node().transform().SetLocalPosition({offset.x, offset.y, distance});
    node().transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    node().transform().SetLocalScale({size.x, size.y, 1});
    Reduce(*renderer->material, *camera, size, {viewWidth, viewHeight});

    // The cover's outline seen from the camera, on the picture's plane, in the unit quad's coordinates.
    std::optional<std::array<glm::vec2, 4>> hole;
    const engine::Node* cover = _cover.get();
    if (cover && cover->ActiveInHierarchy()) {
        hole.emplace();
        for (std::size_t i = 0; i < _outline.size() && hole; ++i) {
            const glm::vec3 world = glm::vec3(cover->transform().WorldMatrix() * glm::vec4(_outline[i], 1));
            const glm::vec3 seen = cameraNode->transform().InverseTransformPoint(world);
            if (seen.z <= camera->nearClip) {
                hole.reset();
                break;
            }
            const glm::vec2 onPicture = (glm::vec2(seen) * (distance / seen.z) - offset) / size;
            if (std::abs(onPicture.x) > HOLE_LIMIT || std::abs(onPicture.y) > HOLE_LIMIT)
                hole.reset();
            else
                (*hole)[i] = onPicture;
        }
    }
    Shape(hole);
}

void BackdropFit::Reduce(engine::Material& material, const engine::Camera& camera, glm::vec2 size, glm::vec2 view) {
    auto shown = material.mainTexture();
    auto source = shown && shown == _reduced ? _source.lock() : shown;
    if (!source || source->width() <= 0 || source->height() <= 0) return;
    // Texels of the picture per screen pixel, the fewer of the two directions.
    const engine::Rect pixels = camera.pixelRect();
    const glm::vec2 scale = glm::vec2(material.mainTextureScale());
    const glm::vec2 onScreen = size / view * glm::vec2(pixels.width, pixels.height);
    if (onScreen.x <= 0 || onScreen.y <= 0) return;
    const glm::vec2 texels = glm::abs(scale) * glm::vec2(source->width(), source->height()) / onScreen;
    float density = std::min(texels.x, texels.y);
    int halvings = 0;
    while (density >= HALVE_FROM && halvings < MOST_HALVINGS) {
        density /= 2;
        ++halvings;
    }
    if (source != _source.lock() || halvings != _halvings || (halvings > 0) != (_reduced != nullptr)) {
        _source = source;
        _halvings = halvings;
        _reduced.reset();
        if (halvings > 0) {
            _reduced = source->Halved();
            for (int i = 1; i < halvings; ++i) _reduced = _reduced->Halved();
        }
    }
    const auto& wanted = _reduced ? _reduced : source;
    if (shown != wanted) material.SetMainTexture(wanted);
}

void BackdropFit::LeaveOut(engine::Node& cover, std::array<glm::vec3, 4> outline) {
    _cover = &cover;
    _outline = outline;
    Fit();
}

void BackdropFit::Shape(const std::optional<std::array<glm::vec2, 4>>& hole) {
    auto* renderer = node().GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const bool same = _mesh && renderer->mesh == _mesh && hole.has_value() == _holed &&
                      (!hole || std::equal(hole->begin(), hole->end(), _hole.begin(), [](glm::vec2 a, glm::vec2 b) {
                          return glm::all(glm::lessThan(glm::abs(a - b), glm::vec2(1e-5f)));
                      }));
    if (same) return;
    if (!_mesh || renderer->mesh != _mesh) _mesh = std::make_shared<engine::Mesh>();
    engine::Mesh& mesh = *_mesh;
    mesh.positions.clear();
    mesh.indices.clear();
    // The picture's corners, counter-clockwise from the top left, as a quad of 1 × 1 facing the camera.
    const std::array<glm::vec2, 4> corners = {glm::vec2{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
    for (const glm::vec2& c : corners) mesh.positions.emplace_back(c, 0);
    // A triangle facing the camera (which looks along +z), or false when it would face away.
    auto add = [&mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
        if (n.z > 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    bool holed = false;
    if (hole) {
        // The hole's points counter-clockwise round their middle, the first the one nearest the top left, so
        // that each side of the frame joins a side of the picture to the matching side of the hole.
        std::array<glm::vec2, 4> ring = *hole;
        const glm::vec2 middle = (ring[0] + ring[1] + ring[2] + ring[3]) / 4.0f;
        auto angle = [&](glm::vec2 p) {
            float a = std::atan2(p.y - middle.y, p.x - middle.x) - glm::radians(135.0f);
            while (a < 0) a += glm::two_pi<float>();
            return a;
        };
        std::sort(ring.begin(), ring.end(), [&](glm::vec2 a, glm::vec2 b) { return angle(a) < angle(b); });
        bool convex = true;
        for (std::size_t i = 0; i < 4; ++i) {
            const glm::vec2 a = ring[i], b = ring[(i + 1) % 4], c = ring[(i + 2) % 4];
            convex = convex && (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 1e-6f;
        }
        if (convex) {
            for (const glm::vec2& p : ring) mesh.positions.emplace_back(p, 0);
            for (std::uint32_t i = 0; i < 4; ++i) {
                const std::uint32_t next = (i + 1) % 4;
                add(i, next, 4 + next);
                add(i, 4 + next, 4 + i);
            }
            holed = true;
        }
    }
    if (!holed) {
        add(0, 1, 2);
        add(0, 2, 3);
    }
    mesh.normals.assign(mesh.positions.size(), glm::vec3(0, 0, -1));
    mesh.uvs.clear();
    for (const glm::vec3& p : mesh.positions) mesh.uvs.emplace_back(p.x + 0.5f, 0.5f - p.y);
    mesh.colors.assign(mesh.positions.size(), engine::Color::White());
    mesh.MarkChanged();
    renderer->mesh = _mesh;
    _holed = holed;
    if (hole) _hole = *hole;
}

engine::MeshRenderer& BuildBackdrop(engine::Node& cameraNode, std::shared_ptr<engine::Texture> picture) {
    engine::Node& quad = cameraNode.AddChild("Backdrop");
    auto material = std::make_shared<engine::Material>(BackdropShader(), "backdrop");
    material->SetMainTexture(std::move(picture));
    // Behind everything: drawn first, over the whole view, with no depth test or write. Testing the depth of
    // every pixel of the screen costs a software renderer more than shading the part the board then covers.
    material->depthTest = false;
    material->depthWrite = false;
    material->renderQueue = BACKDROP_QUEUE;
    auto& renderer = quad.AddComponent<engine::MeshRenderer>(engine::meshes::Quad({1, 1}), material);
    renderer.stillLayer = true;
    quad.AddComponent<BackdropFit>();
    return renderer;
}

}  // namespace gameplay::layout
