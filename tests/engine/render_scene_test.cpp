// A small scene with every kind of drawing at once: a lit rounded box with a soft shadow on a plane, a point
// light, particles, and interface sprites and text over it. Set LUDO_SCREENSHOT_DIR to keep the picture.
#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen_pass.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"
#include "render_test_support.h"
#include "text_test_fonts.h"

namespace engine::render_test {
namespace {

// A rounded panel texture: white, opaque inside a 6-texel rounded corner, for 9-slicing.
std::shared_ptr<Texture> PanelTexture() {
    // Texels 10 to 21 on each axis form the core square, and alpha falls with the distance d from
    // it. Corner (0, 0) has d = 14.1 and gets 0, (3, 3) has d = 9.9 and gets 153, (0, 16) has d =
    // 10 and gets 127, and anything within 9.5 is opaque.
    constexpr int kSize = 32, kRadius = 10;
    std::vector<std::uint8_t> texels(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float cx = static_cast<float>(std::clamp(x, kRadius, kSize - 1 - kRadius));
            const float cy = static_cast<float>(std::clamp(y, kRadius, kSize - 1 - kRadius));
            const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            // Only the fourth byte of each texel is written; the colour stays at the 255 the
            // vector was filled with.
            texels[static_cast<std::size_t>(y * kSize + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::clamp(kRadius + 0.5f - d, 0.0f, 1.0f) * 255);
        }
    return Texture::FromPixels(kSize, kSize, PixelFormat::Rgba8, texels);
}

// A screen pass that is also a component: adding it to a node is enough for the renderer to draw
// it, with no call to AddScreenPass.
class Overlay : public ScreenPass {
public:
    void DrawScreen(SpriteBatch& batch, const ScreenInfo& screen) override {
        // The 12-texel borders hold the whole rounded corner, which ends at texel 10, so slicing
        // stretches only straight parts.
        const Sprite panel = Sprite::FromRegion(_panel, "panel", {0, 0, 32, 32}, {12, 12, 12, 12});
        const float w = static_cast<float>(screen.width);
        batch.DrawSliced(panel, {20, 20, w - 40, 110}, Color::FromRgba32(0x1B2A4AE0));
        // At a width of 360 the bar is 280 px long, and 0.65 of it fills 182 px, from x 40 to 222.
        batch.DrawFilled(panel, {40, 95, w - 80, 20}, FillMethod::Horizontal, FillOrigin::LeftOrBottom, 0.65f,
                         Color::FromRgba32(0x5CD65CFF));
        auto hsbc = Material::Create(BuiltinShader::SpriteHsbc);
        hsbc->SetFloat("_Hue", 200);
        // The material holds for everything drawn after it, so it is set back to null below to
        // keep the text from being hue-turned as well.
        batch.SetMaterial(hsbc);
        // Here the border factor is 0.5, so 12 texels become 6 px and the corners are tighter than
        // on the large panel.
        batch.DrawSliced(panel, {w - 110, static_cast<float>(screen.height) - 70, 90, 40},
                         Color::FromRgba32(0xFFC040FF), 0.5f);
        batch.SetMaterial(nullptr);
        auto& fonts = text_test::TestFonts::Get();
        const TextLayout layout = Layout(text_test::GameStyle(34), "Ludo 3D, ready!", {40, 40, w - 80, 50});
        std::vector<GlyphQuad> quads;
        for (const auto& glyph : layout.glyphs)
            if (auto quad = atlas.Quad(glyph)) quads.push_back(*quad);
        batch.DrawGlyphs(atlas, quads, Color::White());
        (void)fonts;
    }
    // Public so that the test can have the batch forget it. It dies with its node when TearDown
    // clears the scenes, which happens before the renderer is released.
    GlyphAtlas atlas{text_test::TestFonts::Get().library, 512};

private:
    std::shared_ptr<Texture> _panel = PanelTexture();
};

class ShowcaseScene : public GlTest {
protected:
    [[nodiscard]] glm::ivec2 WindowSize() const override { return {360, 640}; }
};

TEST_F(ShowcaseScene, DrawsMeshesLightsParticlesAndTheInterfaceTogether) {
    Scene& scene = loop.scenes().ActiveScene();
    Node& cameraNode = scene.CreateRoot("Camera");
    cameraNode.transform().SetLocalPosition({0, 4, -5});
    // The direction is target minus position, so the camera looks down at a point 0.4 above the
    // origin, inside the box.
    cameraNode.transform().SetLocalRotation(LookRotation(glm::vec3(0, 0.4f, 0) - glm::vec3(0, 4, -5)));
    auto& camera = cameraNode.AddComponent<Camera>();
    camera.fieldOfView = 42.185f;
    camera.backgroundColor = Color::FromRgba32(0x20304AFF);

    Node& sun = scene.CreateRoot("Sun");
    // This is the way the light travels, mostly downwards, which is why the top of the box is
    // brightly lit.
    sun.transform().SetLocalRotation(LookRotation({0.4f, -1, 0.6f}));
    sun.AddComponent<Light>(LightType::Directional).intensity = 0.9f;
    Node& lamp = scene.CreateRoot("Lamp");
    lamp.transform().SetLocalPosition({-1.5f, 1.2f, -1});
    auto& point = lamp.AddComponent<Light>(LightType::Point);
    point.color = Color::FromRgba32(0xFF9040FF);
    point.intensity = 1.5f;
    // The lamp is about 1.9 from the centre of the box, so the box is well within its reach.
    point.range = 4;

    Node& ground = scene.CreateRoot("Ground");
    auto groundLook = Material::Create(BuiltinShader::Lit);
    groundLook->SetColor(Color::FromRgba32(0x5E9A5AFF));
    ground.AddComponent<MeshRenderer>(meshes::Plane({8, 8}, 4), groundLook);

    Node& box = scene.CreateRoot("Box");
    // Raising the unit box by half its height stands it on the ground and puts its top at y = 1,
    // where the red sample is taken.
    box.transform().SetLocalPosition({0, 0.5f, 0});
    box.transform().SetLocalEulerAngles({0, 30, 0});
    auto boxLook = Material::Create(BuiltinShader::Lit);
    boxLook->SetColor(Color::FromRgba32(0xD83A3AFF));
    boxLook->SetFloat("_Glossiness", 0.8f);
    boxLook->SetFloat("_SpecularStrength", 0.6f);
    box.AddComponent<MeshRenderer>(meshes::RoundedBox({1, 1, 1}, 0.18f, 5), boxLook);
    // The shadow has a node of its own at the origin because the box is raised and turned;
    // attached to the box, it would leave the ground. The pawn stands at y = 0 and can carry its
    // shadow itself.
    Node& shadowRoot = scene.CreateRoot("BoxShadow");
    AddBlobShadow(shadowRoot, 2.6f);

    Node& pawn = scene.CreateRoot("Pawn");
    pawn.transform().SetLocalPosition({1.2f, 0, -0.6f});
    // Pairs of radius and height, from the bottom centre to the tip. The first and last radius are
    // 0, which closes the shape at both ends.
    const glm::vec2 profile[] = {{0, 0},        {0.35f, 0},    {0.35f, 0},    {0.35f, 0.08f}, {0.18f, 0.3f},
                                 {0.12f, 0.7f}, {0.22f, 0.8f}, {0.2f, 0.95f}, {0.1f, 1.03f},  {0, 1.05f}};
    auto pawnLook = Material::Create(BuiltinShader::Lit);
    pawnLook->SetColor(Color::FromRgba32(0x3A7BD8FF));
    pawn.AddComponent<MeshRenderer>(meshes::Lathe(profile, 32), pawnLook);
    AddBlobShadow(pawn, 0.9f);

    Node& sparks = scene.CreateRoot("Sparks");
    sparks.transform().SetLocalPosition({-1.4f, 0.2f, 0.6f});
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.bursts = {{0, 40}};
    particles.speed = {1, 2};
    particles.size = {0.15f, 0.3f};
    particles.startColor = Color::FromRgba32(0xFFD060FF);
    particles.Play();
    // Twenty steps are a third of a second: enough for the burst to spread, and short enough for
    // all 40 particles to be alive when the frame is counted.
    for (int i = 0; i < 20; ++i) loop.Step();

    Node& marker = scene.CreateRoot("QuestionMark");
    marker.transform().SetLocalPosition({0.7f, 0.7f, 2.5f});
    Sprite markSprite = Sprite::FromTexture(PanelTexture(), "mark");
    // At 64 pixels per unit the 32-texel texture is half a unit wide in the world.
    markSprite.pixelsPerUnit = 64;
    auto& mark = marker.AddComponent<SpriteRenderer>(markSprite);
    mark.SetColor(Color::FromRgba32(0xFFE040FF));

    Node& ui = scene.CreateRoot("Interface");
    auto& overlay = ui.AddComponent<Overlay>();

    DrawFrame();
    MaybeSave("render_scene.png");
    EXPECT_EQ(renderer->stats().cameras, 1);
    EXPECT_EQ(renderer->stats().screenPasses, 1);
    EXPECT_EQ(renderer->stats().particles, 40);

    // The box's top, lit by the sun, is red; the ground just in front of it is darker under the blob shadow
    // than a little further off.
    auto pixelOf = [&](glm::vec3 world) {
        // Screen points count y from the bottom while At counts from the top, hence the flip.
        // Height - 1 maps y = 0 to the last row.
        const glm::vec3 s = camera.WorldToScreenPoint(world);
        return At(static_cast<int>(s.x), renderer->height() - 1 - static_cast<int>(s.y));
    };
    const Rgba sign = pixelOf({0.7f, 0.7f, 2.5f});
    // The expected value is the sprite's own colour, 0xFFE040, so any light or shadow acting on it
    // would fail the check.
    EXPECT_TRUE(Near(sign, {255, 224, 64, 255}, 4)) << "the world sprite, unlit " << sign;
    const Rgba top = pixelOf({0, 1, 0});
    EXPECT_GT(top.r, 150) << top;
    EXPECT_LT(top.g, 110) << top;
    // Turned by 30 degrees, the box reaches about 0.68 towards the camera, so 0.85 is ground just
    // in front of it. The open point is 1.7 from the centre of the shadow.
    const Rgba underShadow = pixelOf({0, 0, -0.85f}), open = pixelOf({-0.6f, 0, -1.6f});
    // Green is compared because it is the ground's strongest channel, and the margin of 15 keeps
    // small shading differences from passing as a shadow.
    EXPECT_LT(underShadow.g, open.g - 15) << underShadow << " vs " << open;
    // This has to come before TearDown destroys the overlay, while the batch and the atlas both
    // still exist.
    renderer->batch().ForgetGlyphAtlas(overlay.atlas);
}

}  // namespace
}  // namespace engine::render_test
