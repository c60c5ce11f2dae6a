// The way into an offline game from the menu's listener: the counter that sends the player online after ten
// offline games, the set-up choice becoming the offline host's room, and the host's granted join loading the
// game scene, all through the real dialog, TCP client and host.

#include <gtest/gtest.h>

#include <algorithm>

#include "menu_fixture.h"
#include "net/host/virtual_host.h"
#include "rules/configuration.h"
#include "ui/dialogs/popup_generic_info.h"

namespace menu_test {
namespace {

using LudoBot::Ludo::GameType;
using LudoBot::Ludo::LudoLogicConfiguration;
using LudoBot::Ludo::PlayerType;
using ui::PopupLocalGame;
using Seats = PopupLocalGame::Seats;

// Each test starts with the menu and its listener running. PlayOffline then takes the player's way
// through the real dialog, and CreateRoomLine reads back from the log what the listener asked of
// the host.
class OfflineGame : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Watching starts before the menu does, so a scene load it causes cannot be missed in
        // `loaded`.
        WatchSceneLoads();
        StartMenu();
    }

    // The menu's Offline button, then the choice made in the dialog and Play.
    void PlayOffline(const Seats& seats, std::uint8_t pieces, int level) {
        proxy->CreateOfflineGame(false);
        Seconds(1);
        ASSERT_TRUE(queue->IsPopupTypeShown<PopupLocalGame>());
        PopupLocalGame& dialog = LocalGame();
        // A toggle moves a seat from 2 to 0 to 1 and back to 2 (computer, empty, person), so the
        // wanted kind is at most two toggles away. A kind outside 0 to 2 would never come up and
        // the loop would not end.
        for (int seat = 0; seat < 4; ++seat)
            while (dialog._totalPlayers[static_cast<std::size_t>(seat)] != seats[static_cast<std::size_t>(seat)])
                dialog.togglePlayerSlot(seat);
        // The dialog switches between 2 and 4 pieces, so a single toggle is enough.
        if (dialog.piecesRequired != pieces) dialog.togglePiecesRequired();
        // `level` is a position on the bar, not a buy-in: 0 picks the table of 1 and 3 the table
        // of 20.
        dialog.SetPowerup(level);
        // Join closes the dialog only when the seats can start a game, so `seats` needs at least
        // two taken seats with a person among them.
        dialog.Join();
        Seconds(1);  // the slide-out, then the callback
    }

    // The room asked of the host, from the listener's log line.
    [[nodiscard]] std::string CreateRoomLine() const {
        // Searched from the newest line back, because a test that plays two games logs a line for
        // each and the first game's would otherwise be found again.
        const auto found = std::find_if(log.lines.rbegin(), log.lines.rend(), [](const std::string& line) {
            return line.find("creating offline room...") != std::string::npos;
        });
        return found == log.lines.rend() ? std::string() : *found;
    }
};

TEST_F(OfflineGame, TheEleventhOfflineGameWithoutTheServerIsRefused) {
    // The counter holds the games already played: 10 refuses the eleventh, while 9 below still
    // lets the tenth in.
    core::DataLoader::player().offline_counter = 10;
    proxy->CreateOfflineGame(false);
    Seconds(1);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericInfo>());
    EXPECT_EQ(ui::Popups::Get<ui::PopupGenericInfo>()->contentField->text(),
              core::LocalizationManager::instance().GetLocalizedValue("mainmenu_offline_requirement"));
    CloseShown();

    core::DataLoader::player().offline_counter = 9;
    proxy->CreateOfflineGame(false);
    Seconds(1);
    EXPECT_TRUE(queue->IsPopupTypeShown<PopupLocalGame>()) << "the tenth starts";
}

TEST_F(OfflineGame, TheChoiceBecomesTheHostsRoomAndIsRememberedForNextTime) {
    using R = LudoLogicConfiguration;
    // The cheapest table allows these three, and the table of 20 must allow all seven, so the two
    // cases cover both ends of the bar.
    constexpr std::uint32_t BASIC = R::RULE_POWERUP_VIP | R::RULE_POWERUP_SKIP | R::RULE_POWERUP_ALL_ON_BOARD;
    constexpr std::uint32_t ALL = BASIC | R::RULE_POWERUP_KAMIKAZE | R::RULE_POWERUP_DIE_NUMBER |
                                  R::RULE_POWERUP_TELEPORT | R::RULE_POWERUP_FIREBALL;
    // Seat kinds become host slots as 0 EMPTY, 1 CONNECTED and 2 ARMY_BOT, so {0, 2, 1, 2} gives
    // empty, bot, person, bot. Two people sharing the phone are both CONNECTED, as in the first
    // case.
    const struct {
        Seats seats;
        std::uint8_t pieces;
        int level;
        std::array<PlayerType, 4> slots;
        GameType type;
        std::uint16_t buyin;
        std::uint32_t rules;
        int mode;
    } cases[] = {
        {{1, 2, 0, 1},
         2,
         0,
         {PlayerType::CONNECTED, PlayerType::ARMY_BOT, PlayerType::EMPTY, PlayerType::CONNECTED},
         GameType::FREE_FOR_ALL_2_TO_WIN,
         1,
         BASIC,
         2},
        {{0, 2, 1, 2},
         4,
         3,
         {PlayerType::EMPTY, PlayerType::ARMY_BOT, PlayerType::CONNECTED, PlayerType::ARMY_BOT},
         GameType::FREE_FOR_ALL_4_TO_WIN,
         20,
         ALL,
         4},
    };
    // The saved counter goes up by one a game and must match this tally: 1 after the first case, 2
    // after the second.
    int games = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.seats));
        PlayOffline(c.seats, c.pieces, c.level);
        ++games;
        ASSERT_TRUE(app->tcp_client);
        const auto conf = app->tcp_client->GetVirtualHostConfiguration();
        ASSERT_TRUE(conf) << "the host is plugged";
        EXPECT_EQ(conf->PlayerSlots, c.slots);
        EXPECT_EQ(conf->GameType, c.type);
        EXPECT_EQ(conf->BuyIn, c.buyin);
        EXPECT_EQ(conf->rules, c.rules);
        EXPECT_EQ(conf->GlobalID, R::OFFLINE_ROOM_ID);
        EXPECT_NE(CreateRoomLine().find(fmt::format("mode:{}, buyin:{}", c.mode, c.buyin)), std::string::npos)
            << CreateRoomLine();
        EXPECT_TRUE(queue->IsPopupTypeShown<ui::PopupSimpleStatus>()) << "joining...";

        // Remembered in the saved record.
        core::DataLoader::Reset();
        // The record in memory has just been dropped, so the values checked below come from what
        // was saved and not from what the listener left in memory.
        core::DataLoader::player().load();
        const core::PlayerData& saved = core::DataLoader::player();
        EXPECT_EQ(saved.offline_counter, games);
        EXPECT_EQ(saved.offline_mode, c.pieces);
        EXPECT_EQ(saved.offline_power, c.buyin);
        EXPECT_EQ(
            (Seats{static_cast<std::uint8_t>(saved.offline_player1), static_cast<std::uint8_t>(saved.offline_player2),
                   static_cast<std::uint8_t>(saved.offline_player3), static_cast<std::uint8_t>(saved.offline_player4)}),
            c.seats);
        // The joining status is still up and has to go before the next case opens the set-up
        // dialog.
        queue->hideStatusPopup();
        Seconds(1);
    }
}

TEST_F(OfflineGame, TheHostsGrantedJoinLoadsTheGameSceneWithTheRoom) {
    ASSERT_FALSE(app->tcp_client) << "no server, so no client before the offline game";
    PlayOffline({1, 2, 2, 0}, 2, 1);
    ASSERT_TRUE(app->tcp_client);
    EXPECT_TRUE(proxy->IsHooked()) << "hooked at once on the client made for the game";
    EXPECT_TRUE(loaded.empty());

    // The client is pumped before each frame so that the host's answer can reach the listener. The
    // limit of 30 frames makes a join that is never granted fail at the check below instead of
    // hanging.
    for (int frame = 0; frame < 30 && loaded.empty(); ++frame) {
        PumpClient();
        loop.Step();
    }
    ASSERT_EQ(loaded, std::vector<std::string>{"GamePlay"});
    ASSERT_TRUE(app->current_room);
    EXPECT_EQ(app->current_room->getTypeCode(), net::RequestFactory::ENTER_ROOM_GRANTED);
    EXPECT_EQ(app->current_room_id, app->current_room->ID);
    EXPECT_EQ(app->current_room->state.ActionReason, 0u);
    EXPECT_EQ(core::DataLoader::player().SlotIndex, app->current_room->slot);
    EXPECT_EQ(ui::MainMenuCommunicationProxy::instance(), nullptr) << "the menu and its listener are gone";
    EXPECT_EQ(app->tcp_client->callback.listenerCount(), 0u) << "and unhooked";
}

TEST_F(OfflineGame, ASavedGameIsReplayedFromTheMenuBeforeAnyBoardExists) {
    // A game played for a while on its own host, recorded as it goes and captured, as a developer captures a
    // position during play.
    LudoLogicConfiguration conf;
    // The buy-in and the seats are set here so that the replay can be recognised by them further
    // down.
    conf.BuyIn = 20;
    conf.GameType = GameType::FREE_FOR_ALL_4_TO_WIN;
    conf.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
    conf.PlayerSlots = {PlayerType::ARMY_BOT, PlayerType::CONNECTED, PlayerType::EMPTY, PlayerType::ARMY_BOT};
    {
        // The block ends the recording host before the replay brings up a host of its own.
        net::VirtualHost recorder(conf, 7);
        for (int second = 0; second < 40; ++second) {
            // The clock has to move before the read, since the host only catches up with it there:
            // 40 passes play 40 seconds of the game.
            clock.Advance(std::chrono::seconds(1));
            (void)recorder.Read(nullptr, 0, 0);  // the host's clock steps as the client reads
            recorder.SaveCurrentGameState(false);
        }
        // A position past the opening is needed, or the replay's counter check could not tell a
        // captured game from a new one.
        ASSERT_GT(recorder.GetGameState().Counter, 2) << "the game moved on";
        recorder.SaveCurrentGameState(true);
    }
    ASSERT_TRUE(core::AppStorage::Folder().Exists("vhost_especial1.dat"));

    ASSERT_FALSE(app->tcp_client);
    // The 1 selects vhost_especial1.dat, the capture checked just above.
    proxy->LoadEspecialRecordedGame(1);
    ASSERT_TRUE(app->tcp_client) << "made for the replay";
    const auto replayed = app->tcp_client->GetVirtualHostConfiguration();
    ASSERT_TRUE(replayed);
    EXPECT_EQ(replayed->PlayerSlots, conf.PlayerSlots);
    EXPECT_EQ(replayed->BuyIn, 20);
    for (int frame = 0; frame < 30 && loaded.empty(); ++frame) {
        PumpClient();
        loop.Step();
    }
    ASSERT_EQ(loaded, std::vector<std::string>{"GamePlay"});
    ASSERT_TRUE(app->current_room);
    EXPECT_EQ(app->current_room->buyin, 20);
    EXPECT_GT(app->current_room->state.Counter, 0) << "the position captured, not a new game";
    EXPECT_EQ(core::DataLoader::player().offline_counter, 0) << "a replay is no new offline game";
}

}  // namespace
}  // namespace menu_test
