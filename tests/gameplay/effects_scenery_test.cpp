/*
 * Checks the scenery that runs without any player: the city windows that switch on and off, and
 * objects that take their look from a sprite atlas. The window test compares the lit windows from
 * frame to frame and holds the drawn panes against them. The atlas test dresses three objects,
 * lets one frame pass and reads the materials, the sprite and the log.
 */
#include "effects_fixture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/effects/background_windows.h"
#include "gameplay/effects/set_sprite_to_material_from_atlas.h"
#include "gameplay/effects/window_panes.h"

namespace {

using gameplay::BackgroundWindows;

class Scenery : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        Build();
        engine::Node* node = loop->scenes().ActiveScene().Find("BackgroundWindows");
        ASSERT_NE(node, nullptr) << "the windows hang on the city picture";
        windows = node->GetComponent<BackgroundWindows>();
        panes = node->GetComponent<gameplay::WindowPanes>();
    }
    // One flag per window in the order of `windows`, so two results can be compared index by
    // index.
    [[nodiscard]] std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& window : windows->windows) lit.push_back(window->activeSelf());
        return lit;
    }
    // Both components belong to the node in the scene, so the pointers are good as long as the
    // loop keeps that scene.
    BackgroundWindows* windows = nullptr;
    gameplay::WindowPanes* panes = nullptr;
};

TEST_F(Scenery, AllWindowsStartLitThenOneAtATimeSwitchesEveryFewTenthsOfASecond) {
    ASSERT_GT(windows->windows.size(), 100u);
    // All lit at the start; the first frame has switched one already.
    std::vector<bool> lit = Lit();
    EXPECT_EQ(std::count(lit.begin(), lit.end(), false), 1);
    EXPECT_EQ(panes->PaneCount(), lit.size() - 1) << "every lit window is drawn";

    // A fixed seed makes the choice of windows and pauses the same in each run.
    windows->random().Seed(7);
    int switches = 0, frames = 0, sinceLast = 0, shortest = 1000, longest = 0;
    // 1200 frames, or 20 seconds.
    for (; frames < 60 * 20; ++frames) {
        Step();
        ++sinceLast;
        const std::vector<bool> now = Lit();
        int changed = 0;
        for (std::size_t i = 0; i < now.size(); ++i) changed += now[i] != lit[i] ? 1 : 0;
        EXPECT_LE(changed, 1) << "one window at a time";
        if (changed == 1) {
            // The first switch ends a pause that began before counting did, so its length is not
            // measured.
            if (switches > 0) {
                shortest = std::min(shortest, sinceLast);
                longest = std::max(longest, sinceLast);
            }
            ++switches;
            sinceLast = 0;
        }
        lit = now;
        // The panes must follow a switch within the same frame.
        EXPECT_EQ(panes->PaneCount(), static_cast<std::size_t>(std::count(lit.begin(), lit.end(), true)));
    }
    // Pauses of 0.4 to 2 s (a window drawn twice in a row switches back, which also counts here).
    EXPECT_GE(shortest, 24);
    EXPECT_LE(longest, 121);
    // In 20 s, pauses of 2 s give 10 switches and pauses of 0.4 s give 50, with one more for the
    // pause already running at the start.
    EXPECT_GE(switches, 10);
    EXPECT_LE(switches, 51);
}

// Covers the three outcomes: a mesh whose material is mapped onto the sprite's region, a sprite
// renderer that is given the sprite itself, and a name the atlas does not have.
TEST_F(Scenery, AnObjectDressedFromTheAtlasShowsItsSpriteOrMapsItsMaterialOntoIt) {
    const auto page = engine::Texture::White();
    auto atlas = std::make_shared<engine::SpriteAtlas>(
        std::vector<engine::Sprite>{engine::Sprite::FromRegion(page, "sign", {256, 64, 128, 32})});
    std::vector<std::string> logged;
    const auto listening = engine::Log::Listeners().Connect([&](const engine::LogLine& line) {
        if (line.source == "SetSpriteToMaterialFromAtlas") logged.emplace_back(line.text);
    });
    engine::Scene& scene = loop->scenes().ActiveScene();
    auto dress = [&](engine::Node& node, const std::string& name) {
        auto& look = node.AddComponent<gameplay::SetSpriteToMaterialFromAtlas>();
        // Atlas and name are set after the component is added, so it cannot use them before the
        // Step() below.
        look.atlas = atlas;
        look.spriteName = name;
    };
    engine::Node& mesh = scene.CreateRoot("Sign");
    auto& renderer = mesh.AddComponent<engine::MeshRenderer>();
    renderer.material = engine::Material::Create(engine::BuiltinShader::Sprite);
    dress(mesh, "sign");
    engine::Node& flat = scene.CreateRoot("FlatSign");
    auto& sprite = flat.AddComponent<engine::SpriteRenderer>();
    dress(flat, "sign");
    engine::Node& missing = scene.CreateRoot("NoSign");
    missing.AddComponent<engine::MeshRenderer>().material = engine::Material::Create(engine::BuiltinShader::Sprite);
    dress(missing, "gone");
    Step();

    // Measured in an atlas of 1024 x 256.
    EXPECT_EQ(renderer.material->mainTexture(), page);
    // The offset is 256 / 1024 and 64 / 256, both 0.25; the scale is 128 / 1024 and 32 / 256, both
    // 0.125.
    EXPECT_EQ(renderer.material->mainTextureOffset(), glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(renderer.material->mainTextureScale(), glm::vec2(0.125f, 0.125f));
    EXPECT_EQ(sprite.sprite().name, "sign");
    // A name that is not found leaves the material without a texture.
    EXPECT_EQ(missing.GetComponent<engine::MeshRenderer>()->material->mainTexture(), nullptr);
    // Five lines of measurements and one about the missing sprite. Each measurement occurs once,
    // so neither the sprite renderer nor the missing sprite writes a set of its own.
    ASSERT_EQ(logged.size(), 6u);
    for (const char* start : {"UVs total:(", "Rect:(", "textureRect:(", "textureRectOffset:(", "border:("})
        EXPECT_EQ(
            std::count_if(logged.begin(), logged.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }),
            1)
            << start;
    EXPECT_NE(logged.back().find("gone"), std::string::npos) << "a missing sprite is told";
}

}  // namespace
