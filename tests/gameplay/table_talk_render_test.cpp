// The table talk drawn by the real renderer on the offscreen driver: the chat with messages in three scripts
// and a line being typed, and the board with the bubbles over the local pieces, the emotes panel and received
// emotes over two seats' pieces. With LUDO_SAVE_FRAMES=/some/folder set the pictures are saved there as
// table_talk_<what>.png. Skips when no GL ES context can be had.

#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "gameplay/controls/ludo_chat_bubble.h"
#include "gameplay/hud/emote.h"
#include "gameplay/hud/emotes_panel.h"
#include "support/hidden_window.h"
#include "table_talk_fixture.h"

namespace {

using net::RequestFactory;
using table_talk_test::TableTalkTest;

class TableTalkDrawing : public TableTalkTest {
protected:
    bool Open(std::string& why) {
        if (!test_support::OpenHiddenWindow(WIDTH, HEIGHT, window, renderer, why)) return false;
        Join(renderer->width(), renderer->height());
        return true;
    }
    // Draws the frame, saves it as table_talk_<what>.png when asked to, and reads it back.
    std::vector<std::uint8_t> Draw(const std::string& what) {
        renderer->Draw(loop->scenes());
        test_support::SaveFrame(*renderer, "table_talk_" + what + ".png");
        return renderer->ReadPixels();
    }
    void TearDown() override {
        TableTalkTest::TearDown();
        renderer.reset();
        window.reset();
    }

    static constexpr int WIDTH = 540, HEIGHT = 960;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
};

// Pixels that differ between two frames.
std::size_t Differing(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++count;
    return count;
}

TEST_F(TableTalkDrawing, TheChatShowsEveryScriptAndTheLineBeingTyped) {
    std::string why;
    if (!Open(why)) GTEST_SKIP() << "no GL ES context: " << why;
    Message(KARIM, "مرحبا! كيف حالك اليوم؟");
    Message(0, "Olá! Ça va, Jürgen? Ñandú, ğüşiö");
    Message(KARIM, "Good luck everyone, may the best worker win the rooftop race today");
    OpenChat();
    const auto empty = Draw("chat_open");
    Chat().inputField->ActivateInputField();
    loop->input().InjectText("Até já — يلا");
    Frames(2);
    const auto typing = Draw("chat_typing");
    EXPECT_GT(Differing(empty, typing), 200u) << "the typed line shows";
}

TEST_F(TableTalkDrawing, EmotesStandOverTheirPiecesAndThePanelOverTheBar) {
    std::string why;
    if (!Open(why)) GTEST_SKIP() << "no GL ES context: " << why;
    auto state = Running();
    state.Position(KARIM, 1) = 20;
    state.Position(0, 0) = 5;
    ApplyAndSettle(state);
    Registry().uiControl.showChatBubbles(true);
    Frames(3);
    const auto before = Draw("bubbles");
    peer.send(net::PackageFormatter::make(RequestFactory::EMOTION_ICON, KARIM, std::uint8_t{3}, std::uint8_t{1}));
    peer.send(
        net::PackageFormatter::make(RequestFactory::EMOTION_ICON, std::uint8_t{0}, std::uint8_t{8}, std::uint8_t{0}));
    ASSERT_TRUE(
        FramesUntil([&] { return Registry().canvas_ui->GetComponentsInChildren<gameplay::Emote>().size() == 2; }));
    Frames(40);
    const auto emotes = Draw("emotes");
    EXPECT_GT(Differing(before, emotes), 2000u);
    Registry().chatBubbles[0]->SelectOption();
    Frames(20);
    (void)Draw("panel");
}

}  // namespace
