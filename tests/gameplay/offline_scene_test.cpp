// The real game scene playing an offline game from the room's creation to its result: the connection owner and
// the dialog queue live across loads as in the game, the offline host (seeded) seats the person in seat 0 and
// three bots, and the scene's own package listener hands every state to the board. The person plays by the
// turn controls' keys, as a player would: space rolls the die, a piece's letter moves it. With a GL ES context
// and LUDO_SAVE_FRAMES=/some/dir, frames of the game are saved as offline_*.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "board_scene_fixture.h"
#include "core/data/data_loader.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/event_system.h"
#include "gameplay/controls/badge_letter.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/dialogs/popup_game_over_offline.h"
#include "gameplay/dialogs/popup_power_up_shop.h"
#include "gameplay/effects/power_up_acquire_anim.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "net/client/app_connection.h"
#include "net/client/tcp_client.h"
#include "net/support/net_settings.h"
#include "rules/configuration.h"
#include "support/hidden_window.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_local_game.h"
#include "ui/dialogs/popups.h"
#include "ui/dice/die_view.h"

namespace {

using LudoBot::Ludo::LudoLogicConfiguration;
using LudoBot::Ludo::PlayerType;
using Status = LudoLogicCodes::RoomStatus;

class OfflineGameScene : public GameSceneTest {
protected:
    static constexpr const char* BOOT = "Boot";
    static constexpr int WIDTH = 540, HEIGHT = 960;

    void SetUp() override {
        GameSceneTest::SetUp();
        test_support::UseNetTestSettings();
        gameplay::LudoLetterBubble::selected = LudoLogicCodes::PieceDecision::NONE;
        gameplay::BadgeLetter::onlyOneBadge.reset();
        gameplay::BadgeLetter::onlyOneBadgeCounter = 0;
        if (std::getenv("LUDO_SAVE_FRAMES")) OpenWindow();

        loop = std::make_unique<engine::Loop>();
        loop->input().InjectScreen(renderer ? renderer->width() : WIDTH, renderer ? renderer->height() : HEIGHT, 0);
        const ui::Theme* shared = theme.get();
        // What the loading scene leaves for the whole run: the connection owner and the dialog queue.
        loop->scenes().Register(BOOT, [shared](engine::Scene& scene) {
            auto& owner = scene.CreateRoot("--CONNECTION--").AddComponent<net::AppConnection>();
            owner.clientThreads = net::KelmTCPClient::Threads::Stepped;
            engine::Node& popups = gameplay::layout::ScreenCanvas(scene, "--POPUPS--");
            ui::BuildPopups(popups, *shared);
            popups.AddComponent<engine::EventSystem>();
            engine::SceneManager::Current().DontDestroyOnLoad(popups);
        });
        loop->scenes().Register(gameplay::GamePlayCommunicationProxy::MAIN_MENU_SCENE,
                                [](engine::Scene& scene) { scene.CreateRoot("MenuStandIn"); });
        loop->scenes().Register(SCENE, [shared](engine::Scene& scene) {
            gameplay::layout::BuildGamePlayScene(scene, *shared, core::AppStorage::Resources());
        });
        loop->scenes().LoadScene(BOOT);
        loop->Step();
        app = net::AppConnection::instance();
        ASSERT_NE(app, nullptr);
        app->initializeTcpSocket(false);
    }
    // The offline set-up's Play: the person in seat 0 against three bots, the seats kept as the set-up does.
    void CreateOfflineRoom() {
        core::PlayerData& player = core::DataLoader::player();
        player.offline_player1 = ui::PopupLocalGame::SEAT_PERSON;
        player.offline_player2 = player.offline_player3 = player.offline_player4 = ui::PopupLocalGame::SEAT_CPU;
        LudoLogicConfiguration conf;
        conf.GlobalID = LudoLogicConfiguration::OFFLINE_ROOM_ID;
        conf.BuyIn = 100;
        conf.PlayerSlots = {PlayerType::CONNECTED, PlayerType::ARMY_BOT, PlayerType::ARMY_BOT, PlayerType::ARMY_BOT};
        conf.rules = 127;
        app->tcp_client->PlugVirtualHost(conf, 7);
        app->tcp_client->CreateRoom(0, conf.BuyIn, 0, "");
    }
    // As the main menu does: the room is created from the menu, and the grant loads the game scene.
    void JoinFromTheMenu() {
        menu = std::make_unique<MenuStandIn>();
        app->tcp_client->addListener(menu.get());
        app->SetListenerAsHooked(true);
        CreateOfflineRoom();
        for (int frame = 0; frame < 600 && !menu->granted; ++frame) Frame();
        ASSERT_TRUE(menu->granted) << "the room was never granted";
        app->tcp_client->removeListener(menu.get());
        app->SetListenerAsHooked(false);
        loop->scenes().LoadScene(SCENE);
        Frame();
    }
    // The game scene first, then the room.
    void JoinInTheGameScene() {
        loop->scenes().LoadScene(SCENE);
        Frame(3);  // the listener hooks into the client
        CreateOfflineRoom();
    }

    // Stands in for the main menu's listener: keeps the granted room as the menu does.
    class MenuStandIn final : public net::SocketListenerTable {
    public:
        MenuStandIn() {
            setFunc(net::RequestFactory::ENTER_ROOM_GRANTED, [this](const net::PackagePtr& record) {
                auto room = std::dynamic_pointer_cast<net::KelmPellicsRoomInfoDTO>(record);
                net::AppConnection* owner = net::AppConnection::instance();
                if (!room || !owner) return;
                core::DataLoader::player().SlotIndex = room->slot;
                room->state.ActionReason = 0;
                owner->current_room = room;
                owner->current_room_id = room->ID;
                granted = true;
            });
        }
        [[nodiscard]] std::string getDesc() const override { return "MenuStandIn"; }
        bool granted = false;
    };

    void TearDown() override {
        loop.reset();
        renderer.reset();
        window.reset();
        GameSceneTest::TearDown();
    }

    void OpenWindow() {
        std::string why;
        test_support::OpenHiddenWindow(WIDTH, HEIGHT, window, renderer, why);
    }
    void Save(const std::string& name) {
        if (!renderer) return;
        renderer->Draw(loop->scenes());
        test_support::SaveFrame(*renderer, name);
    }

    // One frame on the manual clock; the client's timer and reader take their turn first.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            noon.Advance(std::chrono::nanoseconds(16'666'667));
            if (app && app->tcp_client) {
                app->tcp_client->TimerTurn();
                app->tcp_client->ReaderTurn();
            }
            loop->Step();
        }
    }
    void Press(engine::Key key) {
        loop->input().InjectKeyDown(key);
        Frame();
        loop->input().InjectKeyUp(key);
        Frame();
    }

    [[nodiscard]] gameplay::CurrentTurnUIControl& Controls() const { return Registry().uiControl; }
    [[nodiscard]] bool RollOffered() const {
        const ui::DieView* die = TheBoard().dice[0].get();
        return die && die->IsShowingTurnVisible() && !Controls().decisionSent;
    }
    // A power-up icon on its way to an avatar.
    [[nodiscard]] bool IconInFlight() const {
        for (const engine::Node* child : Registry().canvas_ui->Children())
            if (const auto* flying = child->GetComponent<gameplay::PowerUpAcquireAnim>();
                flying && flying->state == gameplay::PowerUpAcquireAnim::AnimSTate::MOVING && flying->timer > 0.6f)
                return true;
        return false;
    }
    [[nodiscard]] static bool ShopShown() {
        ui::Popups* queue = ui::Popups::instance();
        auto* dialog = ui::Popups::Get<gameplay::PopupPowerUpShop>();
        return queue && dialog && queue->IsPopupTypeShown<gameplay::PopupPowerUpShop>() && dialog->node().activeSelf();
    }
    [[nodiscard]] bool GameOverShown() const {
        ui::Popups* queue = ui::Popups::instance();
        auto* dialog = ui::Popups::Get<gameplay::PopupGameOverOffline>();
        return queue && dialog && queue->IsPopupTypeShown<gameplay::PopupGameOverOffline>() &&
               dialog->node().activeSelf();
    }

    // Plays the joined game to its result: the person rolls and moves by keys, and buys what the shop offers;
    // the result dialog shows over the board at rest on the host's last state.
    void PlayToTheResult(const std::string& shots) {
        // The room is joined: the seats show the person and the bots, and the game starts by itself.
        ASSERT_TRUE(app->tcp_client->IsVirtualHostPlugged());
        int frame = 0;
        for (; frame < 600 && !app->current_room; ++frame) Frame();
        ASSERT_TRUE(app->current_room) << "the room was never granted";
        EXPECT_EQ(Registry().TotalAvatarsUsed(), 4);
        Save(shots + "_joined.png");

        int rolls = 0, moves = 0, purchases = 0;
        bool savedMidGame = false, savedChoice = false, savedFlight = false;
        constexpr int FRAME_LIMIT = 200'000;
        for (frame = 0; frame < FRAME_LIMIT && !GameOverShown(); ++frame) {
            if (ShopShown()) {
                // A question mark collected: the shop offers a power-up; Buy takes the one chosen.
                Frame(30);
                ui::Popups::Get<gameplay::PopupPowerUpShop>()->Confirm();
                ++purchases;
                Frame();
            } else if (RollOffered()) {
                Press(engine::Key::Space);
                ++rolls;
            } else if (const int piece = FirstSelectable(); piece >= 0 && !Controls().decisionSent) {
                if (!savedChoice && moves >= 12) {
                    Frame(2);  // the bubbles over the board are laid out
                    Save(shots + "_choice.png");
                    savedChoice = true;
                }
                Press(gameplay::BadgeLetter::LetterKey(piece));
                ++moves;
            } else {
                Frame();
            }
            if (!savedFlight && IconInFlight()) {
                Save(shots + "_power_up_flight.png");
                savedFlight = true;
            }
            if (!savedMidGame && moves == 12) {
                Save(shots + "_mid_game.png");
                savedMidGame = true;
            }
        }
        const auto stalled = app->tcp_client->GetVirtualHostGameState();
        ui::Popups* queue = ui::Popups::instance();
        const ui::BasePopup* shown = queue ? queue->ShownPopup() : nullptr;
        ASSERT_TRUE(GameOverShown()) << "no result after " << frame << " frames, " << rolls << " rolls, " << moves
                                     << " moves, " << purchases << " purchases; host status "
                                     << ::RoomStatusName(stalled->RoomStatus) << " seat " << int(stalled->ActingPlayer)
                                     << ", controls at " << ::RoomStatusName(Controls().state.RoomStatus) << " sent "
                                     << Controls().decisionSent << ", dialog "
                                     << (shown ? typeid(*shown).name() : "none");
        EXPECT_GT(rolls, 10);
        EXPECT_GT(moves, 10);
        Frame(60);  // the dialog has risen in
        Save(shots + "_game_over.png");

        // The board rests on the host's last state.
        const auto host = app->tcp_client->GetVirtualHostGameState();
        ASSERT_TRUE(host);
        EXPECT_EQ(host->RoomStatus, Status::GAME_OVER);
        EXPECT_EQ(TheBoard().HowManyLudoPiecesMoving(), 0);
        EXPECT_TRUE(TheBoard().AreAllPiecesPositionsInSynch());
        for (int seat = 0; seat < 4; ++seat)
            for (int i = 0; i < 4; ++i) EXPECT_EQ(TheBoard().state.Position(seat, i), host->Position(seat, i));
    }

    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    net::AppConnection* app = nullptr;
    std::unique_ptr<MenuStandIn> menu;
};

TEST_F(OfflineGameScene, ThePersonPlaysByTheControlsAgainstThreeBotsToTheResult) {
    JoinInTheGameScene();
    PlayToTheResult("offline");
}

TEST_F(OfflineGameScene, ARoomJoinedFromTheMenuIsTakenUpByTheGameSceneAndPlaysToTheResult) {
    JoinFromTheMenu();
    PlayToTheResult("offline_menu");

    // Exit leaves the room: the host is unplugged and the main menu loads.
    ui::Popups::Get<gameplay::PopupGameOverOffline>()->dismiss();
    for (int frame = 0;
         frame < 600 && loop->scenes().ActiveScene().name() != gameplay::GamePlayCommunicationProxy::MAIN_MENU_SCENE;
         ++frame)
        Frame();
    EXPECT_EQ(loop->scenes().ActiveScene().name(), gameplay::GamePlayCommunicationProxy::MAIN_MENU_SCENE);
    EXPECT_FALSE(app->tcp_client->IsVirtualHostPlugged());
    EXPECT_FALSE(app->current_room);
}

}  // namespace
