// The power-up badges of a seat, counted from a game state's slots: which slot shows which power-up and its
// count, where a newly gained one lands, and the hand-over to the flying icon.

#include "avatar_fixture.h"
#include "engine/ui/canvas.h"
#include "rules/game_state.h"
#include "ui/avatar/layout/avatar_kit.h"

namespace {

using avatar_test::AvatarTest;
using PowerUp = LudoBot::Ludo::Domain::PowerUp;
using ui::PlayerAvatar;
using ui::PowerUpCounter;

class AvatarPowerUps : public AvatarTest {
protected:
    // Seat 1's slots hold `held`, the rest none; the other seats hold a skip each, which seat 1 never counts.
    static LudoBot::Ludo::GameState StateWith(std::initializer_list<PowerUp> held) {
        LudoBot::Ludo::GameState gs;
        for (int seat = 0; seat < 4; ++seat)
            for (int slot = 0; slot < 8; ++slot) gs.Slot(seat, slot) = 0;
        for (int seat : {0, 2, 3}) gs.Slot(seat, 0) = static_cast<int>(PowerUp::SkipMove);
        int slot = 0;
        for (PowerUp p : held) gs.Slot(1, slot++) = static_cast<int>(p);
        return gs;
    }
    PowerUpCounter Counts(std::initializer_list<PowerUp> held) {
        return PlayerAvatar::CountPowerUps(StateWith(held), 1);
    }

    // Each badge slot of seat 1: "-" hidden, else its badge and its count label ("badge", or "badge×N" when
    // the label shows N).
    std::vector<std::string> Slots() {
        std::vector<std::string> shown;
        const PlayerAvatar& avatar = Seat(1);
        for (std::size_t i = 0; i < avatar.powerup.size(); ++i) {
            if (!Shown(&avatar.powerup[i]->node())) {
                shown.push_back("-");
                continue;
            }
            std::string badge = SpriteOf(avatar.powerup[i].get()).substr(std::string("powerup_").size());
            if (Shown(&avatar.amount[i]->node())) badge += "x" + avatar.amount[i]->text();
            shown.push_back(badge);
        }
        return shown;
    }
    static std::vector<std::string> Expect(std::initializer_list<const char*> first) {
        std::vector<std::string> all(first.begin(), first.end());
        all.resize(8, "-");
        return all;
    }
};

TEST_F(AvatarPowerUps, CountsComeFromTheSeatsSlotsAndNeverCountNoneOrVip) {
    LudoBot::Ludo::GameState gs =
        StateWith({PowerUp::Fireball, PowerUp::None, PowerUp::VipOption, PowerUp::Fireball, PowerUp::Teleport});
    const PowerUpCounter counter = PlayerAvatar::CountPowerUps(gs, 1);
    PowerUpCounter expected{};
    expected[static_cast<std::size_t>(PowerUp::Fireball)] = 2;
    expected[static_cast<std::size_t>(PowerUp::Teleport)] = 1;
    EXPECT_EQ(counter, expected);
}

TEST_F(AvatarPowerUps, BadgesKeepTheirSlotsWhileHeldAndANewOneTakesTheFirstFreeSlot) {
    PlayerAvatar& avatar = Seat(1);
    avatar.refreshPowerUps(Counts({PowerUp::Fireball, PowerUp::Fireball, PowerUp::Teleport}));
    EXPECT_EQ(Slots(), Expect({"fireballx2", "teleport"}));
    EXPECT_EQ(avatar.amount[1]->text(), "1") << "a count of one is set but not shown";

    avatar.refreshPowerUps(Counts({PowerUp::Teleport}));
    EXPECT_EQ(Slots(), Expect({"-", "teleport"}));
    EXPECT_EQ(avatar.amount[0]->text(), "0");

    avatar.refreshPowerUps(Counts({PowerUp::Teleport, PowerUp::Kamikaze, PowerUp::SkipMove}));
    EXPECT_EQ(Slots(), Expect({"skip", "teleport", "kamikaze"})) << "new ones fill free slots in id order";

    // Eight different power-ups fill all eight slots.
    avatar.refreshPowerUps(Counts({PowerUp::SkipMove, PowerUp::Odd, PowerUp::Even, PowerUp::High, PowerUp::Low,
                                   PowerUp::Experience, PowerUp::Teleport, PowerUp::Kamikaze}));
    EXPECT_EQ(Slots(), Expect({"skip", "teleport", "kamikaze", "odd", "even", "high", "low", "experience"}));
}

TEST_F(AvatarPowerUps, TheRisenPowerUpIsFoundWithTheCanvasPointOfItsSlot) {
    PlayerAvatar& avatar = Seat(1);
    avatar.refreshPowerUps(Counts({PowerUp::Fireball, PowerUp::Teleport}));
    EXPECT_FALSE(avatar.getPowerUpHigherChanged(Counts({PowerUp::Fireball, PowerUp::Teleport})));
    EXPECT_FALSE(avatar.getPowerUpHigherChanged(Counts({PowerUp::Teleport}))) << "a count that fell";

    const auto centre = [&](std::size_t slot) {
        const engine::UiRect world = avatar.powerup[slot]->rectTransform().WorldBounds();
        return (world.center() - screen.canvas.pixelSize() * 0.5f) / screen.canvas.scaleFactor();
    };
    const auto more = avatar.getPowerUpHigherChanged(Counts({PowerUp::Fireball, PowerUp::Teleport, PowerUp::Teleport}));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->powerUp, PowerUp::Teleport);
    EXPECT_EQ(more->position, centre(1));
    // Seat 1 sits at the top left: its slots lie left of and above the canvas's middle.
    EXPECT_LT(more->position.x, 0);
    EXPECT_GT(more->position.y, 0);

    const auto added = avatar.getPowerUpHigherChanged(Counts({PowerUp::Fireball, PowerUp::Teleport, PowerUp::Shield}));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->powerUp, PowerUp::Shield);
    EXPECT_EQ(added->position, centre(2));
}

}  // namespace
