// The table talk of an online game against a scripted server: the chat's ring of ten with its colours and
// names, the unread marker, the automatic mode while the chat is open, typed text in any script, and the
// emotes, sent from the panel over a tapped bubble and shown over the sender's piece with their sound, and
// the voice icon on the card of the seat that speaks.

#include <algorithm>

#include "core/utils/scene_lookup.h"
#include "engine/input/input.h"
#include "gameplay/board/cell.h"
#include "gameplay/board/pieces/kavrex_character.h"
#include "gameplay/controls/ludo_chat_bubble.h"
#include "gameplay/hud/emote.h"
#include "gameplay/hud/emotes_panel.h"
#include "support/voice_tone.h"
#include "table_talk_fixture.h"
#include "ui/dialogs/popup_generic_info.h"
#include "ui/emotes/sprite_swap.h"

namespace {

using gameplay::PopupChat;
using net::RequestFactory;
using table_talk_test::TableTalkTest;

class TableTalk : public TableTalkTest {
protected:
    // An emote over the piece's cell, a little under a hundred units up.
    void ExpectOverPiece(const gameplay::Emote& emote, const gameplay::KavrexCharacter& piece) {
        ASSERT_NE(piece.currentCell, nullptr);
        const glm::vec2 cell = core::SceneLookup::WorldToScreenUI(
            piece.currentCell->transform->transform().WorldPosition(), *Registry().mainCamera,
            *Registry().canvas_ui->GetComponent<engine::Canvas>());
        const glm::vec2 at = engine::RectTransform::Of(emote.node()).anchoredPosition();
        EXPECT_NEAR(at.x, cell.x, gameplay::CurrentTurnUIControl::EMOTE_JITTER + 0.01f);
        EXPECT_NEAR(at.y, cell.y + gameplay::CurrentTurnUIControl::EMOTE_RISE,
                    gameplay::CurrentTurnUIControl::EMOTE_JITTER + 0.01f);
    }
};

TEST_F(TableTalk, TheChatShowsTheLastTenMessagesColouredBySeatWithTheirNames) {
    Join();
    Message(KARIM, "hola");
    Message(0, "hi Karim");
    OpenChat();
    ASSERT_TRUE(Chat().node().activeSelf());
    // The newest at the bottom, next to the typing line.
    EXPECT_EQ(Chat().playerMessages[8]->text(), "hola");
    EXPECT_EQ(Chat().playerNames[8]->text(), "Karim");
    EXPECT_EQ(Chat().playerColors[8]->color(), PopupChat::COLOR_OTHERS);
    EXPECT_EQ(Chat().playerMessages[9]->text(), "hi Karim");
    EXPECT_EQ(Chat().playerNames[9]->text(), "Me");
    EXPECT_EQ(Chat().playerColors[9]->color(), PopupChat::COLOR_BRIGHT) << "the player's own";
    for (std::size_t row = 0; row < 8; ++row) {
        EXPECT_EQ(Chat().playerMessages[row]->text(), "");
        EXPECT_EQ(Chat().playerColors[row]->color(), PopupChat::COLOR_GRAY);
    }

    // While it is open, arrivals fill the rows again; the eleventh drops the oldest.
    for (int i = 3; i <= 11; ++i) Message(KARIM, "message " + std::to_string(i));
    (void)Played();
    Frames(2);
    EXPECT_EQ(Count(Played(), "chat_message"), 1);
    EXPECT_EQ(Chat().playerMessages[0]->text(), "hi Karim");
    EXPECT_EQ(Chat().playerColors[0]->color(), PopupChat::COLOR_BRIGHT);
    EXPECT_EQ(Chat().playerMessages[9]->text(), "message 11");
    EXPECT_EQ(Chat().playerColors[9]->color(), PopupChat::COLOR_OTHERS);
}

TEST_F(TableTalk, TheMarkerBlinksForSomeoneElsesMessageUntilTheChatIsOpened) {
    Join();
    engine::Node* marker = Registry().chatBtnHolder->Find("NewMessage");
    ASSERT_NE(marker, nullptr);
    const auto lit = [&] { return marker->GetComponent<engine::Image>()->enabled(); };
    Frames(5);
    EXPECT_FALSE(lit()) << "nothing to read";
    Message(0, "my own");
    Frames(20);
    EXPECT_FALSE(lit()) << "the newest is the player's own";
    Message(KARIM, "yours");
    std::vector<bool> blink;
    for (int i = 0; i < 40; ++i) {
        Step();
        blink.push_back(lit());
    }
    EXPECT_NE(std::find(blink.begin(), blink.end(), true), blink.end());
    EXPECT_NE(std::find(blink.begin(), blink.end(), false), blink.end()) << "it blinks";
    OpenChat();
    Chat().dismiss();
    Frames(40);
    EXPECT_FALSE(lit()) << "read";
}

TEST_F(TableTalk, TheTurnsPlayThemselvesWhileTheChatIsOpen) {
    Join();
    ASSERT_FALSE(Registry().IsAutoModeEnabled());
    OpenChat();
    EXPECT_TRUE(Registry().IsAutoModeEnabled());
    Chat().dismiss();
    Frames(40);
    EXPECT_FALSE(Registry().IsAutoModeEnabled()) << "switched off again on closing";
    const auto sent = Received(RequestFactory::AUTOPLAY, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].payload, net::Bytes{1});
    EXPECT_EQ(sent[1].payload, net::Bytes{0});

    // Dropped for a dialog of more weight: off again all the same.
    OpenChat();
    ASSERT_TRUE(Registry().IsAutoModeEnabled());
    ui::PopupGenericInfo::show("dialog_rules_title", "dialog_rules_title", "dialog_ok_option");
    Frames(40);
    EXPECT_FALSE(Chat().node().activeSelf());
    EXPECT_FALSE(Registry().IsAutoModeEnabled());
    ui::Popups::instance()->ShownPopup()->hide();
    Frames(40);

    // Already on before: left on.
    Registry().SetAutoMode(true, false);
    OpenChat();
    Chat().dismiss();
    Frames(40);
    EXPECT_TRUE(Registry().IsAutoModeEnabled());
}

TEST_F(TableTalk, TypedAccentsAndArabicAreSentAsTypedAndShownFromTheirSide) {
    Join();
    OpenChat();
    engine::InputField& field = *Chat().inputField;
    field.ActivateInputField();
    loop->input().InjectText("   ");
    Step();
    loop->input().InjectKeyDown(engine::Key::Return);
    Step();
    loop->input().InjectKeyUp(engine::Key::Return);
    Step();
    EXPECT_EQ(field.text(), "   ") << "only spaces: kept, not sent";

    const std::string accented = "Olá! Ça va, Jürgen? ñ";
    const std::string arabic = "مرحبا يا كريم";
    for (const std::string& typed : {accented, arabic}) {
        field.SetTextWithoutNotify("");
        field.ActivateInputField();
        loop->input().InjectText(typed);
        Step();
        EXPECT_EQ(Chat().typing_message, typed);
        Chat().sendText();
        EXPECT_EQ(field.text(), "") << "cleared once sent";
    }
    const auto sent = Received(RequestFactory::SEND_TEXT, 2);
    ASSERT_EQ(sent.size(), 2u) << "the spaces were never sent";
    EXPECT_EQ(sent[0].text(), accented);
    EXPECT_EQ(sent[1].text(), arabic);

    // The server relays them back with the sender's seat.
    Message(0, accented);
    Message(KARIM, arabic);
    Frames(2);
    EXPECT_EQ(Chat().playerMessages[8]->text(), accented);
    EXPECT_EQ(Chat().playerMessages[8]->horizontalAlign(), engine::HorizontalAlign::Left);
    EXPECT_EQ(Chat().playerMessages[9]->text(), arabic) << "logical text: the label orders it";
    EXPECT_EQ(Chat().playerMessages[9]->horizontalAlign(), engine::HorizontalAlign::Right);
}

TEST_F(TableTalk, AnEmoteFromTheTablePlaysItsFramesOverTheSendersPieceWithItsSound) {
    Join();
    auto state = Running();
    state.Position(KARIM, 1) = 20;
    ApplyAndSettle(state);
    gameplay::KavrexCharacter& piece = Piece(KARIM, 1);
    ASSERT_NE(piece.currentCell, nullptr);
    (void)Played();

    // Seat 2 sends emote index 4 (the fifth, the sunglasses) for its piece 1.
    peer.send(net::PackageFormatter::make(RequestFactory::EMOTION_ICON, KARIM, std::uint8_t{4}, std::uint8_t{1}));
    gameplay::Emote* emote = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        emote = Registry().canvas_ui->GetComponentInChildren<gameplay::Emote>();
        return emote != nullptr;
    }));
    EXPECT_EQ(emote->animationState, 5);
    const std::vector<std::string> played = Played();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const std::string& clip) {
        return clip.starts_with("ui-emotes-05_sunglasses-");
    })) << "the emote's own sound";

    ExpectOverPiece(*emote, piece);

    // Its cartoon runs through emote 5's drawings and ends on the last; then the emote goes.
    const engine::Image* cartoon = emote->node().Child(1)->GetComponent<engine::Image>();
    std::vector<std::string> drawings;
    const engine::Handle<gameplay::Emote> alive(emote);
    for (int frame = 0; frame < 60 * 2 && alive; ++frame) {
        if (cartoon->sprite() && (drawings.empty() || drawings.back() != cartoon->sprite()->name))
            drawings.push_back(cartoon->sprite()->name);
        Step();
    }
    ASSERT_FALSE(drawings.empty());
    EXPECT_EQ(drawings.front(), "05_0001");
    EXPECT_EQ(drawings.back(), "05_0036");
    EXPECT_GT(drawings.size(), 10u) << "it really moves";
    Step(60 * 2);
    EXPECT_FALSE(alive) << "gone once it has had its time";
}

// Tapped as a finger would (the buttons' touch lock and press animation decide when a tap counts), and the
// server relaying the emote back to its sender: it shows over the player's own piece.
TEST_F(TableTalk, TheBubbleOverAPieceOpensThePanelThatSendsTheEmoteForIt) {
    // The touch lock is shared by all buttons for the whole run: an earlier test's clock must not hold it.
    ui::UIOptionButton::ResetTouch();
    Join();
    Registry().uiControl.showChatBubbles(true);
    Frames(3);
    const auto tap = [&](engine::Node& target) {
        ASSERT_TRUE(FramesUntil([] { return !ui::UIOptionButton::TouchInUse(); }));
        const glm::vec2 at = engine::RectTransform::Of(target).WorldBounds().center();
        loop->input().InjectTouchDown(0, at);
        Step();
        loop->input().InjectTouchUp(0, at);
        Step();
    };
    gameplay::LudoChatBubble& bubble = *Registry().chatBubbles[2];
    ASSERT_TRUE(bubble.button->node().activeSelf()) << "shown over the local piece in jail";
    tap(bubble.button->node());
    gameplay::EmotesPanel& panel = *Registry().emotes;
    ASSERT_TRUE(FramesUntil([&] { return panel.state(); })) << "the bubble's tap never opened the panel";
    EXPECT_EQ(panel.piece, 2);
    Frames(20);
    ASSERT_TRUE(panel.window->activeSelf());

    engine::Node* emote7 = panel.window->Find("Emote7");
    ASSERT_NE(emote7, nullptr);
    tap(*emote7);
    // The click counts once the press animation has played.
    ASSERT_TRUE(FramesUntil([&] { return !peer.received(RequestFactory::EMOTION_ICON).empty(); }, 60))
        << "the tap on the emote sent nothing";
    const auto sent = peer.received(RequestFactory::EMOTION_ICON);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, (net::Bytes{7, 2}));
    ASSERT_TRUE(FramesUntil([&] { return !panel.window->activeSelf(); }, 60)) << "still on screen once sent";
    EXPECT_FALSE(panel.state());

    // The table shows it to everyone, the sender too: over the player's piece 2.
    peer.send(
        net::PackageFormatter::make(RequestFactory::EMOTION_ICON, std::uint8_t{0}, std::uint8_t{7}, std::uint8_t{2}));
    gameplay::Emote* shown = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        shown = Registry().canvas_ui->GetComponentInChildren<gameplay::Emote>();
        return shown != nullptr;
    })) << "the player's own emote never showed";
    EXPECT_EQ(shown->animationState, 8);
    ExpectOverPiece(*shown, Piece(0, 2));
}

// Voice from Karim's seat, relayed by the server, lights the icon on Karim's card alone: never on the cards of
// the empty seats, which answer for their own seats and not for the first.
TEST_F(TableTalk, TheVoiceIconShowsOnTheCardOfTheSeatThatSpeaksOnly) {
    Join();
    for (const auto& frame : test_support::ToneFrames(440, 20)) {
        net::Bytes relayed{KARIM};
        relayed.insert(relayed.end(), frame.begin(), frame.end());
        peer.send(net::PackageFormatter::make(RequestFactory::PLAYER_MICROPHONE_OPUS, relayed, true));
    }
    const auto shown = [&](std::size_t seat) {
        const engine::Node* icon = Registry().avatars[seat]->microphone.get();
        return icon != nullptr && icon->activeSelf();
    };
    ASSERT_TRUE(FramesUntil([&] {
        (void)device->MixForTest(RATE / 60);  // the audio thread's share of the frame
        return shown(KARIM);
    })) << "Karim's voice never played";
    for (std::size_t seat : {0, 1, 3}) EXPECT_FALSE(shown(seat)) << seat;
    // An empty card that took seat 0 for its own would light with the first seat's voice.
    for (int seat : {1, 3})
        EXPECT_EQ(static_cast<int>(Registry().avatars[static_cast<std::size_t>(seat)]->slot()), seat);
}

}  // namespace
