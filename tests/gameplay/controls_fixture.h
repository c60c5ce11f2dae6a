#pragma once
// The game scene with its local player's turn controls (the registry's, stepped once a frame), headless on a
// manual clock that moves with the steps: a die in every yard, and the local player in seat 0. `Connect` adds
// the connection owner with a stepped TCP client and the offline host plugged in, and a relay in place of the
// scene's package listener that hands the host's states to the board, which hands them on to the controls; `Seat` then
// puts a position into the host, which sends it like any state of a game.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board_scene_fixture.h"
#include "core/data/data_loader.h"
#include "core/data/saved_lines.h"
#include "core/utils/hashing.h"
#include "core/utils/key_value_codec.h"
#include "core/utils/text_files.h"
#include "engine/input/input.h"
#include "gameplay/board/layout/board_geometry.h"
#include "gameplay/controls/badge_letter.h"
#include "gameplay/controls/current_turn_ui_control.h"
#include "gameplay/controls/layout/turn_controls_layout.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/room/gameplay_communication_proxy.h"
#include "net/client/app_connection.h"
#include "net/client/socket_listener.h"
#include "net/client/tcp_client.h"
#include "net/support/net_settings.h"
#include "net/wire/records.h"
#include "rules/configuration.h"
#include "ui/dice/die_view.h"
#include "ui/dice/layout/die_view_layout.h"

namespace controls_test {

using gameplay::CurrentTurnUIControl;
using LudoBot::Ludo::GameState;
using Status = LudoLogicCodes::RoomStatus;
using Decision = LudoLogicCodes::PlayerDecision;
using Piece = LudoLogicCodes::PieceDecision;

inline constexpr std::uint8_t JAIL = 52;
// The top of a yard's pad, where a die stands until the board places the dice itself.
inline constexpr float YARD_PAD_TOP = 0.12f;

// Hands the host's states to the board (which hands them on to the scene's controls), and its rejections to
// the controls.
class StateRelay final : public net::SocketListenerTable {
public:
    StateRelay(gameplay::Board& board, CurrentTurnUIControl& controls) {
        setFunc(net::RequestFactory::GAME_STATE, [&board](const net::PackagePtr& record) {
            if (auto game = std::dynamic_pointer_cast<net::KelmGameStateDTO>(record)) board.SetState(game->state);
        });
        setFunc(net::RequestFactory::PLAYER_DECISION_REJECTED, [this, &controls](const net::PackagePtr& record) {
            if (auto refused = std::dynamic_pointer_cast<net::KelmDecisionRejectedDTO>(record)) {
                ++rejections;
                controls.DecisionRejected(refused->turn, refused->reason);
            }
        });
    }
    [[nodiscard]] std::string getDesc() const override { return "StateRelay"; }

    int rejections = 0;
};

class TurnControlsTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        test_support::UseNetTestSettings();
        gameplay::LudoLetterBubble::selected = Piece::NONE;
        gameplay::BadgeLetter::onlyOneBadge.reset();
        gameplay::BadgeLetter::onlyOneBadgeCounter = 0;
        BuildWithControls();
    }
    void TearDown() override {
        if (client && relay) client->removeListener(relay.get());
        GameSceneTest::TearDown();
    }

    void BuildWithControls(int width = 540, int height = 960) {
        Build(width, height);
        gameplay::Board& board = TheBoard();
        for (int seat = 0; seat < 4; ++seat) {
            auto& slot = board.dice[static_cast<std::size_t>(seat)];
            if (slot) continue;
            ui::DieView& die =
                ui::layout::BuildDieView(board.node(), "Die" + std::to_string(seat), core::AppStorage::Resources());
            die.node().transform().SetLocalPosition(gameplay::BoardGeometry::YardPosition(seat) +
                                                    glm::vec3(0, YARD_PAD_TOP, 0));
            slot = die;
        }
        // The scene's own controls, stepped by the registry; the scene's package listener is switched off, as
        // the relay stands in for it.
        gameplay::GamePlayAssetsManager& registry = Registry();
        controls = &registry.uiControl;
        if (auto* proxy = registry.node().GetComponent<gameplay::GamePlayCommunicationProxy>())
            proxy->SetEnabled(false);
        for (std::size_t i = 0; i < 4; ++i) built.badges[i] = registry.letterBadges[i].get();
        built.usePowerUps = registry.UsePowerUpsButton.get();
        built.abortPowerUps = registry.AbortPowerUpsButton.get();
        built.root = built.usePowerUps ? built.usePowerUps->parent() : nullptr;
        core::DataLoader::player().SlotIndex = 0;
        Step();
    }

    // One frame of the game on the manual clock; with a client, its timer and reader take a turn first.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            noon.Advance(std::chrono::nanoseconds(16'666'667));
            if (client) {
                client->TimerTurn();
                client->ReaderTurn();
            }
            loop->Step();
        }
    }
    // Steps until `done` holds; the frames that took, or -1 after `limit`.
    int StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) return frame;
            Step();
        }
        return -1;
    }

    // The board shows a state and hands it to the controls.
    void Hand(const GameState& state) { TheBoard().SetState(state); }
    // A running game with every piece in jail, `seat` acting in `status`, with die `face` rolled.
    static GameState Turn(Status status, int seat = 0, int face = 1) {
        GameState state = Running();
        state.RoomStatus = status;
        state.ActingPlayer = seat;
        state.FreshTurn = status == Status::FRESH_TURN_DECISION;
        state.RepeatTurn = status == Status::ROLL_AGAIN;
        state.DieValue[static_cast<std::size_t>(seat)] = static_cast<std::uint8_t>(face - 1);
        return state;
    }

    void PressAndRelease(engine::Key key) {
        loop->input().InjectKeyDown(key);
        Step();
        loop->input().InjectKeyUp(key);
        Step(2);  // the registry steps the controls before the buttons, so they take a choice a frame later
    }
    // A tap on the middle of seat `seat`'s die, as the screen shows it.
    void TapDie(int seat) {
        const glm::vec3 at = Die(seat).GetTatamiPosition();
        const glm::vec3 screen = Registry().mainCamera->WorldToScreenPoint(at);
        loop->input().InjectTouchDown(0, {screen.x, screen.y});
        Step();
        loop->input().InjectTouchUp(0, {screen.x, screen.y});
        Step();
    }

    [[nodiscard]] ui::DieView& Die(int seat) const { return *TheBoard().dice[static_cast<std::size_t>(seat)]; }
    // The roll is offered: the local die stands with its arrows and input is taken.
    [[nodiscard]] bool RollOffered() const { return Die(0).IsShowingTurnVisible() && !controls->decisionSent; }
    [[nodiscard]] bool UseButtonShown() const { return built.usePowerUps->activeSelf(); }
    [[nodiscard]] bool BoardIdle() const {
        return TheBoard().HowManyLudoPiecesMoving() == 0 && TheBoard().AreAllPiecesPositionsInSynch();
    }
    // The piece buttons that have risen in and take a choice.
    [[nodiscard]] std::vector<int> Selectable() const {
        std::vector<int> pieces;
        for (int i = 0; i < 4; ++i)
            if (built.badges[static_cast<std::size_t>(i)]->IsSelectable()) pieces.push_back(i);
        return pieces;
    }

    // ---- the offline host

    // With `plugHost` false the client has no host and no server: nothing it is given is sent.
    void Connect(bool plugHost = true, std::uint64_t seed = 3) {
        engine::Node& owner = loop->scenes().ActiveScene().CreateRoot("Connection");
        connection = &owner.AddComponent<net::AppConnection>();
        client = std::make_shared<net::KelmTCPClient>(net::KelmTCPClient::Threads::Stepped);
        connection->tcp_client = client;
        relay = std::make_unique<StateRelay>(TheBoard(), *controls);
        client->addListener(relay.get());
        if (plugHost) client->PlugVirtualHost(Table(), seed);
    }
    static LudoBot::Ludo::LudoLogicConfiguration Table() {
        LudoBot::Ludo::LudoLogicConfiguration conf;
        conf.GlobalID = LudoBot::Ludo::LudoLogicConfiguration::OFFLINE_ROOM_ID;
        conf.BuyIn = 100;
        conf.PlayerSlots = {LudoBot::Ludo::PlayerType::CONNECTED, LudoBot::Ludo::PlayerType::ARMY_BOT,
                            LudoBot::Ludo::PlayerType::ARMY_BOT, LudoBot::Ludo::PlayerType::ARMY_BOT};
        conf.rules = 127;
        return conf;
    }
    // Puts `state` into the host's room (through a recorded position, as the developer replay does); the host
    // sends it, and the relay hands it on, within the next steps.
    void Seat(GameState state) {
        state.Counter = ++_seated;
        std::vector<std::string> lines;
        const auto conf = Table();
        core::KeyValueCodec::addToTextLines(lines, "rules", conf.rules);
        core::KeyValueCodec::addToTextLines(lines, "buyin", conf.BuyIn);
        core::KeyValueCodec::addToTextLines(lines, "gametype", 0);
        for (std::size_t seat = 0; seat < 4; ++seat)
            core::KeyValueCodec::addToTextLines(lines, "slot" + std::to_string(seat),
                                                static_cast<int>(conf.PlayerSlots[seat]));
        core::KeyValueCodec::addToTextLines(lines, "state", core::Hashing::Base64Encode(state.ToArray()));
        ASSERT_TRUE(core::TextFiles::SaveTextFile(core::DataFilePath("vhost_especial1.dat"), lines));
        client->LoadVirtualHostState(1, true);
        ASSERT_GE(StepUntil([&] { return controls->state.Counter == state.Counter; }, 120), 0)
            << "the host never sent it";
    }
    [[nodiscard]] GameState HostState() const { return *client->GetVirtualHostGameState(); }

    // The scene's turn controls, filled in once the scene is built.
    CurrentTurnUIControl* controls = nullptr;
    gameplay::layout::BuiltTurnControls built;
    net::AppConnection* connection = nullptr;
    std::shared_ptr<net::KelmTCPClient> client;
    std::unique_ptr<StateRelay> relay;

private:
    std::uint16_t _seated = 100;
};

}  // namespace controls_test
