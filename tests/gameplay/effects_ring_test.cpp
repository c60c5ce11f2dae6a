#include "core/data/data_loader.h"
#include "effects_fixture.h"
#include "gameplay/board/cell.h"
#include "gameplay/effects/board_ring_turn.h"

namespace {

using gameplay::BoardRingTurn;

class TurnRing : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        core::DataLoader::player().SlotIndex = 0;
        BuildWithSound();
        ApplyAndSettle(Running());
        (void)Played();
    }

    BoardRingTurn& Ring() { return *Registry().ringTurn; }
    [[nodiscard]] float AngleLeft() {
        return BoardRingTurn::Angle(Ring().node().transform().localRotation(), Ring().targetRotation);
    }

    // Where the glow is, and the middle of seat `seat`'s yard (its four jail seats).
    glm::vec3 GlowAt() { return Ring().node().Find("Glow")->transform().WorldPosition(); }
    glm::vec3 YardOf(int seat) const {
        glm::vec3 sum(0);
        for (int i = 0; i < 4; ++i) sum += TheBoard().JailCell(seat, i)->transform->transform().WorldPosition();
        return sum / 4.0f;
    }
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

    // Steps until the ring has arrived (or a generous while); the frames it took.
    int Arrive() {
        int frames = 0;
        while (Ring().setNew && frames < 300) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TurnRing, GlowsRoundTheActingSeatsYardInItsColour) {
    const engine::Color colours[] = {engine::Color::FromRgba32(0xFFEE43FF), engine::Color::FromRgba32(0x47FF42FF),
                                     engine::Color::FromRgba32(0xFF8B81FF), engine::Color::FromRgba32(0x42E2FFFF)};
    for (int seat : {1, 2, 3, 0, 2}) {
        SCOPED_TRACE(seat);
        Ring().RotateTo(seat);
        EXPECT_TRUE(Ring().setNew);
        const int frames = Arrive();
        EXPECT_FALSE(Ring().setNew);
        EXPECT_GT(frames, 5) << "it swings round, it does not jump";
        EXPECT_LT(Flat(GlowAt(), YardOf(seat)), 0.05f);
        const engine::Color shown = Ring().colorMaterial->GetColor(BoardRingTurn::COLOUR_PROPERTY);
        EXPECT_NEAR(shown.r, colours[seat].r, 1e-5f);
        EXPECT_NEAR(shown.g, colours[seat].g, 1e-5f);
        EXPECT_NEAR(shown.b, colours[seat].b, 1e-5f);
        EXPECT_NEAR(shown.a, 1, 1e-5f);
        EXPECT_EQ(Count(Played(), "new_turn"), seat == 0 ? 0 : 1) << "the local seat's own turn is not announced";
    }
}

TEST_F(TurnRing, WaitsForThePiecesThenTurnsAFifthOfTheWayEachFrame) {
    auto moving = Running();
    moving.Pieces[8] = 0;  // red's first piece out of jail, then walking six cells
    ApplyAndSettle(moving);
    moving.Pieces[8] = 6;
    TheBoard().SetState(moving);
    Step(2);
    ASSERT_FALSE(TheBoard().HowManyLudoPiecesMoving() == 0 && TheBoard().AreAllPiecesPositionsInSynch());
    Ring().RotateTo(2);
    const float start = AngleLeft();
    EXPECT_NEAR(start, 180, 1e-3f);
    auto idle = [this] {
        return TheBoard().HowManyLudoPiecesMoving() == 0 && TheBoard().AreAllPiecesPositionsInSynch();
    };
    for (int waited = 0; !idle(); ++waited) {
        ASSERT_LT(waited, 1200);
        EXPECT_NEAR(AngleLeft(), start, 1e-3f) << "no turning while a piece walks";
        Step();
    }
    // From the first frame the board is idle on, each frame takes a fifth of what is left.
    float left = AngleLeft();
    EXPECT_GT(left, start * 0.79f);
    for (int i = 0; i < 3; ++i) {
        Step();
        EXPECT_NEAR(AngleLeft(), left * 0.8f, 0.05f);
        left = AngleLeft();
    }
    Arrive();
    EXPECT_EQ(Count(Played(), "new_turn"), 1);
}

TEST_F(TurnRing, TheSameSeatAgainChangesNothing) {
    Ring().RotateTo(3);
    Arrive();
    EXPECT_EQ(Count(Played(), "new_turn"), 1);
    Ring().RotateTo(3);
    EXPECT_FALSE(Ring().setNew);
    Step(30);
    EXPECT_EQ(Count(Played(), "new_turn"), 0) << "no second announcement";
}

}  // namespace
