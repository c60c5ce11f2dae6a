// A seat's avatar as the room, the registry and the board drive it: its frame colour, progress, clearing, the
// turn frame with its clock and name tag, and the pictures and flags of an offline game.

#include <cmath>

#include "avatar_fixture.h"
#include "core/localization/localization_manager.h"
#include "engine/text/arabic_display.h"
#include "ui/avatar/layout/avatar_animations.h"
#include "ui/avatar/layout/avatar_kit.h"

namespace {

using avatar_test::AvatarTest;
using ui::PlayerAvatar;

using AvatarSeat = AvatarTest;

// The array index is the power-up's id, so the seat's icon at each id has to carry the name the
// kit lists at that id. The icon is asserted rather than expected because the next line
// dereferences it.
TEST_F(AvatarSeat, TheBakedKitHoldsEveryPictureAndBadge) {
    for (std::string_view name : {ui::AvatarKit::PictureDefault, ui::AvatarKit::PictureHuman, ui::AvatarKit::PictureCpu,
                                  ui::AvatarKit::PictureRim, ui::AvatarKit::TurnFrame, ui::AvatarKit::OptionDisabled})
        EXPECT_NE(theme->Sprite(name), nullptr) << name;
    for (std::size_t id = 0; id < ui::AvatarKit::PowerUps.size(); ++id) {
        EXPECT_NE(theme->Sprite(ui::AvatarKit::PowerUps[id]), nullptr) << id;
        ASSERT_TRUE(Seat(0).powerupsIcons[id]) << id;
        EXPECT_EQ(Seat(0).powerupsIcons[id]->name, ui::AvatarKit::PowerUps[id]);
    }
}

TEST_F(AvatarSeat, EachSeatsFrameTakesItsColourAndAColourOutsideTheSeatsTintsNothing) {
    const std::uint32_t expected[] = {0xFFDE00FF, 0x13E000FF, 0xFF3636FF, 0x0954FFFF};
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(Seat(seat).frame->color(), engine::Color::FromRgba32(expected[seat])) << "seat " << seat;

    engine::RectTransform& box = engine::AddRectChild(screen.root, "Menu row");
    // Seats use the colours 0 to 3, so 7 is a value that no seat has. The frame then has to stay
    // white, which leaves the sprite's own colours as they are.
    PlayerAvatar& row =
        ui::layout::SeatAvatar(box, *theme, static_cast<PlayerAvatar::Colour>(7), ui::layout::SeatEdge::Top);
    screen.Steps(1);
    EXPECT_EQ(row.frame->color(), engine::Color::White());
}

TEST_F(AvatarSeat, ProgressShowsWholePerCentsOfATakenSeatOnly) {
    PlayerAvatar& avatar = Seat(1);
    // The seat has no player yet at this point, so the first update must leave the label hidden
    // although 0.5 is a valid progress.
    const engine::Label& label = *avatar.progressPercent;
    avatar.UpdateProgress(0.5f);
    EXPECT_FALSE(Shown(&label.node())) << "an empty seat";

    Fill(1, "acc-1", "Ana");
    struct {
        // Per cents are cut off, not rounded: 0.579 is 57.9 and shows 57%, and 0.999 shows 99%, so
        // 100% appears only for a finished seat. Zero still shows a label, because it is the
        // player and not the value that decides.
        float value;
        const char* text;
    } cases[] = {{0.579f, "57%"}, {0, "0%"}, {0.999f, "99%"}, {1, "100%"}};
    for (auto [value, text] : cases) {
        avatar.UpdateProgress(value);
        EXPECT_TRUE(Shown(&label.node()));
        EXPECT_EQ(label.text(), text) << value;
    }
}

TEST_F(AvatarSeat, ANameIsShapedForArabicOnceAlsoWhenItIsALookedUpText) {
    core::LocalizationManager& texts = core::LocalizationManager::instance();
    // The language is set on a shared instance, so the reset at the end of the test is needed to
    // keep Arabic out of the tests that run after it.
    texts.load("ar");
    // An offline seat's name comes looked up (and so shaped) from the host; a typed one comes as typed.
    const std::string typed = "\u0645\u0631\u064a\u0645";  // Maryam
    const struct {
        std::string given, shown;
    } names[] = {
        {texts.GetLocalizedValue("gameplay_offline_cpu", "2"), texts.GetLocalizedValue("gameplay_offline_cpu", "2")},
        {texts.GetLocalizedValue("gameplay_offline_player", "1"),
         texts.GetLocalizedValue("gameplay_offline_player", "1")},
        {typed, engine::ShapeForDisplay(typed)},
        {"Ana", "Ana"}};
    for (const auto& [given, shown] : names) {
        SCOPED_TRACE(given);
        // Rules out a lookup that merely handed back its key, which would leave the case without
        // any Arabic to check.
        EXPECT_NE(given, "gameplay_offline_cpu");
        Fill(2, "PPP_2", given);
        const PlayerAvatar& avatar = Seat(2);
        // Every name in the table except Ana is Arabic and so must be flagged as already in visual
        // order, on the card and on the name tag alike.
        const bool arabic = shown != "Ana";
        EXPECT_EQ(avatar.nickname->text(), shown);
        EXPECT_EQ(avatar.nickname->visualOrder(), arabic);
        EXPECT_EQ(avatar.playerTagName->playerName->text(), shown);
        EXPECT_EQ(avatar.playerTagName->playerName->visualOrder(), arabic);
    }
    // If shaping left this name unchanged, the typed case above would pass even with no shaping
    // done.
    EXPECT_NE(engine::ShapeForDisplay(typed), typed) << "the typed name does need its shaping";
    core::LocalizationManager::Reset();
}

TEST_F(AvatarSeat, ClearEmptiesTheSeatAndPutsTheDefaultPictureBack) {
    PlugOfflineHost();
    PlayerAvatar& avatar = Seat(1);
    Fill(1, "PPP_1", "CPU 2", "FR");
    avatar.ShowAutoPlay(true);
    avatar.UpdateProgress(0.3f);
    avatar.coins->setVisible(true);
    screen.Steps(1);
    // Makes sure a picture other than the default is showing first, otherwise the checks after the
    // clear would prove nothing.
    ASSERT_EQ(SpriteOf(avatar.picture.get()), ui::AvatarKit::PictureCpu);

    avatar.clear();
    EXPECT_TRUE(avatar.IsEmpty());
    EXPECT_EQ(avatar.id(), "");
    EXPECT_EQ(avatar.nickname->text(), "");
    EXPECT_EQ(avatar.playerTagName->playerName->text(), "");
    EXPECT_FALSE(Shown(avatar.autoMode.get()));
    EXPECT_FALSE(avatar.coins->visible());
    EXPECT_FALSE(Shown(&avatar.progressPercent->node()));
    // Checked before any frame has run: the clear itself puts the default picture back. The step
    // that follows lets a refresh run, which must not bring the bot's picture back.
    EXPECT_EQ(SpriteOf(avatar.picture.get()), ui::AvatarKit::PictureDefault);
    screen.Steps(1);
    EXPECT_EQ(SpriteOf(avatar.picture.get()), ui::AvatarKit::PictureDefault) << "the refresh of an empty seat";
}

TEST_F(AvatarSeat, AnOfflineGameShowsThePersonAndBotPicturesAndNoFlags) {
    PlugOfflineHost();
    // The ids the offline host gives its seats.
    Fill(0, "LocalPlayer0", "Player 1", "DE");
    Fill(1, "PPP_1", "CPU 2", "FR");
    screen.Steps(1);
    EXPECT_EQ(SpriteOf(Seat(0).picture.get()), ui::AvatarKit::PictureHuman);
    EXPECT_EQ(SpriteOf(Seat(1).picture.get()), ui::AvatarKit::PictureCpu);
    EXPECT_EQ(SpriteOf(Seat(2).picture.get()), ui::AvatarKit::PictureDefault) << "an empty seat";
    EXPECT_FALSE(Shown(&Seat(0).flag->node()));
    EXPECT_FALSE(Shown(&Seat(1).flag->node()));
    EXPECT_FALSE(Seat(0).downloading());

    // Online, the same country shows its flag; a code without one shows none.
    Connection().tcp_client->UnplugVirtualHost();
    // Setting the code again after the host is unplugged makes the next frame choose the flag
    // anew. The lower-case code also shows that case is ignored, as the sprite found is DE.
    Seat(0).setCountryCode("de");
    Seat(1).setCountryCode("QQ");
    screen.Steps(1);
    ASSERT_TRUE(Shown(&Seat(0).flag->node()));
    EXPECT_EQ(SpriteOf(Seat(0).flag.get()), "DE");
    EXPECT_FALSE(Shown(&Seat(1).flag->node()));
}

TEST_F(AvatarSeat, AHiddenAvatarRefreshesWhenItIsNextShown) {
    PlugOfflineHost();
    // The seat is filled while its node is inactive, so the two frames that follow leave the
    // picture alone. The refresh must stay pending, not get lost, until the node is active again.
    Seat(1).node().SetActive(false);
    Fill(1, "PPP_1", "CPU 2");
    screen.Steps(2);
    EXPECT_EQ(SpriteOf(Seat(1).picture.get()), ui::AvatarKit::PictureDefault);
    Seat(1).node().SetActive(true);
    screen.Steps(1);
    EXPECT_EQ(SpriteOf(Seat(1).picture.get()), ui::AvatarKit::PictureCpu);
}

TEST_F(AvatarSeat, TheLocalSeatOfAnOnlineGameShowsTheCoinsAndFollowsTheirChanges) {
    Connection();
    core::PlayerData& player = core::DataLoader::player();
    // The local slot and the balance are set before the seats are filled, since the coins are
    // expected on seat 3 straight after the fill, with no frame in between.
    player.SlotIndex = 3;
    player.coins = 1500;
    Fill(1, "acc-1", "Ana");
    Fill(3, "acc-me", "Me");
    EXPECT_FALSE(Seat(1).coins->visible());
    ASSERT_TRUE(Seat(3).coins->visible());
    EXPECT_EQ(Seat(3).coins->value(), 1500);
    player.addCoins(250);
    EXPECT_EQ(Seat(3).coins->value(), 1750);
    EXPECT_EQ(Seat(3).coins->amount->targetAmount(), 1750);

    // Hidden, it stops listening; shown again, it reads the balance afresh.
    Seat(3).coins->setVisible(false);
    player.addCoins(50);
    // The balance is now 1800, but the hidden counter keeps the 1750 it last heard of until it is
    // shown again.
    EXPECT_EQ(Seat(3).coins->value(), 1750);
    Seat(3).coins->setVisible(true);
    EXPECT_EQ(Seat(3).coins->value(), 1800);
}

TEST_F(AvatarSeat, AFollowFlashPulsesAndGoes) {
    PlayerAvatar& avatar = Seat(3);
    engine::Node& glow = *avatar.flashAnimator->node().Find("Glow");
    screen.Steps(60);
    EXPECT_FALSE(Shown(&glow)) << "nothing before anyone follows";
    avatar.flashNotification();
    screen.Steps(10);
    EXPECT_TRUE(Shown(&glow));
    // With the ten frames above this makes 130 frames, a little over two seconds, by which time
    // the pulse has to be over.
    screen.Steps(2 * 60);
    EXPECT_FALSE(Shown(&glow));
    avatar.flashNotification();
    screen.Steps(10);
    EXPECT_TRUE(Shown(&glow)) << "a second follow flashes again";
}

class AvatarTurn : public AvatarTest {
protected:
    // The registry's turn: the acting seat's frame on, every other seat's off.
    void TurnOf(int acting) {
        for (int seat = 0; seat < 4; ++seat) Seat(seat).showAnimatedFrame(seat == acting);
    }
    bool ClockShown(int seat) { return Shown(&Seat(seat).clock->node()); }
};

TEST_F(AvatarTurn, TheTurnFrameAndTheClockFollowTheActingSeatAndTheClockRestartsFromItsStart) {
    Connection();  // online: a client, no offline host
    for (int seat = 0; seat < 4; ++seat) Fill(seat, "acc-" + std::to_string(seat), "P" + std::to_string(seat));
    TurnOf(2);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(Shown(Seat(seat).selected.get()), seat == 2) << seat;
        EXPECT_EQ(ClockShown(seat), seat == 2) << seat;
    }
    screen.Steps(5 * 60);
    const float runDown = Seat(2).clock->NormalisedTime();
    // Five seconds of frames have run, so the clock stands at five parts in TURN_SECONDS. The
    // tolerance leaves room for a few frames of difference.
    EXPECT_NEAR(runDown, 5 / ui::avatar_layout::TURN_SECONDS, 0.02f);
    Seat(2).ResetClock();
    EXPECT_LT(Seat(2).clock->NormalisedTime(), 0.01f);

    TurnOf(3);
    EXPECT_FALSE(Shown(Seat(2).selected.get()));
    EXPECT_FALSE(ClockShown(2));
    EXPECT_TRUE(ClockShown(3));
    Seat(3).HideClock();
    EXPECT_FALSE(ClockShown(3));
    EXPECT_TRUE(Shown(Seat(3).selected.get())) << "the game's end hides the clock only";
    // A hidden clock comes back on a reset as long as the turn frame is on; the last check below
    // covers the reset with the frame off.
    Seat(3).ResetClock();
    EXPECT_TRUE(ClockShown(3));
    Seat(3).showAnimatedFrame(false);
    Seat(3).ResetClock();
    EXPECT_FALSE(ClockShown(3)) << "no clock without the turn frame";
}

TEST_F(AvatarTurn, AnOfflineGameHasNoClock) {
    PlugOfflineHost();
    Fill(2, "PPP_2", "CPU 3");
    TurnOf(2);
    EXPECT_TRUE(Shown(Seat(2).selected.get()));
    EXPECT_FALSE(ClockShown(2));
    // A reset is the other way to bring a clock up, so it must respect the offline game as well.
    Seat(2).ResetClock();
    EXPECT_FALSE(ClockShown(2));
}

TEST_F(AvatarTurn, TheNameTagBlinksThroughItsLastSecondAndStaysFromFourSeconds) {
    Connection();
    Fill(2, "acc-2", "Karim");
    TurnOf(2);
    const ui::PlayerTagName& tag = *Seat(2).playerTagName;
    // The tag's look every frame for five seconds: '.' off, '#' on.
    std::string look;
    for (int frame = 1; frame <= 5 * 60; ++frame) {
        screen.Steps(1);
        // Sampled after each step, so frame n is stored at index n - 1. A frame counts as on only
        // when the name and its frame are both enabled.
        look += tag.playerName->enabled() && tag.frame->enabled() ? '#' : '.';
    }
    EXPECT_TRUE(Shown(&tag.node()));
    EXPECT_EQ(look.substr(0, 3 * 60), std::string(3 * 60, '.')) << "nothing for three seconds";
    const std::string lastSecond = look.substr(3 * 60, 60);
    int flips = 0;
    for (std::size_t i = 1; i < lastSecond.size(); ++i) flips += lastSecond[i] != lastSecond[i - 1] ? 1 : 0;
    // Eight changes between neighbouring frames are at least four full blinks within the second.
    EXPECT_GE(flips, 8) << lastSecond;
    // Starts at index 241 and so skips the sample at 240, right on the four-second boundary, where
    // the last blink may still be off. That leaves 59 samples.
    EXPECT_EQ(look.substr(4 * 60 + 1), std::string(60 - 1, '#')) << "on from four seconds";

    // The next turn hides it at once.
    TurnOf(0);
    // No frame is stepped after the turn passes, so the tag has to go within the call itself.
    EXPECT_FALSE(Shown(&tag.node()));
    EXPECT_FALSE(tag.playerName->enabled());
}

TEST_F(AvatarTurn, ASeatWithoutAPlayersNameShowsNoTag) {
    Connection();
    // The dashes count as no name, just like the empty text. Either way the tag may be hidden as a
    // whole or have only its name disabled.
    for (const char* name : {"", "- - -"}) {
        Fill(2, "acc-2", name);
        TurnOf(2);
        screen.Steps(5 * 60);
        const ui::PlayerTagName& tag = *Seat(2).playerTagName;
        EXPECT_FALSE(Shown(&tag.node()) && tag.playerName->enabled()) << '"' << name << '"';
    }
}

}  // namespace
