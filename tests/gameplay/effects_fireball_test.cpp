#include <algorithm>
#include <vector>

#include "effects_fixture.h"
#include "gameplay/board/cell.h"
#include "gameplay/effects/fireball.h"

namespace {

using gameplay::Fireball;
using Team = gameplay::KavrexCharacter::TeamColour;

class FireballFlight : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        BuildWithSound();
    }

    // Pieces placed by (seat, piece, seat-relative position); every other piece stays in jail.
    struct Placed {
        int seat, piece, position;
    };
    void Place(std::initializer_list<Placed> pieces) {
        auto state = Running();
        for (const Placed& p : pieces)
            state.Pieces[static_cast<std::size_t>(p.seat * 4 + p.piece)] = static_cast<std::uint8_t>(p.position);
        ApplyAndSettle(state);
        (void)Played();
    }

    [[nodiscard]] glm::vec3 CellAt(int shared) const {
        return TheBoard().board_cells[static_cast<std::size_t>(shared % 48)]->transform->transform().WorldPosition();
    }

    // Casts from shared index `from` as far as the board would, and steps until the flight is over. Returns the
    // cells it headed for, in order, and where it stood on its last frame in the air.
    struct Flight {
        std::vector<int> cells;
        glm::vec3 last{0};
        bool teleported = false;
        int frames = 0;
    };
    Flight Cast(int from) {
        Fireball& fireball = *Registry().fireballEffect;
        const int to = from + TheBoard().FireballDistance(from);
        fireball.Show(Team::Yellow, TheBoard().board_cells, from, to);
        EXPECT_TRUE(fireball.IsRunning());
        Flight flight;
        while (fireball.state == Fireball::State::MOVING && flight.frames < 600) {
            Step();
            ++flight.frames;
            if (fireball.dest && (flight.cells.empty() || flight.cells.back() != fireball.dest->Id()))
                flight.cells.push_back(fireball.dest->Id());
            if (fireball.state == Fireball::State::MOVING) {
                // Always on the way from the cell it left to the one it heads for.
                const glm::vec3 a = CellAt(fireball.from), b = CellAt(fireball.dest->Id());
                const glm::vec3 at = fireball.node().transform().WorldPosition();
                EXPECT_NEAR(glm::distance(a, at) + glm::distance(at, b), glm::distance(a, b), 1e-3f);
            }
            flight.last = fireball.node().transform().WorldPosition();
        }
        flight.teleported = fireball.state == Fireball::State::TELEPORTING;
        return flight;
    }
};

TEST_F(FireballFlight, VisitsTheCellsInOrderRoundTheCornerAndBurnsThePieceItLandsOn) {
    // Yellow fires from shared cell 44; green's piece stands on shared cell 2 (green's position 38).
    Place({{0, 0, 44}, {1, 0, 38}});
    ASSERT_EQ(TheBoard().FireballDistance(44), 6);
    gameplay::KavrexCharacter& victim = Piece(1, 0);
    const Flight flight = Cast(44);
    EXPECT_EQ(flight.cells, (std::vector<int>{45, 46, 47, 0, 1, 2}));
    ASSERT_TRUE(flight.teleported) << "a piece on an unsafe cell is hit";
    EXPECT_NEAR(glm::distance(flight.last, CellAt(2)), 0, 1e-3f) << "it ends on its target";
    EXPECT_TRUE(victim.IsTeleportingToJail());
    const auto sounds = Played();
    EXPECT_EQ(Count(sounds, "firework_rocket_launch"), 1);
    EXPECT_EQ(Count(sounds, "teleport1"), 1);

    Fireball& fireball = *Registry().fireballEffect;
    EXPECT_TRUE(fireball.IsRunning()) << "the board waits while the piece flies to jail";
    bool reachedJail = false;
    for (int i = 0; i < 600 && fireball.IsRunning(); ++i) {
        EXPECT_TRUE(victim.IsTeleportingToJail());
        Step();
        reachedJail = reachedJail || victim.local_step == 52;
    }
    EXPECT_FALSE(fireball.IsRunning());
    EXPECT_TRUE(reachedJail);
    EXPECT_FALSE(fireball.node().activeSelf());
}

TEST_F(FireballFlight, FizzlesInAPuffOnAnEmptyOrSafeCellAndSendsNobodyToJail) {
    struct {
        const char* name;
        int from;
        std::vector<int> cells;
    } cases[] = {
        // Nothing within reach: eleven cells ahead.
        {"empty", 20, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        // Green's piece on its start (shared 12), a safe cell.
        {"safe", 8, {9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Place({{0, 0, c.from}, {1, 0, 0}});
        const Flight flight = Cast(c.from);
        EXPECT_EQ(flight.cells, c.cells);
        EXPECT_FALSE(flight.teleported);
        EXPECT_FALSE(Registry().fireballEffect->IsRunning());
        EXPECT_NEAR(glm::distance(flight.last, CellAt(c.cells.back())), 0, 1e-3f);
        const auto sounds = Played();
        EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                                [](const std::string& name) { return name.starts_with("pop_"); }),
                  1)
            << "the puff where it ends";
        EXPECT_FALSE(Piece(1, 0).IsTeleportingToJail());
        EXPECT_EQ(Piece(1, 0).local_step, 0);
    }
}

}  // namespace
