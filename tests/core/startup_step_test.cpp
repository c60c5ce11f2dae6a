// The start-up component gives the registry its meshes and flags even when another component made the
// registry before it woke.
#include <algorithm>

#include "core/startup/generic_assets.h"
#include "core/startup/initialize_app.h"
#include "engine/scene/loop.h"
#include "phone_services_test_support.h"

namespace {

class StartupStep : public PhoneServicesTest {
protected:
    [[nodiscard]] long Count(std::string_view text) const {
        return std::count(log.lines.begin(), log.lines.end(), text);
    }

    LogRecorder log;
    engine::Loop loop;
};

TEST_F(StartupStep, ARegistryMadeBeforeTheStartUpComponentStillReceivesItsPart) {
    core::AppSystems& registry = core::AppSystems::instance();  // some other component asked first
    ASSERT_FALSE(registry.assets()->givenByStartup);

    loop.scenes().ActiveScene().CreateRoot("start").AddComponent<core::InitializeApp>();
    EXPECT_TRUE(registry.assets()->givenByStartup);
    EXPECT_EQ(Count("Failed to load AssetBundle!"), 1) << "the flags were looked for (this run has none)";

    loop.NotifyFocus(true);
    EXPECT_EQ(Count("Failed to load AssetBundle!"), 1) << "regaining focus does nothing more";
    EXPECT_EQ(Count("AppSystems has been created."), 1) << "the one registry of the run";
}

}  // namespace
