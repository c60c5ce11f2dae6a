// The developer harnesses on the game board: the rules running right on the board with both persons playing
// through the ordinary turn controls, the serialisation check of every state, and the two bot harnesses
// playing on a key press.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board_scene_fixture.h"
#include "engine/input/input.h"
#include "gameplay/controls/badge_letter.h"
#include "gameplay/controls/ludo_letter_bubble.h"
#include "gameplay/dialogs/popup_use_power_up_panel.h"
#include "gameplay/harness/bot_harnesses.h"
#include "gameplay/harness/layout/harness_layout.h"
#include "gameplay/harness/state_tester.h"
#include "ui/dialogs/popups.h"

namespace {

using gameplay::layout::HarnessKind;
using Status = LudoLogicCodes::RoomStatus;

// Runs a developer harness in place of the usual game scene. The log listener sorts lines while
// the loop steps: errors go to `errors`, which a run of play should leave empty, and what
// StateTester says goes to `testerLines`.
class HarnessScene : public GameSceneTest {
protected:
    static constexpr const char* HARNESS = "Harness";

    void SetUp() override {
        GameSceneTest::SetUp();
        // These are static and would carry a choice or a badge from one test into the next.
        gameplay::LudoLetterBubble::selected = LudoLogicCodes::PieceDecision::NONE;
        gameplay::BadgeLetter::onlyOneBadge.reset();
        gameplay::BadgeLetter::onlyOneBadgeCounter = 0;
        logged = engine::Log::Listeners().Connect([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Error) errors.emplace_back(line.text);
            if (line.source == "StateTester") testerLines.emplace_back(line.text);
        });
    }

    // Replaces the loop and its scene with a fresh harness. References taken from an earlier
    // harness are dead after this, so a test that builds two must finish reading the first one
    // before the second call.
    void BuildHarness(HarnessKind kind) {
        loop.reset();
        loop = std::make_unique<engine::Loop>();
        // The screen size is given before the scene is loaded, so the layout is built for portrait
        // from the start.
        loop->input().InjectScreen(540, 960, 0);
        const ui::Theme* shared = theme.get();
        // The scene builder keeps a plain pointer to the theme, which the fixture has to hold for
        // as long as the loop may build the scene.
        loop->scenes().Register(HARNESS, [shared, kind](engine::Scene& scene) {
            gameplay::layout::BuildHarnessScene(scene, *shared, core::AppStorage::Resources(), kind);
        });
        loop->scenes().LoadScene(HARNESS);
        loop->Step();
    }
    template <typename T>
    [[nodiscard]] T& Harness() const {
        T* harness = loop->scenes().FindFirstRootWith<T>();
        EXPECT_NE(harness, nullptr);
        return *harness;
    }
    [[nodiscard]] std::string StatusText() const {
        const engine::Node* node = loop->scenes().ActiveScene().Find(gameplay::layout::HarnessNames::STATUS);
        const engine::Label* label = node ? node->GetComponent<engine::Label>() : nullptr;
        // A scene with no status node or label also gives an empty text.
        return label ? label->text() : "";
    }
    // The key is down for one frame and up in the next, so a press costs two frames and the same
    // key can be pressed again straight after.
    void Press(engine::Key key) {
        loop->input().InjectKeyDown(key);
        Step();
        loop->input().InjectKeyUp(key);
        Step();
    }

    engine::Connection logged;
    std::vector<std::string> errors;
    std::vector<std::string> testerLines;
};

// Uses no scene, so it listens to the log itself. The good state must pass without an error before
// the damaged one is tried, which shows that the single error comes from the damage.
TEST(StateTesterCheck, AStateThatPacksBackEqualPassesAndOneThatCannotIsReported) {
    std::vector<std::string> errors;
    auto logged = engine::Log::Listeners().Connect([&](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) errors.emplace_back(line.text);
    });
    // The expected error is kept out of the output while the listener still receives it. The
    // checks up to RestoreSink() are EXPECTs, which do not leave the test, so the sink is restored
    // even when one fails.
    engine::Log::SilenceSink();
    LudoBot::Ludo::GameState damaged = gameplay::StateTester::PreparedState();
    damaged.ActionReason |= 0x0F000000u;  // beyond the action code's bits: lost in the packed form
    EXPECT_TRUE(gameplay::StateTester::ValidateSerialization(gameplay::StateTester::PreparedState()));
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(gameplay::StateTester::ValidateSerialization(damaged));
    EXPECT_EQ(errors, std::vector<std::string>{gameplay::StateTester::VALIDATION_ERROR});
    engine::Log::RestoreSink();
}

// The room starts from the prepared state, the bots play their seats, and each person in turn becomes the
// local player and plays a roll and a move through the turn controls, as one would with the keys.
TEST_F(HarnessScene, BothPersonsPlayTheRulesOnTheBoardThroughTheTurnControls) {
    BuildHarness(HarnessKind::State);
    auto& tester = Harness<gameplay::StateTester>();
    const auto& controls = Registry().uiControl;

    std::array<bool, 4> moved{};
    std::array<std::uint8_t, 4> before{};
    // -1 means that no move is waiting for its result; otherwise this is the seat whose positions
    // are in `before`.
    int pendingSeat = -1;
    std::uint16_t pendingCounter = 0;
    bool startedPrepared = false;
    // Ends when seats 1 and 3 have both moved, or after 20000 frames if play stalls.
    for (int frame = 0; frame < 20000 && !(moved[1] && moved[3]); ++frame) {
        const auto& live = tester.ludoLogic.GameState();
        // Seat 2's fourth piece at HEAVEN_POSITION is the mark of the prepared state; it is looked
        // for once the room has counted its first state.
        if (!startedPrepared && live.Counter > 0)
            startedPrepared = live.Position(2, 3) == LudoBot::Ludo::Domain::HEAVEN_POSITION;
        // A move is judged when the room has a newer state and is no longer waiting for a piece to
        // be chosen. One changed position among the seat's four is enough.
        if (pendingSeat >= 0 && live.Counter != pendingCounter && live.RoomStatus != Status::MOVE_PIECE) {
            for (int i = 0; i < 4; ++i)
                if (live.Position(pendingSeat, i) != before[static_cast<std::size_t>(i)])
                    moved[static_cast<std::size_t>(pendingSeat)] = true;
            pendingSeat = -1;
        }
        const int acting = live.ActingPlayer;
        const bool person = acting == 1 || acting == 3;
        // The controls must have caught up with the room, which equal counters show, and must not
        // have sent a decision for this state already. A key pressed earlier would meet controls
        // still showing an older state.
        if (person && controls.IsLocalTurn() && !controls.decisionSent && controls.state.Counter == live.Counter) {
            if (live.RoomStatus == Status::FRESH_TURN_DECISION || live.RoomStatus == Status::ROLL_AGAIN) {
                EXPECT_EQ(gameplay::CurrentTurnUIControl::LocalSeat(), acting);
                Press(engine::Key::Space);
                // Press() has already stepped two frames, so the state is read afresh before
                // anything else is decided.
                continue;
            }
            if (const int piece = FirstSelectable(); live.RoomStatus == Status::MOVE_PIECE && piece >= 0) {
                // Noted before the key goes down, because the room may play the move during the
                // two frames of the press.
                for (int i = 0; i < 4; ++i) before[static_cast<std::size_t>(i)] = live.Position(acting, i);
                pendingSeat = acting;
                pendingCounter = live.Counter;
                Press(gameplay::BadgeLetter::LetterKey(piece));
                continue;
            }
        }
        Step();
    }
    EXPECT_TRUE(startedPrepared) << "the set-up took the prepared state";
    EXPECT_TRUE(moved[1]) << "green moved a piece by its letter";
    EXPECT_TRUE(moved[3]) << "blue moved a piece by its letter";
    // The message is put together just when the check fails, so front() is not reached with an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A power-up chosen in the turn controls (here as the power-up panel leaves it: the power-up and then the
// piece) is played by the room for the acting person.
TEST_F(HarnessScene, APowerUpChosenInTheTurnControlsIsPlayedByTheRoom) {
    BuildHarness(HarnessKind::State);
    ASSERT_NE(ui::Popups::Get<gameplay::PopupUsePowerUpPanelUI>(), nullptr) << "the panel is on the harness's queue";
    auto& tester = Harness<gameplay::StateTester>();
    auto& controls = Registry().uiControl;
    const auto& live = tester.ludoLogic.GameState();
    // Seat 1 is ready to decide when the room waits for its roll, the controls treat it as the
    // local player, its die shows the turn and nothing has been sent yet.
    const auto offered = [&] {
        const ui::DieView* die = TheBoard().dice[1].get();
        return live.ActingPlayer == 1 && live.RoomStatus == Status::FRESH_TURN_DECISION && controls.IsLocalTurn() &&
               die && die->IsShowingTurnVisible() && !controls.decisionSent;
    };
    for (int frame = 0; frame < 3000 && !offered(); ++frame) Step();
    // The loop also ends at its frame limit, so the turn and the jailed piece are confirmed before
    // the power-up relies on them.
    ASSERT_EQ(live.ActingPlayer, 1);
    ASSERT_EQ(live.Position(1, 3), LudoBot::Ludo::Domain::JAIL_POSITION);

    // The power-up and the piece are set with no frame between them, so the controls find the
    // choice complete. MOVE_PIECE_D is the fourth piece, index 3 in the positions checked here.
    controls.powerupDecision = LudoLogicCodes::PlayerDecision::POWERUP_VIP;
    gameplay::LudoLetterBubble::selected = LudoLogicCodes::PieceDecision::MOVE_PIECE_D;
    const std::uint16_t before = live.Counter;
    for (int frame = 0; frame < 300 && live.Counter == before; ++frame) Step();
    EXPECT_EQ(live.Position(1, 3), 0) << "the jailed piece stands on its start";
    // -1 is no seat, so the check for 1 below also proves that the call filled it in.
    int player = -1;
    const auto played = LudoLogic::DeserializeAction(live.ActionReason, player);
    // The cast gives null if the room's last action was something other than a power-up.
    const auto* powerUp = dynamic_cast<const LudoBot::Ludo::PowerUpAction*>(played.get());
    ASSERT_NE(powerUp, nullptr);
    EXPECT_EQ(powerUp->PowerUp(), LudoBot::Ludo::Domain::PowerUp::VipOption);
    EXPECT_EQ(player, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// F1 to F5 buy AllOnBoard to Kamikaze for seat 3 while it is owed purchases, and say when the room refuses.
TEST_F(HarnessScene, ThePurchaseKeysBuyForSeatThree) {
    BuildHarness(HarnessKind::State);
    auto& tester = Harness<gameplay::StateTester>();
    LudoBot::Ludo::GameState owed = gameplay::StateTester::PreparedState();
    owed.AllowBuyPowerUp[3] = 2;
    // Slots 3 to 6 are filled so that slot 7 is the one left. Two purchases are owed but one fits,
    // which lets a single state show both a purchase and a refusal.
    for (int slot = 3; slot < 7; ++slot)
        owed.Slot(3, slot) = static_cast<int>(LudoBot::Ludo::Domain::PowerUp::SkipMove);
    // Replaced before the room takes its first state; the loop below waits for the counter to
    // leave 0.
    tester.initialState = owed;  // one free slot left
    const auto& live = tester.ludoLogic.GameState();
    for (int frame = 0; frame < 300 && live.Counter == 0; ++frame) Step();
    ASSERT_EQ(live.AllowBuyPowerUp[3], 2);

    Press(engine::Key::F1);
    Press(engine::Key::F2);
    EXPECT_EQ(live.Slot(3, 7), static_cast<int>(LudoBot::Ludo::Domain::PowerUp::AllOnBoard));
    // F1 takes the count from 2 to 1. F2 is refused for want of a slot and must not use up the
    // purchase still owed.
    EXPECT_EQ(live.AllowBuyPowerUp[3], 1);
    const auto said = [&](const std::string& line) {
        return std::find(testerLines.begin(), testerLines.end(), line) != testerLines.end();
    };
    EXPECT_TRUE(said("Human bought powerup AllOnBoard."));
    EXPECT_TRUE(said("Cannot buy powerup Fireball."));
    // 70 frames are a little over a second, time for the offer to be logged while a purchase is
    // still owed.
    for (int frame = 0; frame < 70; ++frame) Step();
    EXPECT_TRUE(
        said("Human you can buy one of these powerups: F1-AllOnBoard F2-Fireball F3-DieNumber F4-Teleport "
             "F5-Kamikaze"));
}

// A key press plays: the chooser one game to its winner, which the board then shows; the match of the two bots
// its hundred games, the last of which the screen reports.
TEST_F(HarnessScene, TheBotHarnessesPlayOnTheSpaceKey) {
    BuildHarness(HarnessKind::Chooser);
    // A few frames without a key show that the harness does not start by itself.
    Step(5);
    EXPECT_EQ(StatusText(), "");
    Press(engine::Key::Space);
    const auto& chooser = Harness<gameplay::AITest>().test;
    // The press steps two frames, and the whole game has been played by the time it returns.
    ASSERT_EQ(chooser.counter, 1);
    // When the game is over `turn` still names the seat that won it.
    const int winner = chooser.turn;
    int home = 0;
    // Counts the winner's pieces on position 51 on the board, not in the chooser, so it proves the
    // final state was handed over.
    for (int i = 0; i < 4; ++i) home += TheBoard().GetState().Position(winner, i) == 51 ? 1 : 0;
    EXPECT_EQ(home, 2) << "the board shows the won game";
    // rfind with start 0 can match just at the beginning, which makes this a test of the prefix.
    EXPECT_EQ(StatusText().rfind("die6 = ", 0), 0u) << StatusText();

    BuildHarness(HarnessKind::Versus);
    Press(engine::Key::Space);
    const auto& versus = Harness<gameplay::AITest2>().test;
    // A game has one winner, so the four tallies together must give the hundred games, however
    // they are shared out.
    EXPECT_EQ(versus.winsForYellow + versus.winsForGreen + versus.winsForRed + versus.winsForBlue, 100);
    EXPECT_EQ(StatusText().rfind("Game: 100, FINISHED, player ", 0), 0u) << StatusText();
}

}  // namespace
