// The glow flashes of a piece and its trip to jail, frame by frame.
#include <algorithm>

#include "core/data/data_loader.h"
#include "gameplay/controls/ludo_chat_bubble.h"
#include "pieces_fixture.h"

namespace pieces_test {
namespace {

class PiecesFlash : public PiecesOnBoard {
protected:
    static bool GlowShown(const KavrexCharacter& piece) { return piece.animGlow->node().activeSelf(); }
    static bool FigureShown(const KavrexCharacter& piece) { return piece.figure()->activeSelf(); }
};

TEST_F(PiecesFlash, FlashesCountDownSwitchingFigureAndGlowEveryThreeFrames) {
    struct Case {
        const char* name;
        void (KavrexCharacter::*start)();
        int frames;
    };
    const Case cases[] = {
        {"overlap", &KavrexCharacter::flashOverlap, KavrexCharacter::FLASHING_OVERLAP_COUNTER},
        {"teleport", &KavrexCharacter::flashForTeleporting, KavrexCharacter::FLASHING_TELEPORT_COUNTER},
    };
    Set(0, 0, 6);
    Settle();
    KavrexCharacter& piece = Piece(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (piece.*c.start)();
        EXPECT_TRUE(GlowShown(piece));
        EXPECT_FALSE(FigureShown(piece));
        EXPECT_EQ(piece.IsTeleportingToJail(), false);
        int frames = 0, switches = 0;
        bool glow = true;
        while (piece.IsFlashing() && frames < 100) {
            Step();
            ++frames;
            if (!piece.IsFlashing()) break;
            EXPECT_NE(GlowShown(piece), FigureShown(piece)) << "frame " << frames << ": one or the other";
            if (GlowShown(piece) != glow) ++switches;
            glow = GlowShown(piece);
        }
        EXPECT_EQ(frames, c.frames);
        // A switch every third frame; the last one falls on the frame the flash ends.
        EXPECT_EQ(switches, c.frames / 3 - 1);
        EXPECT_FALSE(GlowShown(piece));
        EXPECT_TRUE(FigureShown(piece));
        EXPECT_TRUE(piece.IsVisible());
        EXPECT_EQ(piece.local_step, 6);
    }
}

TEST_F(PiecesFlash, TheTripToJailFlashesVanishesWithAPuffAndFlashesAgainInItsSeat) {
    Set(1, 2, 30);
    Settle();
    KavrexCharacter& piece = Piece(1, 2);
    const Cell* ringCell = piece.GetCurrentCell();
    // Struck from outside its own move, as by a fireball: the state has it in jail, and its graph waits for
    // the flight to end there.
    Set(1, 2, JAIL);
    Apply();
    piece.teleportToJail();
    EXPECT_TRUE(piece.IsTeleportingToJail());

    int frames = 0;
    while (!piece.IsInJail() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, KavrexCharacter::FLASHING_JAIL_COUNTER);
    EXPECT_TRUE(std::find(ringCell->pieces.begin(), ringCell->pieces.end(), &piece) == ringCell->pieces.end());
    ExpectOnItsCell(piece);
    // Hidden in its seat for a quarter of a second, still on its way as far as the board is concerned.
    EXPECT_FALSE(piece.IsVisible());
    EXPECT_FALSE(GlowShown(piece));
    int hidden = 0;
    while (piece.IsTeleportingToJail() && hidden < 100) {
        EXPECT_FALSE(piece.IsVisible());
        Step();
        ++hidden;
    }
    EXPECT_NEAR(hidden, 15, 1);
    // Then a flash in the seat, which ends with the figure seated and shown.
    EXPECT_TRUE(piece.IsFlashing());
    int again = 0;
    while (piece.IsFlashing() && again < 100) {
        Step();
        ++again;
    }
    EXPECT_EQ(again, KavrexCharacter::FLASHING_JAIL_COUNTER);
    EXPECT_TRUE(piece.IsVisible());
    EXPECT_FALSE(GlowShown(piece));
    EXPECT_FALSE(piece.briefcase->activeSelf());
    EXPECT_GE(piece.animationState, static_cast<int>(KavrexCharacter::AnimationType::SITTING_1));
}

TEST_F(PiecesFlash, TheGlowWearsTheSameHatAndPlaysTheFigureAnimation) {
    Set(3, 1, 10);
    Settle();
    KavrexCharacter& piece = Piece(3, 1);
    piece.flashOverlap();
    engine::Node* hats = piece.animGlow->node().Find("PCE_hats_geo");
    ASSERT_NE(hats, nullptr);
    ASSERT_EQ(hats->ChildCount(), static_cast<std::size_t>(KavrexCharacter::HAT_COUNT));
    for (std::size_t i = 0; i < hats->ChildCount(); ++i) {
        EXPECT_EQ(hats->Child(i)->activeSelf(), i == static_cast<std::size_t>(piece.hat)) << i;
        EXPECT_EQ(piece.hats[i]->activeSelf(), i == static_cast<std::size_t>(piece.hat)) << i;
    }
    EXPECT_EQ(piece.animGlow->CurrentStateName(), piece.anim->CurrentStateName());
    EXPECT_NEAR(piece.animGlow->NormalisedTime(), piece.anim->NormalisedTime(), 1e-4f);
}

TEST_F(PiecesFlash, AnotherFlashDuringOneStartsOver) {
    Set(2, 0, 3);
    Settle();
    KavrexCharacter& piece = Piece(2, 0);
    piece.flashForTeleporting();
    for (int i = 0; i < 20; ++i) Step();
    piece.flashOverlap();
    int frames = 0;
    while (piece.IsFlashing() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, KavrexCharacter::FLASHING_OVERLAP_COUNTER);
    EXPECT_TRUE(piece.IsVisible());
    EXPECT_FALSE(GlowShown(piece));
}

// The emote bubble of piece index 0 serves the local seat's piece 0 only: a flash of that piece brings it
// there and its trip to jail takes it away, while the same flashes of another seat's piece 0, or of any piece
// before the game runs, leave it alone.
TEST_F(PiecesFlash, AFlashBringsTheEmoteBubbleBackToALocalPieceOnly) {
    core::DataLoader::player().SlotIndex = 0;
    // Asleep, so that its own frame step (which lays it out once and lets go of the piece) never runs.
    engine::Node& holder = loop.scenes().ActiveScene().CreateRoot("ChatBubble0");
    holder.SetActive(false);
    auto& bubble = holder.AddComponent<gameplay::LudoChatBubble>();
    KavrexCharacter& mine = Piece(0, 0);
    KavrexCharacter& theirs = Piece(1, 0);
    mine.emoteButton = bubble;
    theirs.emoteButton = bubble;
    Set(0, 0, 6);
    Set(1, 0, 20);
    Settle();
    const auto flash = [&](KavrexCharacter& piece) {
        piece.flashOverlap();
        for (int frames = 0; piece.IsFlashing() && frames < 100; ++frames) Step();
    };

    bubble.ludo.reset();
    flash(theirs);
    EXPECT_FALSE(bubble.ludo) << "another seat's piece took the local bubble";
    flash(mine);
    EXPECT_EQ(bubble.ludo.get(), &mine);

    Set(0, 0, JAIL);
    Apply();
    mine.teleportToJail();
    EXPECT_FALSE(bubble.ludo) << "still over a piece on its way to jail";

    state.RoomStatus = GameState::RoomStatusCode::WAITING_FOR_PLAYERS;
    Set(0, 0, 6);
    Settle();
    bubble.ludo.reset();
    flash(mine);
    EXPECT_FALSE(bubble.ludo) << "shown before the game runs";
}

}  // namespace
}  // namespace pieces_test
