// The game scene's package listener: how game states reach the board (one a frame, the newest of a frame, every
// roll as a new die value), a result that waits for the board to rest, packages out of range, and the way out
// without a connection.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../net/wire_support.h"
#include "board_scene_fixture.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "gameplay/effects/power_up_anticipation.h"
#include "gameplay/layout/hud_parts.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "net/client/app_connection.h"
#include "net/wire/records.h"
#include "ui/avatar/player_avatar.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/dialogs/popups.h"

namespace {

using gameplay::GamePlayCommunicationProxy;
using LudoBot::Ludo::GameState;
using net::RequestFactory;
using Status = GameState::RoomStatusCode;

class RoomListener : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        core::DataLoader::player().SlotIndex = 0;
        Build();
        loop->scenes().Register(GamePlayCommunicationProxy::MAIN_MENU_SCENE,
                                [](engine::Scene& scene) { scene.CreateRoot("MenuStandIn"); });
        proxy = Registry().node().GetComponent<GamePlayCommunicationProxy>();
        ASSERT_NE(proxy, nullptr);
    }

    // The record the client makes of a package of `type` with `payload`.
    template <typename Record, typename Parser>
    std::shared_ptr<Record> Received(std::uint8_t type, const net::Bytes& payload) {
        return std::make_shared<Record>(net::wiretest::ReadOne<Parser>(reader, net::wiretest::Fixed(type, payload)));
    }
    std::shared_ptr<net::KelmGameStateDTO> StateRecord(const GameState& state) {
        const auto bytes = state.ToArray();
        return Received<net::KelmGameStateDTO, net::RequestGameStateArray>(RequestFactory::GAME_STATE,
                                                                           net::Bytes(bytes.begin(), bytes.end()));
    }
    static GameState Numbered(GameState state, std::uint16_t counter) {
        state.Counter = counter;
        return state;
    }

    GamePlayCommunicationProxy* proxy = nullptr;
    net::wiretest::Reader<> reader;
};

TEST_F(RoomListener, StatesOfOneFrameCollapseIntoTheNewestAndARepeatedCounterOnlyRefreshesPowerUps) {
    GameState out = Running();
    out.Position(0, 0) = 0;
    proxy->NewGameStateReceived(StateRecord(Numbered(out, 2)));
    proxy->NewGameStateReceived(StateRecord(Numbered(Running(), 3)));
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(Piece(0, 0).local_step, 52) << "the state of counter 2 never reached the board";
    }
    EXPECT_EQ(TheBoard().state.Counter, 3);

    // The same counter with a purchase owed and a power-up won: only the seat's power-ups follow.
    Registry().avatars[1]->setID("green");
    GameState same = Numbered(Running(), 3);
    same.AllowBuyPowerUp[1] = 1;
    same.Slot(1, 0) = static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Teleport);
    same.Position(2, 0) = 0;
    proxy->NewGameStateReceived(StateRecord(same));
    Step(2);
    EXPECT_EQ(TheBoard().state.AllowBuyPowerUp[1], 0);
    EXPECT_EQ(TheBoard().state.Position(2, 0), 52);
    EXPECT_TRUE(Registry().AlreadyAnimatingPowerup(1, LudoBot::Ludo::Domain::PowerUp::Teleport));
}

// Seat 0 rolls a 3 again and again: the board sees the face raised by 6 more each time, round to +0.
TEST_F(RoomListener, EveryRollReachesTheBoardAsANewDieValue) {
    std::vector<int> seen, expected;
    GameState roll = Running();
    roll.RoomStatus = Status::MOVE_PIECE;
    roll.DieValue[0] = 2;
    for (int k = 1; k <= 36; ++k) {
        proxy->NewGameStateReceived(StateRecord(Numbered(roll, static_cast<std::uint16_t>(10 + k))));
        Step();
        seen.push_back(TheBoard().state.DieValue[0]);
        expected.push_back(2 + (k <= 34 ? 6 * k : 6 * (k - 35)));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(ui::DieView::FaceOf(static_cast<std::uint8_t>(seen.back())), 3);

    // A roll whose state is replaced by the next turn's within one frame still reaches the board.
    const int before = TheBoard().state.DieValue[0];
    roll.DieValue[0] = 4;
    proxy->NewGameStateReceived(StateRecord(Numbered(roll, 60)));
    GameState next = roll;
    next.RoomStatus = Status::FRESH_TURN_DECISION;
    next.ActingPlayer = 1;
    proxy->NewGameStateReceived(StateRecord(Numbered(next, 61)));
    Step();
    EXPECT_EQ(TheBoard().state.Counter, 61);
    EXPECT_NE(TheBoard().state.DieValue[0], before) << "the roll was lost with its state";
    EXPECT_EQ(ui::DieView::FaceOf(static_cast<std::uint8_t>(TheBoard().state.DieValue[0])), 5);
}

TEST_F(RoomListener, AResultWaitsForTheBoardToRestAndHoldsLaterStatesBack) {
    GameState walk = Running();
    walk.Position(0, 0) = 0;
    proxy->NewGameStateReceived(StateRecord(Numbered(walk, 2)));
    Settle();
    walk.Position(0, 0) = 5;
    proxy->NewGameStateReceived(StateRecord(Numbered(walk, 3)));
    Step(3);
    ASSERT_GT(TheBoard().HowManyLudoPiecesMoving(), 0);

    auto over = std::make_shared<net::KelmGameOverDTO>(net::wiretest::ReadOne<net::RequestGameOver>(
        reader, net::wiretest::Fixed(RequestFactory::GAMEOVER, net::Bytes(24, 0))));
    proxy->GameOverResults(over);
    GameState after = walk;
    after.RoomStatus = Status::GAME_OVER;
    proxy->NewGameStateReceived(StateRecord(Numbered(after, 4)));
    int frames = 0;
    while (proxy->gameOverDTO && frames < 600) {
        EXPECT_EQ(TheBoard().state.Counter, 3) << "nothing is applied while the result waits";
        Step();
        ++frames;
    }
    EXPECT_FALSE(proxy->gameOverDTO) << "the result was never shown";
    EXPECT_EQ(Piece(0, 0).local_step, 5);
    Step();
    EXPECT_EQ(TheBoard().state.Counter, 4);
}

// With a TCP client the listener hooks its table in; an announcement for a seat no table has is dropped.
TEST_F(RoomListener, TheExperiencePackageAnnouncesItsSeatsPowerUpAndASeatOutOfRangeIsIgnored) {
    auto& owner = loop->scenes().ActiveScene().CreateRoot("Connection").AddComponent<net::AppConnection>();
    owner.clientThreads = net::KelmTCPClient::Threads::Stepped;
    owner.initializeTcpSocket(false);
    Step(2);
    const auto& handler = proxy->getCallbacks()[RequestFactory::EXPERIENCE];
    ASSERT_TRUE(handler) << "the listener never hooked in";
    gameplay::PowerUpAnticipation& announce = *Registry().powerupAnticipation;

    handler(Received<net::KelmExperiencePowerupDTO, net::Request1Byte>(RequestFactory::EXPERIENCE, {4}));
    EXPECT_FALSE(announce.IsShowing());
    handler(Received<net::KelmExperiencePowerupDTO, net::Request1Byte>(RequestFactory::EXPERIENCE, {2}));
    EXPECT_TRUE(announce.IsShowing());
    EXPECT_EQ(announce.selected, static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Experience));

    // The answers to a coin claim made from the table's shop reach the table too.
    for (const std::uint8_t code : {RequestFactory::PROCESS_PURCHASE, RequestFactory::GET_PURCHASES_TOKEN})
        EXPECT_TRUE(proxy->getCallbacks()[code]) << "no handler for " << int{code};
}

TEST_F(RoomListener, TheBackKeyWithoutAConnectionGoesBackToTheMainMenu) {
    loop->input().InjectKeyDown(engine::Key::Escape);
    Step();
    loop->input().InjectKeyUp(engine::Key::Escape);
    Step(3);
    EXPECT_EQ(loop->scenes().ActiveScene().name(), GamePlayCommunicationProxy::MAIN_MENU_SCENE);
}

// With others at the table the back key asks first; pressed again while another dialog holds the question
// back, it leaves no pile of questions to answer one after another.
TEST_F(RoomListener, TheBackKeyAsksToLeaveOnceHoweverOftenItIsPressedBehindAnotherDialog) {
    engine::Node& dialogs = gameplay::layout::ScreenCanvas(loop->scenes().ActiveScene(), "--POPUPS--");
    ui::BuildPopups(dialogs, *theme);
    Registry().avatars[0]->setID("first");
    Registry().avatars[1]->setID("second");
    ui::PopupGenericInfo::show("a_title", "a_text");
    Step(30);
    ui::Popups& popups = *ui::Popups::instance();
    ASSERT_TRUE(popups.IsPopupTypeShown<ui::PopupGenericInfo>());
    for (int press = 0; press < 3; ++press) {
        loop->input().InjectKeyDown(engine::Key::Escape);
        Step();
        loop->input().InjectKeyUp(engine::Key::Escape);
        Step();
    }
    popups.ShownPopup()->hide();
    Step(30);
    ASSERT_TRUE(popups.IsPopupTypeShown<ui::PopupGenericConfirm>()) << "the back key never asked";
    ui::Popups::Get<ui::PopupGenericConfirm>()->onConfirmNo();
    Step(30);
    EXPECT_FALSE(popups.isThereAnyPopupShown()) << "asked again after the answer";
    EXPECT_NE(loop->scenes().ActiveScene().name(), GamePlayCommunicationProxy::MAIN_MENU_SCENE);
}

TEST_F(RoomListener, TheLeaveButtonLeavesAsTheBackKeyDoes) {
    engine::Node* leave = loop->scenes().ActiveScene().Find("LeaveButton");
    ASSERT_NE(leave, nullptr) << "the table has no way out";
    auto* button = leave->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Raise();
    Step(3);
    EXPECT_EQ(loop->scenes().ActiveScene().name(), GamePlayCommunicationProxy::MAIN_MENU_SCENE);
}

}  // namespace
