/*
 * Checks the look, sound and timing of the power-up effects by stepping a built game scene one
 * frame at a time. PowerUpEffects settles the board with a red piece on the ring; its tests then
 * show an announcement or a die face and step until it stops showing. FlyingIcons adds flights
 * made from the registry's template and collects in `refreshed` what they report to the avatars,
 * while its last test lets the registry start the flights. Played() hands over the sounds since
 * the previous call, so where it is called decides which sounds a later count covers. Frame counts
 * are turned into seconds at 60 frames a second.
 */
#include <functional>

#include "effects_fixture.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/effects/power_up_acquire_anim.h"
#include "gameplay/effects/power_up_anticipation.h"
#include "gameplay/effects/power_up_single_die_number.h"
#include "gameplay/effects/scene_points.h"

namespace {

using gameplay::PowerUpAcquireAnim;
using gameplay::PowerUpAnticipation;
using gameplay::PowerUpSingleDieNumber;
using LudoBot::Ludo::PowerUpAction;
using LudoBot::Ludo::Domain::Player;
using LudoBot::Ludo::Domain::PowerUp;

class PowerUpEffects : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        // The delay is static and so shared by the flights; at 0 the first icon starts in the
        // first frame, which the flight tests count on.
        PowerUpAcquireAnim::MASTER_DELAY = 0;
        BuildWithSound();
        auto state = Running();
        // Pieces holds four entries a seat, so seat 2 begins at 2 * 4 = 8.
        state.Pieces[8] = 5;  // red's first piece on the ring
        ApplyAndSettle(state);
        (void)Played();
    }

    // `tag` matters to DieNumber, where it is the face to show: a tag of 4 lights the fourth die.
    static PowerUpAction RedPlays(PowerUp id, int tag = 0) {
        return {LudoBot::Ludo::Piece(Player::Red, 0, 5, 0), id, 0, tag};
    }
    PowerUpAnticipation& Announce() { return *Registry().powerupAnticipation; }
    static glm::vec2 AnchoredOf(const engine::Node& node) {
        return engine::RectTransform::Of(const_cast<engine::Node&>(node)).anchoredPosition();
    }
    // The world position of the mat is mapped to the canvas that `ui` stands on, so it can be
    // compared with an anchored position. Both results are dereferenced at once: the seat needs a
    // die mat and the point a place on the canvas.
    glm::vec2 DieMatOnCanvas(int seat, const engine::Node& ui) {
        return *gameplay::effects::CanvasPointOf(*gameplay::effects::DieMatPosition(seat), ui);
    }
};

// The announcement is shown directly, without a turn being played, and followed to its end to
// count the blinks and time the effect.
TEST_F(PowerUpEffects, TheIconPopsUpOverTheDieMatBlinksFiveTimesAndActsAboutHalfASecondLater) {
    PowerUpAnticipation& announce = Announce();
    EXPECT_FALSE(announce.IsShowing());
    announce.ShowPowerup(2, RedPlays(PowerUp::SkipMove));
    EXPECT_TRUE(announce.IsShowing());
    EXPECT_EQ(Count(Played(), "powerup_triggered"), 1);
    const glm::vec2 mat = DieMatOnCanvas(2, announce.node());
    EXPECT_NEAR(glm::distance(AnchoredOf(announce.node()), mat), 0, 0.01f);
    EXPECT_GT(mat.x, 0) << "red's mat is on the right";
    engine::Node& icon = *announce.icons[static_cast<std::size_t>(PowerUp::SkipMove)];
    // The array is indexed by the power-up's value and may have empty entries, hence the null
    // test.
    for (const auto& other : announce.icons) {
        if (other && other.get() != &icon) {
            EXPECT_FALSE(other->activeSelf());
        }
    }

    int switches = 0, frames = 0;
    bool shown = icon.activeSelf();
    // The limit of 120 frames, two seconds, ends the loop if the announcement never does; the
    // duration check then fails instead of the test hanging.
    while (announce.IsShowing() && frames < 120) {
        Step();
        ++frames;
        // The icon going dark together with the announcement is no blink, so a change in the
        // closing frame is left out.
        if (icon.activeSelf() != shown && announce.IsShowing()) ++switches;
        shown = icon.activeSelf();
        // Played() empties the record in each frame that still shows the announcement. The closing
        // frame skips this, so its sounds remain for the count after the loop.
        if (announce.IsShowing()) {
            EXPECT_EQ(Count(Played(), "skip_turn_sound"), 0) << "not before the blinks end";
        }
    }
    EXPECT_EQ(switches, 6) << "five blinks, then it stays on";
    // 0.55 s is 33 frames; the tolerance accepts 31 to 35.
    EXPECT_NEAR(frames / 60.0f, 0.55f, 0.04f);
    EXPECT_FALSE(announce.node().activeSelf());
    EXPECT_EQ(Count(Played(), "skip_turn_sound"), 1) << "then the power-up takes effect";
}

// The cases run one after another on the same scene. In each, seat 2 announces the power-up and
// the effect is examined as soon as the announcement has gone.
TEST_F(PowerUpEffects, EachPowerUpHasItsEffectOnTheBoard) {
    auto& registry = Registry();
    struct {
        PowerUp id;
        float flash;  // the background's peak brightness, 0 for none
        std::function<void()> check;
    } cases[] = {
        {PowerUp::VipOption, 0.085f, [] {}},
        {PowerUp::AllOnBoard, 0.085f, [] {}},
        {PowerUp::Teleport, 0.125f, [] {}},
        {PowerUp::Fireball, 0.125f, [] {}},
        {PowerUp::SkipMove, 0, [this] { EXPECT_EQ(Count(Played(), "skip_turn_sound"), 1); }},
        {PowerUp::Kamikaze, 0.125f, [this] { EXPECT_EQ(Count(Played(), "explosion_large_with_glass_debris_002"), 1); }},
        {PowerUp::DieNumber, 0.125f,
         [&] {
             PowerUpSingleDieNumber& die = *registry.powerupSingleDie;
             EXPECT_TRUE(die.IsShowing());
             // Faces count from 1 and the dice from 0, so face 4 is dice[3]; the other five must
             // be hidden.
             for (int face = 1; face <= 6; ++face)
                 EXPECT_EQ(die.dice[static_cast<std::size_t>(face - 1)]->node().activeSelf(), face == 4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LudoBot::Ludo::Domain::PowerUpName(c.id));
        Announce().ShowPowerup(2, RedPlays(c.id, 4));
        (void)Played();
        while (Announce().IsShowing()) Step();
        // The sounds were drained right after the announcement began, so the check sees those made
        // from then until it ended.
        c.check();
        if (c.flash > 0) {
            EXPECT_NE(registry.backgroundFlashState(), 0);
            float peak = 0;
            // The flash has to reach its peak within five frames and hit the listed value, since a
            // lower or higher maximum fails the comparison.
            for (int i = 0; i < 5; ++i) {
                Step();
                peak = std::max(peak, registry.backgroundMaterial->GetFloat("_Brightness"));
            }
            EXPECT_FLOAT_EQ(peak, c.flash);
        }
        // Two seconds let the effect and the flash die away, so that the next case does not
        // measure what is left of this one.
        Step(120);
    }
}

// Shows the die directly over red's first piece, with no announcement before it; face 6 is
// dice[5].
TEST_F(PowerUpEffects, TheChosenFaceStandsOverThePieceAndBlinksElevenTimes) {
    PowerUpSingleDieNumber& die = *Registry().powerupSingleDie;
    die.Show(Piece(2, 0), 6);
    EXPECT_TRUE(die.IsShowing());
    EXPECT_EQ(Count(Played(), "die_appears"), 1);
    EXPECT_NEAR(
        glm::distance(AnchoredOf(die.node()), *gameplay::effects::CanvasPointOf(Piece(2, 0).position(), die.node())), 0,
        0.01f);
    EXPECT_TRUE(die.dice[5]->node().activeSelf());
    int switches = 0, frames = 0;
    bool framed = die.frame->enabled();
    while (die.IsShowing() && frames < 200) {
        Step();
        ++frames;
        // Unlike the announcement's loop, this one also counts a change in the closing frame.
        if (die.frame->enabled() != framed) ++switches;
        framed = die.frame->enabled();
    }
    EXPECT_EQ(switches, 11);
    // 1.1 s is 66 frames; the tolerance accepts 65 to 67.
    EXPECT_NEAR(frames / 60.0f, 1.1f, 0.03f);
}

class FlyingIcons : public PowerUpEffects {
protected:
    // Starts a flight without asking the registry, so its rule of one flight per seat and power-up
    // does not apply here. The callback is set before Show(), ready for whenever the flight
    // reports. The returned reference lasts as long as the flight's node, which goes away by
    // itself; a test that outlives it keeps a Handle.
    PowerUpAcquireAnim& Start(std::uint8_t seat, PowerUp id, glm::vec2 to) {
        engine::Node* made = Registry().powerUpAcquireTemplate(*Registry().canvas_ui);
        auto* flying = made->GetComponent<PowerUpAcquireAnim>();
        flying->refreshAvatar = [this](std::uint8_t player, const PowerUpAcquireAnim::Counter& counts) {
            refreshed.emplace_back(player, counts);
        };
        PowerUpAcquireAnim::Counter counts{};
        // The counts given to the flight hold one of `id` and zero of the others, and come back
        // through the callback at landing.
        counts[static_cast<std::size_t>(id)] = 1;
        flying->Show(seat, id, to, counts);
        return *flying;
    }
    std::vector<std::pair<std::uint8_t, PowerUpAcquireAnim::Counter>> refreshed;
};

TEST_F(FlyingIcons, FliesFromTheDieMatToTheAvatarShrinkingAndLandsWithTheNewCounts) {
    const glm::vec2 avatar{-300, 700};
    PowerUpAcquireAnim& flying = Start(1, PowerUp::Fireball, avatar);
    // The handle turns false once the node is destroyed, where a plain reference would dangle.
    const engine::Handle<engine::Node> node = flying.node();
    EXPECT_TRUE(flying.IsAnimating(1, PowerUp::Fireball));
    EXPECT_FALSE(flying.IsAnimating(2, PowerUp::Fireball));
    EXPECT_FALSE(flying.IsAnimating(1, PowerUp::Teleport));
    const glm::vec2 mat = DieMatOnCanvas(1, flying.node());
    Step();
    EXPECT_EQ(flying.state, PowerUpAcquireAnim::AnimSTate::SHOW);
    EXPECT_EQ(Count(Played(), "powerup_acquired"), 1);
    EXPECT_TRUE(flying.icons[static_cast<std::size_t>(PowerUp::Fireball)]->activeSelf());
    EXPECT_NEAR(glm::distance(AnchoredOf(*node), mat), 0, 0.01f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*node).localScale().x, 2);

    float lastDistance = glm::distance(mat, avatar);
    int frames = 0;
    // FINISHING is entered on landing, while the node still exists, so position and scale can be
    // read after the loop.
    while (flying.state != PowerUpAcquireAnim::AnimSTate::FINISHING && frames < 300) {
        Step();
        ++frames;
        const float distance = glm::distance(AnchoredOf(*node), avatar);
        EXPECT_LE(distance, lastDistance + 1e-3f) << "always closer";
        lastDistance = distance;
    }
    EXPECT_NEAR(glm::distance(AnchoredOf(*node), avatar), 0, 0.01f);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*node).localScale().x, 1);
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].first, 1);
    EXPECT_EQ(refreshed[0].second[static_cast<std::size_t>(PowerUp::Fireball)], 1);
    const auto sounds = Played();
    EXPECT_EQ(Count(sounds, "star_flying"), 1);
    EXPECT_EQ(Count(sounds, "star_land"), 1);
    EXPECT_FALSE(flying.icons[static_cast<std::size_t>(PowerUp::Fireball)]->activeSelf());
    // Two seconds are 120 frames; one more carries the node past its removal.
    Step(121);
    EXPECT_FALSE(node) << "gone two seconds after landing";
}

// No frame passes between the starts, so the six flights are all still waiting when their delays
// are chosen. The steps run from 0 to 0.8 s, and the sixth begins again at 0.
TEST_F(FlyingIcons, IconsStartedTogetherLeaveAFifthOfASecondApartAndTheSixthAtOnce) {
    std::vector<float> delays;
    for (int i = 0; i < 6; ++i)
        delays.push_back(Start(static_cast<std::uint8_t>(i % 4), PowerUp::Teleport, {0, 800}).delay);
    const std::vector<float> expected = {0, 0.2f, 0.4f, 0.6f, 0.8f, 0};
    ASSERT_EQ(delays.size(), expected.size());
    for (std::size_t i = 0; i < delays.size(); ++i) EXPECT_NEAR(delays[i], expected[i], 1e-5f) << i;
}

TEST_F(FlyingIcons, ASkippedIconShowsTheCountsAtOnceAndLeavesNothingBehind) {
    PowerUpAcquireAnim& flying = Start(3, PowerUp::Kamikaze, {300, 700});
    const engine::Handle<engine::Node> node = flying.node();
    Step(10);
    // The counts must arrive inside Skip() itself: they are checked before another frame is
    // stepped. The node goes with the next step.
    flying.Skip();
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].first, 3);
    EXPECT_FALSE(flying.IsAnimating(3, PowerUp::Kamikaze));
    Step();
    EXPECT_FALSE(node);
}

// The registry starts a flight for a power-up a seat gains, and only one per seat and power-up; a state that
// brings three seats a power-up at once shows the counts with no flight.
TEST_F(FlyingIcons, AGainFliesToItsAvatarOnceAndAGainOfThreeSeatsShowsAtOnce) {
    gameplay::GamePlayAssetsManager& registry = Registry();
    for (int seat = 0; seat < 4; ++seat) registry.avatars[static_cast<std::size_t>(seat)]->setID(std::to_string(seat));
    // A landed icon keeps its node for two more seconds, so flights are told apart by state; the
    // comparison relies on FINISHING coming after the waiting and flying states in the enum.
    const auto flights = [&registry] {
        int count = 0;
        for (const engine::Node* child : registry.canvas_ui->Children())
            if (const auto* flying = child->GetComponent<PowerUpAcquireAnim>();
                flying && flying->state < PowerUpAcquireAnim::AnimSTate::FINISHING)
                ++count;
        return count;
    };
    // The avatar answers with a value as long as the state holds more power-ups than it shows,
    // that is until the icon lands.
    const auto pending = [&registry](const LudoBot::Ludo::GameState& gs, int seat) {
        return registry.avatars[static_cast<std::size_t>(seat)]
            ->getPowerUpHigherChanged(gameplay::GamePlayAssetsManager::CountPowerUps(gs, seat))
            .has_value();
    };
    auto state = Running();
    state.Slot(1, 0) = static_cast<int>(PowerUp::Fireball);
    registry.refreshAvatarsPowerups(state);
    // The same state again, as when a refresh repeats during the flight: the gain is still
    // pending, yet no second icon may start.
    registry.refreshAvatarsPowerups(state);
    EXPECT_EQ(flights(), 1);
    EXPECT_TRUE(registry.AlreadyAnimatingPowerup(1, PowerUp::Fireball));
    EXPECT_TRUE(pending(state, 1)) << "the avatar waits for the icon";
    Step(150);
    EXPECT_FALSE(pending(state, 1)) << "landed";
    EXPECT_EQ(flights(), 0);

    // Seat 1 keeps the fireball already counted, so just seats 0, 2 and 3 gain something here.
    state.Slot(0, 0) = static_cast<int>(PowerUp::Teleport);
    state.Slot(2, 0) = static_cast<int>(PowerUp::Kamikaze);
    state.Slot(3, 0) = static_cast<int>(PowerUp::SkipMove);
    registry.refreshAvatarsPowerups(state);
    EXPECT_EQ(flights(), 0);
    for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(pending(state, seat)) << seat;
}

}  // namespace
