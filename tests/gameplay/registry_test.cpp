/*
 * Drives the GamePlayAssetsManager of a built game scene and reads back what it leaves in the
 * background material, the labels, the icons and the auto mode notice. The fixture builds a scene
 * for each of its tests, while power-up counting works on a bare game state and so runs without
 * one. Flashes, the hue sweep and the blinking notice advance with Step, which ties the expected
 * values to the exact number of frames stepped. The localization manager is reached through a
 * shared instance, so a test that changes its language has to change it back.
 */
#include "board_scene_fixture.h"
#include "core/localization/localization_manager.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "net/client/app_connection.h"
#include "net/client/tcp_client.h"
#include "rules/configuration.h"

namespace {

using gameplay::GamePlayAssetsManager;
using LudoBot::Ludo::Domain::PowerUp;

// Within this class the name Registry means the class itself and hides the base's function of that
// name. The tests therefore have to write GameSceneTest::Registry() in full to reach the scene's
// manager.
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
    // The manager has to be looked up again, as the first pointer belongs to the scene that was
    // replaced. Comparing the two pointers would prove little, since a new object may get the old
    // one's address; the checks look at the new board instead.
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
    // The rise is 0.075 a frame, so a second full step would give 0.15; the limit cuts it to 0.125
    // and the state turns to -1 for the fall.
    Step();
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::BRIGHTNESS), 0.125f) << "held at the limit";
    EXPECT_EQ(registry.backgroundFlashState(), -1);
    // Falling by 0.015 a frame, eight frames leave 0.125 - 0.12 = 0.005. The ninth would go below
    // zero, so it ends the flash and puts brightness at 0 and saturation at 1.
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
    // The sweep moves 6 degrees a frame: -354 after the first and -354 + 118 * 6 = 354 after the
    // 119th. The 120th would reach 360, the same hue as 0, and there the sweep stops and the
    // property returns to 0.
    Step(118);
    EXPECT_TRUE(registry.hueSweepRunning());
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::HUE), 354);
    Step();
    EXPECT_FALSE(registry.hueSweepRunning());
    EXPECT_FLOAT_EQ(Background(GamePlayAssetsManager::HUE), 0);
}

TEST(RegistryPowerUps, AreCountedPerSeatWithoutNoneAndVip) {
    // Slots are addressed by seat and place, eight to a seat, and the result is indexed by the
    // power-up's own value. The two Fireballs in places 3 and 5 of seat 2 thus add up in one
    // entry, and the untouched seat 0 yields zeros throughout.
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
    // Expected names come from the same lookup the manager's texts use, so rewording a translation
    // does not break the table below.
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

// Arabic lookups come back already in display order: laying them out again would reverse the table's name.
TEST_F(Registry, ArabicTableNamesAreDrawnInTheOrderTheLookupGives) {
    auto& texts = core::LocalizationManager::instance();
    texts.load("ar");
    GamePlayAssetsManager& registry = GameSceneTest::Registry();
    registry.RefreshTableName(100000, 1);
    // The Arabic results are copied into locals before English is loaded again, because the second
    // RefreshTableName overwrites the label they are read from.
    const bool amateursOrdered = registry.tableName->visualOrder();
    const std::string amateurs = registry.tableName->text(), lookup = texts.GetLocalizedValue("Amateurs");
    const std::string privateRoom = GamePlayAssetsManager::TableNameText(false, 99999, 20);
    const std::string privateName = texts.GetLocalizedValue("dialog_create_private_option");
    texts.load("en");
    registry.RefreshTableName(100000, 1);

    EXPECT_TRUE(amateursOrdered);
    EXPECT_EQ(amateurs, lookup);
    EXPECT_EQ(privateRoom, "99999#" + privateName) << "the number reads after the name, from the right";
    EXPECT_FALSE(registry.tableName->visualOrder()) << "back in English the label orders its text again";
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
    // The current mode is taken from whichever icon is active, so with the last one hidden there
    // is no mode to advance from.
    registry.soundIconAll->SetActive(false);
    registry.onSoundClick();
    EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false})) << "with no icon shown a tap does nothing";
}

TEST_F(Registry, AutoModeNeedsAConnectionAndItsNoticeBlinksWhileItIsOn) {
    GamePlayAssetsManager& registry = GameSceneTest::Registry();
    ASSERT_TRUE(registry.autoMode) << "the scene builds the indicator";
    engine::Node& notice = *registry.autoMode->node().Find("Text");
    const engine::Node& pill = *registry.autoMode->node().Find("Pill");
    // Each call also checks that the pill agrees with the text, so every use below covers both
    // nodes.
    const auto shown = [&notice, &pill] {
        const bool text = notice.GetComponent<engine::Label>()->enabled();
        EXPECT_EQ(pill.activeSelf(), text) << "the pill follows the notice";
        return text;
    };
    registry.SetAutoMode(true, true);
    Step(5);
    EXPECT_FALSE(registry.IsAutoModeEnabled()) << "not connected: nothing changes, nothing is sent";
    EXPECT_FALSE(shown());
    registry.DisableAutoPlayIfActive();
    EXPECT_FALSE(registry.IsAutoModeEnabled());

    // Against the offline host the client counts as connected.
    auto& connection = loop->scenes().ActiveScene().CreateRoot("Connection").AddComponent<net::AppConnection>();
    connection.tcp_client = std::make_shared<net::KelmTCPClient>(net::KelmTCPClient::Threads::Stepped);
    LudoBot::Ludo::LudoLogicConfiguration table;
    table.GlobalID = LudoBot::Ludo::LudoLogicConfiguration::OFFLINE_ROOM_ID;
    // The host is plugged in before auto mode is requested again; the same request without a
    // connection was refused above.
    connection.tcp_client->PlugVirtualHost(table, 1);
    registry.SetAutoMode(true, false);
    EXPECT_TRUE(registry.IsAutoModeEnabled());
    EXPECT_TRUE(shown());
    // At 60 frames a second a quarter of a second is 15 frames, so 18 steps land in the first dark
    // phase and 33 in the next lit one.
    Step(18);
    EXPECT_FALSE(shown()) << "a quarter of a second on, then off";
    Step(15);
    EXPECT_TRUE(shown());
    registry.DisableAutoPlayIfActive();
    EXPECT_FALSE(registry.IsAutoModeEnabled());
    // Forty frames outlast the 33 in which the notice went dark and came back, so a blink still
    // running would show up here.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        EXPECT_FALSE(shown()) << "gone for good once off";
    }
}

}  // namespace
