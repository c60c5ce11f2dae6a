#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "render_test_support.h"

namespace engine::render_test {
namespace {

// A camera up and in front of the origin, looking at it.
Camera& AddCamera(Scene& scene, glm::vec3 at = {0, 2, -3}) {
    Node& node = scene.CreateRoot("Camera");
    node.transform().SetLocalPosition(at);
    node.transform().SetLocalRotation(LookRotation(-at));
    auto& camera = node.AddComponent<Camera>();
    camera.fieldOfView = 40;
    camera.backgroundColor = Color::Black();
    return camera;
}

class Scene3D : public GlTest {};

TEST_F(Scene3D, ABoxLitFromAboveIsBrighterOnTopThanOnItsSide) {
    Scene& scene = loop.scenes().ActiveScene();
    Camera& camera = AddCamera(scene);
    Node& sun = scene.CreateRoot("Sun");
    sun.transform().SetLocalRotation(LookRotation({0, -1, 0}, {0, 0, 1}));
    sun.AddComponent<Light>(LightType::Directional);
    Node& box = scene.CreateRoot("Box");
    auto material = Material::Create(BuiltinShader::Lit);
    material->SetColor(Color::FromBytes(200, 60, 60));
    box.AddComponent<MeshRenderer>(meshes::Box({1, 1, 1}), material);
    DrawFrame();
    MaybeSave("lit_box.png");

    auto pixelOf = [&](glm::vec3 world) {
        const glm::vec3 s = camera.WorldToScreenPoint(world);
        return At(static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
    };
    const Rgba top = pixelOf({0, 0.5f, 0}), side = pixelOf({0, 0, -0.5f});
    EXPECT_GT(top.r, side.r + 60) << "top " << top << " side " << side;
    EXPECT_GT(side.r, 20) << "the side still gets ambient light";
    EXPECT_TRUE(Near(At(2, 2), {0, 0, 0, 255})) << "background " << At(2, 2);
}

// A camera that clears the whole frame stands in for the frame's own clear; one on part of it leaves the
// frame's clear colour round its viewport, even after a frame in which it covered everything.
TEST_F(Scene3D, TheFrameIsClearedOnlyWhereNoCameraClearsIt) {
    renderer->clearColor = Color::FromBytes(0, 200, 0);
    Camera& camera = AddCamera(loop.scenes().ActiveScene());
    camera.backgroundColor = Color::FromBytes(200, 0, 0);
    const Rgba green{0, 200, 0, 255}, red{200, 0, 0, 255};
    struct Case {
        Rect viewport;
        Rgba corner;  // the bottom-left pixel, outside a viewport on the right
    };
    for (const Case& c : {Case{{0, 0, 1, 1}, red}, Case{{0.5f, 0, 0.5f, 1}, green}}) {
        camera.viewport = c.viewport;
        DrawFrame();
        EXPECT_TRUE(Near(At(2, kHeight - 3), c.corner)) << c.viewport.x << " " << At(2, kHeight - 3);
        EXPECT_TRUE(Near(At(kWidth - 3, 2), red)) << c.viewport.x << " " << At(kWidth - 3, 2);
    }
}

// A program with a neutral variant: the main one draws red with "_Shift" in green, the variant draws "_Tint",
// a default only the main program declares, so the variant shows whether it was given the defaults.
TEST_F(Scene3D, AMaterialAtItsShadersDefaultsDrawsWithTheNeutralVariant) {
    constexpr const char* vertex = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
uniform mat4 u_Projection;
uniform mat4 u_View;
uniform mat4 u_Model;
void main() { gl_Position = u_Projection * u_View * u_Model * vec4(a_Position, 1.0); }
)";
    auto shader = std::make_shared<Shader>("Shifted", vertex, R"(#version 300 es
precision mediump float;
uniform float _Shift;
out vec4 o_Color;
void main() { o_Color = vec4(1.0, _Shift, 0.0, 1.0); }
)");
    shader->SetDefault("_Shift", 0.0f);
    shader->SetDefault("_Tint", glm::vec4(0, 0, 1, 1));
    shader->SetNeutralVariant(std::make_shared<Shader>("Plain", vertex, R"(#version 300 es
precision mediump float;
uniform vec4 _Tint;
out vec4 o_Color;
void main() { o_Color = _Tint; }
)"));
    Scene& scene = loop.scenes().ActiveScene();
    AddCamera(scene, {0, 0, -3});
    auto material = std::make_shared<Material>(shader);
    material->cull = CullMode::None;
    scene.CreateRoot("Wall").AddComponent<MeshRenderer>(meshes::Quad({20, 20}), material);

    struct {
        const char* what;
        float shift;  // negative: left unset
        Rgba drawn;
    } cases[] = {
        {"unset", -1, {0, 0, 255, 255}}, {"at its default", 0, {0, 0, 255, 255}}, {"set", 1, {255, 255, 0, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.shift >= 0) material->SetFloat("_Shift", c.shift);
        EXPECT_EQ(&material->DrawnShader(), c.shift > 0 ? shader.get() : shader->neutralVariant().get());
        DrawFrame();
        EXPECT_TRUE(Near(At(kWidth / 2, kHeight / 2), c.drawn)) << At(kWidth / 2, kHeight / 2);
    }
}

TEST(ScreenRays, WorldToScreenPointUndoesScreenPointToRay) {
    Loop loop;
    loop.input().InjectScreen(540, 960, 0);
    loop.input().BeginFrame();
    Camera& camera = AddCamera(loop.scenes().ActiveScene(), {1, 5, -7});
    for (const Rect viewport : {Rect{0, 0, 1, 1}, Rect{0.25f, 0.5f, 0.5f, 0.25f}}) {
        camera.viewport = viewport;
        for (const glm::vec2 screen : {glm::vec2{270, 480}, {10, 20}, {530, 900}, {200, 700}}) {
            const Ray ray = camera.ScreenPointToRay(screen);
            for (const float distance : {0.0f, 3.0f, 40.0f}) {
                const glm::vec3 back = camera.WorldToScreenPoint(ray.GetPoint(distance));
                EXPECT_NEAR(back.x, screen.x, 0.05f) << distance;
                EXPECT_NEAR(back.y, screen.y, 0.05f) << distance;
                const glm::vec3 again = camera.ScreenToWorldPoint(back);
                EXPECT_NEAR(glm::distance(again, ray.GetPoint(distance)), 0.0f, 1e-3f);
            }
        }
    }
    // Straight ahead lands in the middle of the viewport, in front of the camera.
    camera.viewport = {0, 0, 1, 1};
    const glm::vec3 ahead =
        camera.WorldToScreenPoint(glm::vec3(1, 5, -7) + camera.node().transform().Forward() * 10.0f);
    EXPECT_NEAR(ahead.x, 270, 0.01f);
    EXPECT_NEAR(ahead.y, 480, 0.01f);
    EXPECT_NEAR(ahead.z, 10, 1e-4f);
}

TEST(ScreenRays, ARayThroughTheScreenCentreHitsTheBoxOnItsLayer) {
    Loop loop;
    Scene& scene = loop.scenes().ActiveScene();
    Camera& camera = AddCamera(scene);
    const int dieLayer = Layers::Define("DieTurnIndicator");
    ASSERT_GT(dieLayer, 0);
    EXPECT_EQ(Layers::Define("DieTurnIndicator"), dieLayer);
    Node& die = scene.CreateRoot("Die");
    die.SetLayer(dieLayer);
    die.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    die.AddComponent<BoxCollider>(glm::vec3(1, 1, 1));
    // A box behind the die, on the default layer.
    Node& wall = scene.CreateRoot("Wall");
    wall.transform().SetLocalPosition({0, -2, 3});
    wall.AddComponent<BoxCollider>(glm::vec3(4, 4, 0.2f));

    const Ray ray = camera.ScreenPointToRay({camera.pixelWidth() / 2.0f, camera.pixelHeight() / 2.0f});
    const float toCentre = std::sqrt(13.0f);
    struct {
        std::uint32_t mask;
        float maxDistance;
        const Node* want;
    } cases[] = {
        {Layers::Mask(dieLayer), 200, &die},
        {Physics::kAllLayers, 200, &die},  // nearest first
        {Layers::Mask(Layers::kDefault), 200, &wall},
        {Layers::Mask(dieLayer), toCentre - 1, nullptr},  // too short
        {0, 200, nullptr},
    };
    for (const auto& c : cases) {
        const auto hit = Physics::Raycast(ray, c.maxDistance, c.mask);
        EXPECT_EQ(hit ? hit->node : nullptr, c.want) << "mask " << c.mask << " max " << c.maxDistance;
    }
    const auto hit = Physics::Raycast(ray, 200, Layers::Mask(dieLayer));
    ASSERT_TRUE(hit);
    // It enters the half-size box through its front face (z = −0.25), counted from the near plane.
    EXPECT_NEAR(hit->distance, (3 - 0.25f) * toCentre / 3 - camera.nearClip, 1e-3f);
    die.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, 200, Layers::Mask(dieLayer)));
}

// Every triangle of a closed shape around the origin faces outward, and agrees with its vertex normals.
TEST(MeshBuilders, ClosedShapesAreWoundOutward) {
    const glm::vec2 pawn[] = {{0, 0},        {0.4f, 0},      {0.4f, 0},    {0.4f, 0.1f}, {0.2f, 0.3f},
                              {0.15f, 0.7f}, {0.25f, 0.85f}, {0.1f, 1.0f}, {0, 1.05f}};
    const glm::vec2 star[] = {{0, 1},  {-0.2f, 0.2f}, {-1, 0}, {-0.2f, -0.2f},
                              {0, -1}, {0.2f, -0.2f}, {1, 0},  {0.2f, 0.2f}};
    const std::pair<const char*, std::shared_ptr<Mesh>> shapes[] = {
        {"box", meshes::Box({1, 2, 3})},
        {"rounded box", meshes::RoundedBox({1, 1, 1}, 0.2f, 3)},
        {"cylinder", meshes::Cylinder(0.5f, 1)},
        {"sphere", meshes::Sphere(1)},
        {"lathe", meshes::Lathe(pawn, 16)},
        {"extrude", meshes::Extrude(star, 0.3f)},
        {"merge",
         [] {
             const auto box = meshes::Box({1, 1, 1});
             const meshes::MeshPart parts[] = {{box.get(), glm::mat4(1.0f), std::nullopt},
                                               {box.get(), glm::scale(glm::mat4(1.0f), {-1, 1, 1}), Color::Black()}};
             return meshes::Merge(parts);
         }()},
    };
    for (const auto& [name, mesh] : shapes) {
        ASSERT_EQ(mesh->normals.size(), mesh->vertexCount()) << name;
        const glm::vec3 centre = mesh->ComputeBounds().center();
        int wrong = 0, checked = 0;
        for (std::size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
            const glm::vec3 a = mesh->positions[mesh->indices[t]], b = mesh->positions[mesh->indices[t + 1]],
                            c = mesh->positions[mesh->indices[t + 2]];
            const glm::vec3 n = glm::cross(b - a, c - a);
            if (glm::length(n) < 1e-7f) continue;  // the pole of a lathe
            ++checked;
            const glm::vec3 middle = (a + b + c) / 3.0f;
            // The pawn is not star-shaped about its centre: judge it from its axis, at the same height.
            const bool lathe = std::string(name) == "lathe";
            const glm::vec3 inside = lathe ? glm::vec3(0, middle.y, 0) : centre;
            const float outward = glm::dot(n, middle - inside);
            if ((lathe ? outward < -1e-7f : outward <= 0) || glm::dot(n, mesh->normals[mesh->indices[t]]) <= 0) ++wrong;
        }
        EXPECT_GT(checked, 0) << name;
        EXPECT_EQ(wrong, 0) << name << ": " << wrong << " of " << checked << " triangles face inward";
    }
}

TEST(MeshBuilders, ARendererCanRewriteItsOwnUvs) {
    auto shared = meshes::Box({1, 1, 1});
    Loop loop;
    Node& die = loop.scenes().ActiveScene().CreateRoot("Die");
    auto& renderer = die.AddComponent<MeshRenderer>(shared, Material::Create(BuiltinShader::Lit));
    const glm::vec2 before = shared->uvs[3];
    std::vector<glm::vec2> skin(shared->vertexCount(), glm::vec2(0.5f, 0.25f));
    renderer.OwnMesh().SetUVs(skin);
    EXPECT_EQ(renderer.mesh->uvs[3], glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(shared->uvs[3], before) << "the shared mesh keeps its UVs";
    EXPECT_EQ(&renderer.OwnMesh(), renderer.mesh.get()) << "copied once";
}

// The kept still layer draws what a full frame draws: a moving box in front of a kept pillar shows, behind it
// it is hidden by the kept depth, and a change to a kept mesh shows at once.
TEST_F(Scene3D, AKeptStillLayerDrawsWhatTheWholeFrameWouldDraw) {
    Scene& scene = loop.scenes().ActiveScene();
    Camera& camera = AddCamera(scene, {0, 0.5f, -4});
    Node& sun = scene.CreateRoot("Sun");
    sun.transform().SetLocalRotation(LookRotation({0.3f, -1, 0.5f}, {0, 0, 1}));
    sun.AddComponent<Light>(LightType::Directional);
    const auto solid = [&](std::string_view name, glm::vec3 at, glm::vec3 size, Color color, bool still) {
        Node& node = scene.CreateRoot(std::string(name));
        node.transform().SetLocalPosition(at);
        auto material = Material::Create(BuiltinShader::Lit);
        material->SetColor(color);
        auto& drawn = node.AddComponent<MeshRenderer>(meshes::Box(size), material);
        drawn.stillLayer = still;
        return &drawn;
    };
    MeshRenderer* wall = solid("Wall", {0, 0, 2}, {6, 6, 0.2f}, Color::FromBytes(200, 40, 40), true);
    solid("Pillar", {0, 0, 0}, {0.6f, 3, 0.6f}, Color::FromBytes(40, 40, 200), true);
    MeshRenderer* box = solid("Box", {0, 0, -1}, {0.4f, 0.4f, 0.4f}, Color::FromBytes(40, 200, 40), false);
    const glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
    const int cx = static_cast<int>(centre.x), cy = kHeight - 1 - static_cast<int>(centre.y);

    const auto frame = [&](bool keep) {
        camera.keepStillLayer = keep;
        DrawFrame();
        return pixels;
    };
    // Far apart pixels between the two drawings (edges may differ a little where the layer was resolved).
    const auto differing = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        int count = 0;
        for (std::size_t i = 0; i + 3 < a.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int{a[i + c]} - int{b[i + c]}) > 40) {
                    ++count;
                    break;
                }
        return count;
    };
    for (const float z : {-1.0f, 1.0f}) {  // in front of the pillar, then behind it
        box->node().transform().SetLocalPosition({0, 0, z});
        const std::vector<std::uint8_t> whole = frame(false);
        for (int i = 0; i < 3; ++i) frame(true);  // stands still for two frames, then is kept
        EXPECT_EQ(renderer->stats().drawCalls, 3) << "the kept layer's colour, its depth where the box is, the box";
        EXPECT_LE(differing(whole, pixels), kWidth * kHeight / 200) << "box at z " << z;
        const Rgba middle = At(cx, cy);
        if (z < 0)
            EXPECT_GT(middle.g, middle.b + 60) << "the box in front shows " << middle;
        else
            EXPECT_GT(middle.b, middle.g + 60) << "the box behind the kept pillar is hidden " << middle;
    }
    MaybeSave("still_layer.png");

    wall->material->SetColor(Color::FromBytes(40, 200, 200));
    frame(true);
    EXPECT_GT(At(4, 4).g, 100) << "the changed wall is drawn again: " << At(4, 4);
    EXPECT_GT(renderer->stats().triangles, 12) << "the kept meshes are drawn again, not only the box's 12 triangles";
}

// A texture read from a file lets go of its CPU copy once uploaded and decodes the file again when the
// pixels are asked for; one whose pixels were updated keeps them; a file gone by then leaves it transparent.
TEST_F(Scene3D, AFileTextureLetsGoOfItsPixelsOnceUploadedAndReadsThemAgain) {
    const auto folder = std::filesystem::temp_directory_path() / "ludo_render_texture_test";
    std::filesystem::create_directories(folder);
    const std::uint8_t rgba[] = {255, 0, 0, 255, 255, 255, 255, 128, 0, 0, 255, 255, 0, 255, 0, 255};
    ASSERT_TRUE(SavePng(folder / "page.png", 2, 2, rgba));
    const std::vector<std::uint8_t> decoded = {255, 0, 0, 255, 128, 128, 128, 128, 0, 0, 255, 255, 0, 255, 0, 255};

    const auto texture = Texture::Load(folder / "page.png");
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->holdsPixels()) << "kept until uploaded";
    texture->Bind(0);
    EXPECT_FALSE(texture->holdsPixels()) << "the driver holds them once uploaded";
    const auto half = texture->Halved();
    EXPECT_EQ(half->cpuPixels(), (std::vector<std::uint8_t>{96, 96, 96, 223})) << "halved from the file again";
    EXPECT_FALSE(texture->holdsPixels()) << "halving keeps no copy";
    EXPECT_EQ(texture->cpuPixels(), decoded);

    const auto updated = Texture::Load(folder / "page.png");
    const auto dropped = Texture::Load(folder / "page.png");
    updated->Bind(0);
    dropped->Bind(0);
    const std::uint8_t white[] = {255, 255, 255, 255};
    updated->Update(0, 0, 1, 1, white, 1);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(std::vector<std::uint8_t>(updated->cpuPixels().begin(), updated->cpuPixels().begin() + 4),
              (std::vector<std::uint8_t>{255, 255, 255, 255}))
        << "updated pixels are no longer the file's";
    Log::SilenceSink();
    EXPECT_EQ(dropped->cpuPixels(), std::vector<std::uint8_t>(16, 0)) << "its file gone, it is transparent";
    Log::RestoreSink();
}

}  // namespace
}  // namespace engine::render_test
