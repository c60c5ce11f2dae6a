#include "core/data/data_loader.h"
#include "effects_fixture.h"
#include "gameplay/board/cell.h"
#include "gameplay/effects/board_ring_turn.h"

namespace {

using gameplay::BoardRingTurn;
using Status = LudoBot::Ludo::GameState::RoomStatusCode;

struct Screen {
    const char* name;
    int width, height;
};

// The ring is driven the way the game drives it: states reach the board, the turn controls show the acting
// seat through the registry, and the registry turns the ring.
class TurnRing : public EffectsTest, public ::testing::WithParamInterface<Screen> {
protected:
    static constexpr int LOCAL_SEAT = 0;

    void SetUp() override {
        EffectsTest::SetUp();
        core::DataLoader::player().SlotIndex = LOCAL_SEAT;
        BuildWithSound(GetParam().width, GetParam().height);
        (void)Played();
    }

    BoardRingTurn& Ring() { return *Registry().ringTurn; }
    [[nodiscard]] float AngleLeft() {
        return BoardRingTurn::Angle(Ring().node().transform().localRotation(), Ring().targetRotation);
    }
    [[nodiscard]] engine::Color Shown() { return Ring().colorMaterial->GetColor(BoardRingTurn::COLOUR_PROPERTY); }

    // Where the glow is, and the middle of seat `seat`'s yard (its four jail seats).
    glm::vec3 GlowAt() { return Ring().node().Find("Glow")->transform().WorldPosition(); }
    glm::vec3 YardOf(int seat) const {
        glm::vec3 sum(0);
        for (int i = 0; i < 4; ++i) sum += TheBoard().JailCell(seat, i)->transform->transform().WorldPosition();
        return sum / 4.0f;
    }
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

    // The room's next state, with `seat` acting.
    LudoBot::Ludo::GameState Turn(int seat, Status status = Status::FRESH_TURN_DECISION) {
        auto state = Running();
        state.ActingPlayer = static_cast<std::uint8_t>(seat);
        state.RoomStatus = status;
        state.Counter = ++counter;
        return state;
    }
    // Hands the board a state and steps until the controls have aimed the ring at its acting seat; the
    // controls' own sounds of the turn are drained, so that Played() afterwards holds the ring's.
    void TurnTo(int seat) {
        TheBoard().SetState(Turn(seat));
        for (int frames = 0; Ring().currentColour != seat; ++frames) {
            ASSERT_LT(frames, 600) << "the ring was never aimed at seat " << seat;
            Step();
        }
        (void)Played();
    }
    // Steps until the ring has arrived (or a generous while); the frames it took.
    int Arrive() {
        int frames = 0;
        while (Ring().setNew && frames < 300) {
            Step();
            ++frames;
        }
        return frames;
    }

    std::uint16_t counter = 0;
};

TEST_P(TurnRing, StaysDarkWhileTheTableWaitsThenSwingsToEachActingSeatInItsColour) {
    TheBoard().SetState(Turn(2, Status::WAITING_FOR_PLAYERS));
    Settle();
    Step(60);
    EXPECT_EQ(Ring().currentColour, -1);
    EXPECT_FLOAT_EQ(Shown().a, 0) << "no glow before the first turn";

    const engine::Color colours[] = {engine::Color::FromRgba32(0xFFEE43FF), engine::Color::FromRgba32(0x47FF42FF),
                                     engine::Color::FromRgba32(0xFF8B81FF), engine::Color::FromRgba32(0x42E2FFFF)};
    bool first = true;
    for (int seat : {2, 1, 3, 0, 2}) {
        SCOPED_TRACE(seat);
        TurnTo(seat);
        EXPECT_TRUE(Ring().setNew);
        Step();
        if (first) {
            EXPECT_GT(Shown().a, 0) << "the first turn fades the glow in";
            EXPECT_LT(Shown().a, 0.5f);
        }
        first = false;
        const int frames = Arrive();
        EXPECT_FALSE(Ring().setNew);
        EXPECT_GT(frames, 5) << "it swings round, it does not jump";
        EXPECT_LT(Flat(GlowAt(), YardOf(seat)), 0.05f);
        const engine::Color shown = Shown();
        EXPECT_NEAR(shown.r, colours[seat].r, 1e-5f);
        EXPECT_NEAR(shown.g, colours[seat].g, 1e-5f);
        EXPECT_NEAR(shown.b, colours[seat].b, 1e-5f);
        EXPECT_NEAR(shown.a, 1, 1e-5f);
        EXPECT_EQ(Count(Played(), "new_turn"), seat == LOCAL_SEAT ? 0 : 1)
            << "the ring sounds its arrival, except at the local seat";
    }
}

TEST_P(TurnRing, PausesWhilePiecesWalkThenTurnsAFifthOfTheRestEachFrame) {
    auto walking = Turn(LOCAL_SEAT);
    walking.Pieces[8] = 0;  // red's first piece out of jail
    TheBoard().SetState(walking);
    Settle();
    TurnTo(2);
    Step(3);
    const float before = AngleLeft();
    ASSERT_GT(before, 20) << "still turning";
    // Red's piece walks six cells while the ring is on its way.
    auto moved = Turn(2, Status::MOVE_PIECE);
    moved.Pieces[8] = 6;
    TheBoard().SetState(moved);
    Step();
    auto idle = [this] {
        return TheBoard().HowManyLudoPiecesMoving() == 0 && TheBoard().AreAllPiecesPositionsInSynch();
    };
    ASSERT_FALSE(idle());
    const float paused = AngleLeft();
    for (int waited = 0; !idle(); ++waited) {
        ASSERT_LT(waited, 1200);
        EXPECT_NEAR(AngleLeft(), paused, 1e-3f) << "no turning while a piece walks";
        Step();
    }
    float left = AngleLeft();
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_NEAR(AngleLeft(), left * 0.8f, 0.05f);
        left = AngleLeft();
    }
    Arrive();
    EXPECT_EQ(Count(Played(), "new_turn"), 1);
}

TEST_P(TurnRing, ARollAgainOfTheSameSeatNeitherTurnsNorSounds) {
    TurnTo(3);
    Arrive();
    (void)Played();
    TheBoard().SetState(Turn(3, Status::ROLL_AGAIN));
    Step(60);
    EXPECT_FALSE(Ring().setNew);
    EXPECT_EQ(Count(Played(), "new_turn"), 0) << "no second announcement";
    Ring().RotateTo(3);
    EXPECT_FALSE(Ring().setNew) << "the seat already aimed at";
}

INSTANTIATE_TEST_SUITE_P(Screens, TurnRing,
                         ::testing::Values(Screen{"portrait", 540, 960}, Screen{"landscape", 960, 540}),
                         [](const ::testing::TestParamInfo<Screen>& screen) { return std::string(screen.param.name); });

}  // namespace
