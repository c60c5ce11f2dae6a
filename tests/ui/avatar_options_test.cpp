// The options panel on another player: one panel open at a time, none in an offline game or on an empty
// seat, the own seat's buttons greyed, and poke, report and follow sent once each to a scripted game server.

#include <set>

#include "avatar_fixture.h"
#include "net/support/scripted_peer.h"
#include "net/wire/request_factory.h"
#include "ui/avatar/layout/avatar_kit.h"
#include "ui/dialogs/layout/popups_layout.h"
#include "ui/dialogs/popup_generic_confirm.h"
#include "ui/dialogs/popups.h"

namespace {

using avatar_test::AvatarTest;
using net::RequestFactory;
using test_support::ScriptedPeer;
using ui::PlayerAvatar;

using AvatarOptions = AvatarTest;

TEST_F(AvatarOptions, OnePanelIsOpenAtATimeAndASecondTapClosesIt) {
    Connection();
    Fill(1, "acc-1", "Ana");
    Fill(2, "acc-2", "Karim");
    // Looks at the panel's node itself, so the checks cover what is on screen as well as the
    // avatar's own optionsOpen().
    const auto open = [&](int seat) { return Shown(Seat(seat).options.get()); };

    Seat(1).ToggleOptionsOnOff();
    EXPECT_TRUE(open(1));
    EXPECT_TRUE(Seat(1).optionsOpen());
    Seat(2).ToggleOptionsOnOff();
    EXPECT_FALSE(open(1)) << "another avatar's tap closes the first panel";
    EXPECT_TRUE(open(2));
    Seat(2).ToggleOptionsOnOff();
    EXPECT_FALSE(open(2));
    // Closing by a second tap must also clear the handle shared by all avatars, not just hide the
    // node.
    EXPECT_FALSE(PlayerAvatar::currentAvatarOptions);

    Seat(1).ToggleOptionsOnOff();
    PlayerAvatar::HideCurrentAvatarOptions();
    EXPECT_FALSE(open(1)) << "the turn controls close any open panel";

    // Seat 3 was never filled, so it has no player id.
    Seat(3).ToggleOptionsOnOff();
    EXPECT_FALSE(open(3)) << "an empty seat";
    // Seat 1 keeps its player and opened a panel earlier in this test, so the offline host is what
    // now keeps the panel shut.
    PlugOfflineHost();
    Seat(1).ToggleOptionsOnOff();
    EXPECT_FALSE(open(1)) << "an offline game";
}

TEST_F(AvatarOptions, TheOwnSeatsActionsAreGreyedAndDoNothing) {
    Connection();
    // Makes seat 0 the player's own; seat 1 serves as the contrast in the checks below.
    core::DataLoader::player().SlotIndex = 0;
    Fill(0, "acc-me", "Me");
    Fill(1, "acc-1", "Ana");
    // One frame passes before the local frames are checked, so the avatars can update from the new
    // slot and ids.
    screen.Steps(1);
    EXPECT_TRUE(Shown(Seat(0).localFrame.get()));
    EXPECT_FALSE(Shown(Seat(1).localFrame.get()));

    const auto look = [](const engine::Handle<engine::Image>& button) { return SpriteOf(button.get()); };
    // The greyed sprite and the disabled button are separate states: one is on the image, the
    // other on the button component of the same node.
    const auto pressable = [](const engine::Handle<engine::Image>& button) {
        return button->node().GetComponent<ui::UIOptionButton>()->enabled();
    };
    Seat(0).ToggleOptionsOnOff();
    for (const auto* button :
         {&Seat(0).pokePlayerImage, &Seat(0).reportPlayerImage, &Seat(0).followPlayerImage, &Seat(0).mutePlayerImage}) {
        EXPECT_EQ(look(*button), ui::AvatarKit::OptionDisabled);
        EXPECT_FALSE(pressable(*button));
    }
    // Another player's panel must get the normal sprite and working buttons, even straight after
    // the own seat's greyed one.
    Seat(1).ToggleOptionsOnOff();
    EXPECT_EQ(look(Seat(1).pokePlayerImage), ui::Kit::IconButton(ui::IconButtonColor::Action));
    EXPECT_TRUE(pressable(Seat(1).mutePlayerImage));
}

TEST_F(AvatarOptions, MuteFollowsTheVoiceChatAndTheMicrophoneIconItsPlayback) {
    Connection();
    Fill(1, "acc-1", "Ana");
    std::set<int> muted, playing;
    ui::AvatarServices::toggleMuteRemoteMic = [&](int slot) {
        // Toggles the slot and returns its new state: the first call erases nothing, so it inserts
        // 1 and returns true; the second erases it and returns false.
        if (!muted.erase(slot)) muted.insert(slot);
        return muted.contains(slot);
    };
    ui::AvatarServices::isRemoteMicPlaying = [&](int slot) { return playing.contains(slot); };

    Seat(1).ToggleOptionsOnOff();
    Seat(1).OptionMuteClick();
    EXPECT_TRUE(Shown(Seat(1).muteIcon.get()));
    EXPECT_FALSE(Seat(1).optionsOpen());
    // The first click closed the panel, so this calls the handler with the panel shut; it still
    // unmutes.
    Seat(1).OptionMuteClick();
    EXPECT_FALSE(Shown(Seat(1).muteIcon.get()));

    // No call tells the avatars of the change; they pick it up from isRemoteMicPlaying during the
    // next frame. Seat 2 shows that the icon follows its own slot.
    playing = {1};
    screen.Steps(1);
    EXPECT_TRUE(Shown(Seat(1).microphone.get()));
    EXPECT_FALSE(Shown(Seat(2).microphone.get()));
    playing.clear();
    screen.Steps(1);
    EXPECT_FALSE(Shown(Seat(1).microphone.get()));
}

// Against a scripted game server: an identified client on loopback, and the confirmation dialog.
class AvatarOptionsOnline : public AvatarTest {
protected:
    // The base set-up comes first, because the dialogs are built in its scene with the theme it
    // loads.
    void SetUp() override {
        AvatarTest::SetUp();
        engine::Node& dialogs = screen.loop.scenes().ActiveScene().CreateRoot("--POPUPS--");
        engine::RectTransform::Of(dialogs);
        dialogs.AddComponent<engine::Canvas>();
        dialogs.AddComponent<engine::CanvasScaler>();
        queue = &dialogs.AddComponent<ui::Popups>();
        ui::BuildGenericConfirm(dialogs, *theme);
        queue->ClearAllIncludingCache();

        net::AppConnection& app = Connection();
        // Replaces the stepped client that Connection() made with one whose threads really run, as
        // these tests exchange data with a peer over a socket.
        app.tcp_client = std::make_shared<net::KelmTCPClient>(net::KelmTCPClient::Threads::Always);
        app.tcp_client->connect("127.0.0.1", peer.port(), "0123456789abcdef0123456789abcdef");
        // Identification finishes on the client's threads, so the tests must not start before it.
        // A failed assertion here also keeps the test body from running.
        ASSERT_TRUE(ScriptedPeer::WaitFor([&] { return app.tcp_client->identified.load(); }));
        core::DataLoader::player().SlotIndex = 0;
        Fill(0, "acc-me", "Me");
        Fill(2, "acc-karim", "Karim");
    }

    // The payloads of that type the server has had, waiting for `count` of them.
    std::vector<ScriptedPeer::Package> Received(std::uint8_t type, std::size_t count) {
        (void)ScriptedPeer::WaitFor([&] { return peer.received(type).size() >= count; });
        // Returns what has arrived even if the wait ran out, so the caller's check on the size
        // reports a missing payload. There may be more than `count`.
        return peer.received(type);
    }
    void Frames(int count) { screen.Steps(count); }

    ScriptedPeer peer;
    ui::Popups* queue = nullptr;
};

TEST_F(AvatarOptionsOnline, PokeAndFollowGoOnceEachWithTheirPayloads) {
    PlayerAvatar& karim = Seat(2);
    karim.ToggleOptionsOnOff();
    karim.OptionPokeClick();
    EXPECT_TRUE(karim.pokeSent());
    EXPECT_FALSE(karim.optionsOpen());
    karim.OptionPokeClick();
    // The poke closed the panel, so it is opened again for the follow.
    karim.ToggleOptionsOnOff();
    karim.OptionFollowClick();
    karim.OptionFollowClick();
    EXPECT_TRUE(karim.followSent());

    const auto pokes = Received(RequestFactory::POKE_PLAYER, 1);
    ASSERT_EQ(pokes.size(), 1u) << "a second poke sends nothing";
    EXPECT_EQ(pokes[0].text(), "acc-karim");
    const auto follows = Received(RequestFactory::FOLLOW_PLAYER, 1);
    ASSERT_EQ(follows.size(), 1u);
    ASSERT_FALSE(follows[0].payload.empty());
    // A follow carries one byte, 1, ahead of the id, so the text is read from offset 1; a poke's
    // payload is the id alone.
    EXPECT_EQ(follows[0].payload[0], 1);
    EXPECT_EQ(follows[0].text(1), "acc-karim");
    EXPECT_GE(Received(RequestFactory::PING, 1).size(), 1u) << "a ping follows the poke";

    // The own seat: nothing, and the panel stays as it was.
    Seat(0).ToggleOptionsOnOff();
    // The clicks on the own seat are refused before the step that closes the panel, which is why
    // it stays open here but closed after Karim's poke.
    Seat(0).OptionPokeClick();
    Seat(0).OptionFollowClick();
    EXPECT_FALSE(Seat(0).pokeSent());
    EXPECT_FALSE(Seat(0).followSent());
    EXPECT_TRUE(Seat(0).optionsOpen());

    // Done for this avatar: its buttons grey out.
    karim.ToggleOptionsOnOff();
    // Poke and follow are spent separately from report, which has not been used and so keeps its
    // normal sprite.
    EXPECT_EQ(SpriteOf(karim.pokePlayerImage.get()), ui::AvatarKit::OptionDisabled);
    EXPECT_EQ(SpriteOf(karim.followPlayerImage.get()), ui::AvatarKit::OptionDisabled);
    EXPECT_EQ(SpriteOf(karim.reportPlayerImage.get()), ui::Kit::IconButton(ui::IconButtonColor::Action));
}

TEST_F(AvatarOptionsOnline, AReportIsAskedFirstAndSentOnYes) {
    PlayerAvatar& karim = Seat(2);
    karim.ToggleOptionsOnOff();
    karim.OptionReportClick();
    EXPECT_FALSE(karim.optionsOpen());
    // Gives the dialog queue frames to bring up the question before it is looked for.
    Frames(60);
    ASSERT_TRUE(queue->IsPopupTypeShown<ui::PopupGenericConfirm>());
    EXPECT_FALSE(karim.reportSent()) << "nothing before the answer";

    // Calls the dialog's Yes handler directly, in place of a tap on its button.
    ui::Popups::Get<ui::PopupGenericConfirm>()->onConfirmYes();
    Frames(60);
    EXPECT_TRUE(karim.reportSent());
    const auto reports = Received(RequestFactory::REPORT_PLAYER, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].text(), "acc-karim");

    // The sent flag is checked before asking, so no dialog may turn up even after 60 more frames.
    karim.OptionReportClick();
    Frames(60);
    EXPECT_FALSE(queue->isThereAnyPopupShown()) << "reported once: no second question";
}

TEST_F(AvatarOptionsOnline, AReportConfirmedAfterTheLinkDroppedSendsNothing) {
    PlayerAvatar& karim = Seat(2);
    karim.OptionReportClick();
    Frames(60);
    // The link goes down while the question is still open, so the connection has to be checked
    // when Yes is pressed, not just when the dialog is requested.
    Connection().tcp_client->destroy(net::DisconnectSocketReason::APPLICATION_QUIT);
    ui::Popups::Get<ui::PopupGenericConfirm>()->onConfirmYes();
    Frames(60);
    // The flag must stay unset when nothing was sent, or the report would count as done.
    EXPECT_FALSE(karim.reportSent());
    // Asks the peer directly, since Received() with a count of 1 would wait for a payload that
    // must not come.
    EXPECT_TRUE(peer.received(RequestFactory::REPORT_PLAYER).empty());
}

}  // namespace
