#include "board_scene_fixture.h"
#include "core/localization/localization_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/scene/scene.h"

namespace {

using gameplay::GamePlayAssetsManager;
using LudoBot::Ludo::Domain::PowerUp;

class Registry : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Build();
    }
    [[nodiscard]] float Background(std::string_view property) const {
        return GameSceneTest::Registry().backgroundMaterial->GetFloat(property, -1);
    }
};

TEST_F(Registry, IsFoundOnItsRootAndFoundAfreshWhenTheSceneIsLoadedAgain) {
    GamePlayAssetsManager* first = GamePlayAssetsManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->node(), loop->scenes().ActiveScene().Find(gameplay::layout::GameSceneNames::REGISTRY));
    EXPECT_TRUE(first->board);
    EXPECT_TRUE(first->mainCamera);
    EXPECT_TRUE(first->backgroundMaterial) << "taken from the background picture";
    for (const auto& dots : first->heavenDots) EXPECT_TRUE(dots);
    for (const auto& mark : first->questionMark) EXPECT_TRUE(mark);

    loop->scenes().LoadScene(SCENE);
    Step();
    GamePlayAssetsManager* second = GamePlayAssetsManager::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->board);
    EXPECT_EQ(second->board->node().scene().name(), loop->scenes().ActiveScene().name());
    EXPECT_TRUE(second->board->initialized);
}

TEST_F(Registry, AFlashRisesToItsLimitFastFallsSlowlyAndRestartsFromNothing) {
    GamePlayAssetsManager& registry = GameSceneTest::Registry();
    registry.FlashBackground();
    Step();
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::BRIGHTNESS), 0.075f);
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::CONTRAST), 1.075f);
    Step();
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::BRIGHTNESS), 0.125f) << "held at the limit";
    EXPECT_EQ(registry.backgroundFlashState(), -1);
    Step(8);
    EXPECT_NEAR(Background(GamePlayAssetsManager::BRIGHTNESS), 0.125f - 8 * 0.015f, 1e-5f);
    Step();
    EXPECT_EQ(registry.backgroundFlashState(), 0);
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::BRIGHTNESS), 0);
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::SATURATION), 1);

    registry.FlashBackgroundLudoPiece();
    Step(3);
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::BRIGHTNESS), 0.225f);
    registry.FlashBackgroundLow();  // a new flash starts again from nothing
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::BRIGHTNESS), 0);
    Step(2);
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::BRIGHTNESS), 0.085f);
}

TEST_F(Registry, TheHueSweepTurnsAFullCircleIn120Frames) {
    GamePlayAssetsManager& registry = GameSceneTest::Registry();
    registry.FlashHUE();
    Step();
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::HUE), -354);
    Step(118);
    EXPECT_TRUE(registry.hueSweepRunning());
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::HUE), 354);
    Step();
    EXPECT_FALSE(registry.hueSweepRunning());
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::HUE), 0);
}

TEST(RegistryPowerUps, AreCountedPerSeatWithoutNoneAndVip) {
    LudoBot::Ludo::GameState state;
    state.Slot(1, 0) = static_cast<int>(PowerUp::VipOption);
    state.Slot(2, 3) = static_cast<int>(PowerUp::Fireball);
    state.Slot(2, 5) = static_cast<int>(PowerUp::Fireball);
    state.Slot(2, 7) = static_cast<int>(PowerUp::SkipMove);
    state.Slot(3, 0) = static_cast<int>(PowerUp::Kamikaze);
    EXPECT_EQ(GamePlayAssetsManager::CountPowerUps(state, 0), (std::array<int, 16>{}));
    EXPECT_EQ(GamePlayAssetsManager::CountPowerUps(state, 1), (std::array<int, 16>{})) << "a VIP option counts nothing";
    const auto red = GamePlayAssetsManager::CountPowerUps(state, 2);
    EXPECT_EQ(red[static_cast<std::size_t>(PowerUp::Fireball)], 2);
    EXPECT_EQ(red[static_cast<std::size_t>(PowerUp::SkipMove)], 1);
    EXPECT_EQ(GamePlayAssetsManager::CountPowerUps(state, 3)[static_cast<std::size_t>(PowerUp::Kamikaze)], 1)
        << "seat 3's slots start at 24";
}

TEST_F(Registry, TablesAreNamedByBuyInWhenPublicAndByNumberWhenPrivate) {
    const auto& texts = core::LocalizationManager::instance();
    struct {
        bool offline;
        std::uint32_t id;
        std::uint16_t buyin;
        std::string name;
    } cases[] = {
        {false, 100000, 20, texts.GetLocalizedValue("Specialists")},
        {false, 123456, 18, texts.GetLocalizedValue("Specialists")},
        {false, 100000, 4000, texts.GetLocalizedValue("Millionaires")},
        {false, 200000, 7, "n/a"},
        {false, 99999, 20, texts.GetLocalizedValue("dialog_create_private_option") + "#99999"},
        {true, 100000, 20, texts.GetLocalizedValue("table_name_offline")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GamePlayAssetsManager::TableNameText(c.offline, c.id, c.buyin), c.name) << c.id << " " << c.buyin;

    GameSceneTest::Registry().RefreshTableName(100000, 1);
    EXPECT_EQ(GameSceneTest::Registry().tableName->text(), texts.GetLocalizedValue("Amateurs"));
    GameSceneTest::Registry().RefreshTablePot(400);
    EXPECT_EQ(GameSceneTest::Registry().tablePot->targetAmount(), 400);
}

TEST_F(Registry, TheSoundButtonCyclesAllSoundsNoMusicAndMute) {
    GamePlayAssetsManager& registry = GameSceneTest::Registry();
    auto shown = [&] {
        return std::array<bool, 3>{registry.soundIconAll->activeSelf(), registry.soundIconNoMusic->activeSelf(),
                                   registry.soundMute->activeSelf()};
    };
    EXPECT_EQ(shown(), (std::array<bool, 3>{true, false, false})) << "all sounds without a sound manager";
    registry.onSoundClick();
    EXPECT_EQ(shown(), (std::array<bool, 3>{false, true, false}));
    registry.onSoundClick();
    EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, true}));
    registry.onSoundClick();
    EXPECT_EQ(shown(), (std::array<bool, 3>{true, false, false}));
    registry.soundIconAll->SetActive(false);
    registry.onSoundClick();
    EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false})) << "with no icon shown a tap does nothing";
}

TEST_F(Registry, AutoModeNeedsAConnection) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->State("Idle", nullptr).Bool(GamePlayAssetsManager::AUTO_MODE_ENABLED);
    engine::Node& indicator = loop->scenes().ActiveScene().CreateRoot("AutoMode");
    GamePlayAssetsManager& registry = GameSceneTest::Registry();
    registry.autoMode = indicator.AddComponent<engine::Animator>(controller);
    registry.SetAutoMode(true, true);
    EXPECT_FALSE(registry.IsAutoModeEnabled()) << "not connected: nothing changes, nothing is sent";
    registry.DisableAutoPlayIfActive();
    EXPECT_FALSE(registry.IsAutoModeEnabled());
}

}  // namespace
