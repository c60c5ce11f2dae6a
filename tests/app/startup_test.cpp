/*
 * Checks how the start-up component creates the service registry, and what the registry loads as
 * it is made. Adding InitializeApp to a node does the work at once, without a step of the loop, so
 * files such as the flags atlas must be written beforehand. Results are read from the registry and
 * from counted log lines, which add up over a whole test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app_test_support.h"
#include "core/startup/generic_assets.h"
#include "core/startup/initialize_app.h"
#include "engine/render/renderer.h"
#include "engine/scene/loop.h"

namespace {

using core::AppSystems;
using core::GenericAssets;
using core::InitializeApp;

class Startup : public StartupTest {
protected:
    // A flags atlas of 2 × 2 sprites on a 2 × 2 page, named in atlas order.
    void FlagsAtlas(std::vector<std::string> names) const {
        // Four opaque white pixels of four bytes each, 16 bytes in all.
        const std::vector<std::uint8_t> page(2 * 2 * 4, 255);
        std::filesystem::create_directories(temp / "share/atlases");
        ASSERT_TRUE(engine::SavePng(temp / "share/atlases/flags_atlas_0.png", 2, 2, page));
        std::string sprites;
        // Sprite i gets width i + 1, so a test can tell which of two sprites with the same code
        // was kept.
        for (std::size_t i = 0; i < names.size(); ++i)
            sprites += (i ? "," : "") + std::string(R"({"name": ")") + names[i] + R"(", "rect": [0, 0, )" +
                       std::to_string(i + 1) + ", 1]}";
        temp.Put("share/atlases/flags_atlas.json", R"({"pages": ["flags_atlas_0.png"], "sprites": [)" + sprites + "]}");
    }

    engine::Loop loop;
};

TEST_F(Startup, TheFirstFlagOfACodeWinsAndTheRepeatIsLogged) {
    FlagsAtlas({"de", "fr", "DE", "gb_scotland"});
    loop.scenes().ActiveScene().CreateRoot("start").AddComponent<InitializeApp>();

    // Four sprites give three entries: "de" (width 1) and "DE" (width 3) share the key DE, and
    // "gb_scotland" is filed under GB. The stored sprite keeps its name as written in the atlas.
    const auto& flags = AppSystems::instance().assets()->country_flags;
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_EQ(flags.at("DE").rect.width, 1) << "the lower-case de comes first in the atlas";
    EXPECT_EQ(flags.at("FR").name, "fr");
    EXPECT_EQ(flags.at("GB").name, "gb_scotland");
    EXPECT_EQ(Count("existing country code flag DE"), 1);
}

// Without an atlas start-up still completes: the load failure is logged once, and a lookup gives
// null and logs the missing code.
TEST_F(Startup, AMissingFlagsAtlasLeavesEveryLookupEmpty) {
    loop.scenes().ActiveScene().CreateRoot("start").AddComponent<InitializeApp>();

    EXPECT_EQ(Count("Failed to load AssetBundle!"), 1);
    EXPECT_EQ(AppSystems::instance().assets()->getCountryFlag("FR"), nullptr);
    EXPECT_EQ(Count("COUNTRY FLAG NOT FOUND [FR]"), 1);
}

TEST_F(Startup, TheStartUpStepRunsOnceHoweverOftenFocusReturns) {
    FlagsAtlas({"fr"});
    auto mesh = std::make_shared<engine::Mesh>();
    auto& start = loop.scenes().ActiveScene().CreateRoot("start").AddComponent<InitializeApp>();
    // The models are set after AddComponent has returned, so the registry already made did not
    // receive them.
    start.diceModels = {mesh};  // too late for the wake-up that already made the registry
    EXPECT_TRUE(AppSystems::initialized());
    EXPECT_EQ(Count("AppSystems has been created."), 1);

    loop.NotifyFocus(true);
    loop.NotifyFocus(true);
    EXPECT_EQ(Count("AppSystems has been created."), 1);
    // Still empty: the models are handed over only when the registry is created, and returning
    // focus found one in place.
    EXPECT_TRUE(AppSystems::instance().assets()->diceModels.empty());

    // Focus coming back before any registry exists does the whole step.
    AppSystems::ResetForTests();
    loop.NotifyFocus(true);
    // The recorder still holds the line from the first creation, so one more makes two.
    EXPECT_EQ(Count("AppSystems has been created."), 2);
    const GenericAssets& assets = *AppSystems::instance().assets();
    ASSERT_EQ(assets.diceModels.size(), 1u);
    // The same mesh object is shared, not a copy. By now the models were set, so this creation
    // passes them on.
    EXPECT_EQ(assets.diceModels[0], mesh);
    EXPECT_NE(assets.getCountryFlag("FR"), nullptr);
}

TEST_F(Startup, MakingTheRegistryLoadsTheSavedFilesAndASecondOneStaysEmpty) {
    // The first call to instance() creates the registry, which also reads the saved data; no
    // component is needed.
    AppSystems& registry = AppSystems::instance();
    EXPECT_TRUE(std::filesystem::exists(temp / "device.dat")) << "the device record is written at its first load";
    EXPECT_EQ(core::DataLoader::device().startUpCounter, 1);
    EXPECT_TRUE(registry.analytics() && registry.facebook() && registry.platform() && registry.assets() &&
                registry.notifications() && registry.billing())
        << "the first registry makes every service";

    // Constructed directly while the first still exists: it logs the fact, makes no services and
    // does not load the device record again, so the start-up counter stays at 1.
    AppSystems second;
    EXPECT_EQ(Count("AppSystems already created."), 1);
    EXPECT_EQ(second.assets(), nullptr);
    EXPECT_EQ(second.billing(), nullptr);
    EXPECT_EQ(core::DataLoader::device().startUpCounter, 1);
}

}  // namespace
