#include "ui/dice/layout/die_meshes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "ui/dice/layout/die_art.h"

namespace ui::layout {

namespace {

using DieType = DieView::DieType;

// The die is some 35 pixels on the board and 100 in the dice shop: four steps round a corner and ten sides to
// a pip read as round at both (about 1,600 triangles; nearly twice as many looked the same).
constexpr float CORNER_RADIUS = 0.15f;
constexpr int CORNER_SEGMENTS = 4;
constexpr float HALF = 0.5f;
// Pips and pictures lie this far over the face, clear of it in the depth buffer.
constexpr float DECAL_LIFT = 0.0015f;
constexpr float PIP_SPACING = 0.245f;
constexpr float PIP_RADIUS = 0.082f;
constexpr float ONE_PIP_RADIUS = 0.12f;  // the one is drawn bigger, as on a real die
constexpr int PIP_SEGMENTS = 10;
constexpr int PIP_RINGS = 2;
// How far a pip's rim normals lean towards its middle: the light catches the far side of the hollow.
constexpr float PIP_HOLLOW = 0.85f;
// A picture covers the flat of its face.
constexpr float PICTURE_HALF = HALF - CORNER_RADIUS - 0.005f;

// One face of the die as DieView turns it up: its outward normal, and the directions that point up and
// right on the face when it lies on top (the camera looks along +z).
struct FaceFrame {
    glm::vec3 normal, up, right;
};

FaceFrame FrameOf(int face) {
    const glm::quat back = glm::inverse(DieView::FaceRotation(face));
    const glm::vec3 normal = glm::normalize(back * glm::vec3(0, 1, 0));
    const glm::vec3 up = glm::normalize(back * glm::vec3(0, 0, 1));
    return {normal, up, glm::cross(normal, up)};
}

// Pip places on a face, in pip spacings along (right, up).
std::vector<glm::vec2> PipLayout(int face) {
    switch (face) {
        case 1:
            return {{0, 0}};
        case 2:
            return {{-1, 1}, {1, -1}};
        case 3:
            return {{-1, 1}, {0, 0}, {1, -1}};
        case 4:
            return {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
        case 5:
            return {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}};
        default:
            return {{-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}};
    }
}

// Appends a triangle wound so that it faces along `outward`.
void Triangle(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, const glm::vec3& outward) {
    const glm::vec3 n = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

std::uint32_t Vertex(engine::Mesh& mesh, const glm::vec3& position, const glm::vec3& normal, glm::vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(engine::Color::White());
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// A round pip: a disc of rings whose normals lean inwards more towards the rim, so it reads as a hollow.
void AddPip(engine::Mesh& mesh, const FaceFrame& frame, glm::vec2 at, float radius) {
    const glm::vec3 middle =
        frame.normal * (HALF + DECAL_LIFT) + frame.right * (at.x * PIP_SPACING) + frame.up * (at.y * PIP_SPACING);
    const std::uint32_t centre = Vertex(mesh, middle, frame.normal, DieArt::PIP_UV);
    std::uint32_t previousRing = 0;
    for (int ring = 1; ring <= PIP_RINGS; ++ring) {
        const float fraction = static_cast<float>(ring) / PIP_RINGS;
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.positions.size());
        for (int i = 0; i < PIP_SEGMENTS; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / PIP_SEGMENTS;
            const glm::vec3 radial = frame.right * std::cos(angle) + frame.up * std::sin(angle);
            const glm::vec3 normal = glm::normalize(frame.normal - radial * (PIP_HOLLOW * fraction));
            Vertex(mesh, middle + radial * (radius * fraction), normal, DieArt::PIP_UV);
        }
        for (std::uint32_t i = 0; i < PIP_SEGMENTS; ++i) {
            const std::uint32_t j = (i + 1) % PIP_SEGMENTS;
            if (ring == 1) {
                Triangle(mesh, centre, first + i, first + j, frame.normal);
            } else {
                Triangle(mesh, previousRing + i, first + i, first + j, frame.normal);
                Triangle(mesh, previousRing + i, first + j, previousRing + j, frame.normal);
            }
        }
        previousRing = first;
    }
}

// A picture over the flat of a face: corners (left, top), (right, top), (left, bottom), (right, bottom) as the
// face is seen lying on top, with their texture coordinates.
void AddPicture(engine::Mesh& mesh, const FaceFrame& frame, const std::array<glm::vec2, 4>& uv) {
    const glm::vec3 middle = frame.normal * (HALF + DECAL_LIFT);
    const glm::vec3 r = frame.right * PICTURE_HALF, u = frame.up * PICTURE_HALF;
    const std::uint32_t lt = Vertex(mesh, middle - r + u, frame.normal, uv[0]);
    const std::uint32_t rt = Vertex(mesh, middle + r + u, frame.normal, uv[1]);
    const std::uint32_t lb = Vertex(mesh, middle - r - u, frame.normal, uv[2]);
    const std::uint32_t rb = Vertex(mesh, middle + r - u, frame.normal, uv[3]);
    Triangle(mesh, lt, rt, rb, frame.normal);
    Triangle(mesh, lt, rb, lb, frame.normal);
}

// Picture 0 of the face grid, as the unskinned mesh points at it (see die_art.h), a texel inside its cell.
std::array<glm::vec2, 4> FaceGridPicture() {
    const float left = DieArt::PICTURE_U_LEFT - DieArt::TEXEL, right = left - DieView::FILL_COL16 + 2 * DieArt::TEXEL;
    const float top = DieArt::PICTURE_V_TOP - DieArt::TEXEL, bottom = DieArt::TEXEL;
    return {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
}

// Face `face`'s picture in the hearts' strip.
std::array<glm::vec2, 4> StripPicture(int face) {
    const float left = DieArt::ALL_FACES_U + static_cast<float>(face - 1) * DieView::FILL_COL16 + DieArt::TEXEL;
    const float right = left + DieView::FILL_COL16 - 2 * DieArt::TEXEL;
    const float top = DieArt::TEXEL, bottom = DieView::FILL_COL16 - DieArt::TEXEL;
    return {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}};
}

bool HasPicture(DieType kind, int face) {
    switch (kind) {
        case DieType::FACE_ONE:
            return face == 1;
        case DieType::FACE_SIX:
            return face == 6;
        case DieType::ALL_FACES:
            return true;
        case DieType::DOTS:
            break;
    }
    return false;
}

}  // namespace

std::shared_ptr<engine::Mesh> BuildDieMesh(DieType kind) {
    auto mesh = engine::meshes::RoundedBox({1, 1, 1}, CORNER_RADIUS, CORNER_SEGMENTS);
    mesh->Normalize();
    for (auto& uv : mesh->uvs) uv = DieArt::BODY_UV;
    for (int face = 1; face <= 6; ++face) {
        const FaceFrame frame = FrameOf(face);
        if (!HasPicture(kind, face)) {
            for (const glm::vec2 at : PipLayout(face))
                AddPip(*mesh, frame, at, face == 1 ? ONE_PIP_RADIUS : PIP_RADIUS);
        } else if (kind == DieType::ALL_FACES) {
            AddPicture(*mesh, frame, StripPicture(face));
        } else {
            AddPicture(*mesh, frame, FaceGridPicture());
        }
    }
    mesh->MarkChanged();
    return mesh;
}

const DieMeshes& SharedDieMeshes() {
    static const DieMeshes meshes{BuildDieMesh(DieType::DOTS), BuildDieMesh(DieType::FACE_ONE),
                                  BuildDieMesh(DieType::FACE_SIX), BuildDieMesh(DieType::ALL_FACES)};
    return meshes;
}

std::shared_ptr<engine::Mesh> BuildTatamiMesh(float diameter, float height) {
    const float r = diameter / 2, bevel = std::min(height * 0.6f, r * 0.1f);
    // Bottom to top: a flat underside, a straight rim and a rounded edge onto the top.
    const std::array<glm::vec2, 8> profile = {{{0, 0},
                                               {r - bevel * 0.3f, 0},
                                               {r, bevel * 0.3f},
                                               {r, height - bevel},
                                               {r - bevel * 0.3f, height - bevel * 0.3f},
                                               {r - bevel, height},
                                               {r - bevel, height},
                                               {0, height}}};
    return engine::meshes::Lathe(profile, 48);
}

std::shared_ptr<engine::Mesh> BuildArrowMesh(float width, float thickness) {
    // A bold arrowhead in the xy plane pointing up (+y), counter-clockwise, `width` wide, notched at the back.
    const float w = width / 2;
    const std::array<glm::vec2, 4> outline = {{{0, w * 0.75f}, {-w, -w * 0.55f}, {0, -w * 0.12f}, {w, -w * 0.55f}}};
    auto flat = engine::meshes::Extrude(outline, thickness);
    // Laid down on y = 0 with its point along −z.
    const glm::mat4 lay = glm::translate(glm::mat4(1.0f), {0, thickness / 2, 0}) *
                          glm::mat4_cast(glm::angleAxis(-std::numbers::pi_v<float> / 2, glm::vec3(1, 0, 0)));
    const engine::meshes::MeshPart part{flat.get(), lay, std::nullopt};
    return engine::meshes::Merge(std::span(&part, 1));
}

}  // namespace ui::layout
