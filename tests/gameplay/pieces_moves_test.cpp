// How the pieces move when the board gives them a target: walking cell by cell, jumping, teleporting,
// capturing, leaving jail and arriving home, and always coming to rest on the newest target.
#include <string>
#include <vector>

#include "core/game_utils.h"
#include "engine/render/particle_system.h"
#include "pieces_fixture.h"

namespace pieces_test {
namespace {

using core::GameUtils;
using Type = KavrexCharacter::AnimationType;

// Frames one hop of the walk takes: its three phases at 1.75 times the frame time.
constexpr float HOP_FRAMES = (0.026f + 0.37f + 0.02f) / 1.75f * 60.0f;

// Seat-relative step of `seat` on shared ring index `shared`.
std::uint8_t StepOn(int seat, int shared) {
    return GameUtils::getInvGlobalTablePos(static_cast<std::uint8_t>(seat), static_cast<std::uint8_t>(shared));
}

class PiecesMove : public PiecesOnBoard {};

// The error lines the move action logs while it lives.
struct MoveErrors {
    std::vector<std::string> lines;
    engine::Connection listening = engine::Log::Listeners().Connect([this](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error && line.source == "MoveCharacterAnimated")
            lines.emplace_back(line.text);
    });
};

TEST_F(PiecesMove, AllPiecesStartSeatedInJailOnTheirOwnSeats) {
    for (const KavrexCharacter* piece : pieces) {
        EXPECT_TRUE(piece->IsInJail());
        EXPECT_EQ(piece->GetTargetCell(), JAIL);
        EXPECT_TRUE(piece->IsVisible());
        EXPECT_FALSE(piece->briefcase->activeSelf()) << "no briefcase in jail";
        EXPECT_GE(piece->animationState, static_cast<int>(Type::SITTING_1));
        ExpectOnItsCell(*piece);
        // Each jail seat holds its own piece only.
        EXPECT_EQ(piece->GetCurrentCell()->pieces.size(), 1u);
    }
    EXPECT_NE(Piece(0, 0).GetCurrentCell(), Piece(0, 1).GetCurrentCell());
}

TEST_F(PiecesMove, AWalkGoesCellByCellOneHopEachAndArrives) {
    Set(0, 0, 2);
    Settle();
    for (const int distance : {1, 3, 6}) {
        SCOPED_TRACE("walk of " + std::to_string(distance));
        KavrexCharacter& walker = Piece(0, 0);
        std::vector<int> shown;
        onFrame = [&] {
            if (shown.empty() || shown.back() != walker.local_step) shown.push_back(walker.local_step);
        };
        Set(0, 0, static_cast<std::uint8_t>(2 + distance));
        Apply();
        const int frames = RunToRest();
        onFrame = nullptr;

        std::vector<int> expected;
        for (int step = 2; step <= 2 + distance; ++step) expected.push_back(step);
        EXPECT_EQ(shown, expected);
        // Two frames for the graph to notice the target and start, then one hop per cell.
        EXPECT_NEAR(static_cast<float>(frames), 2 + static_cast<float>(distance) * HOP_FRAMES, 3.0f);
        ExpectOnItsCell(walker);
        EXPECT_TRUE(walker.IsVisible());
        EXPECT_TRUE(walker.briefcase->activeSelf());
        EXPECT_EQ(walker.animationState, static_cast<int>(Type::BOARD_IDLE));
        EXPECT_EQ(walker.global_step, 2 + distance);

        Set(0, 0, 2);  // back with a jump, for the next walk
        Settle();
        ExpectOnItsCell(walker);
    }
}

TEST_F(PiecesMove, OutOfJailWithASixTheFigureStandsOnItsStartAndFlashesBriefly) {
    KavrexCharacter& piece = Piece(2, 1);
    Set(2, 1, 0);
    Apply();
    int flashingFrames = 0;
    onFrame = [&] { flashingFrames += piece.IsFlashing() ? 1 : 0; };
    ASSERT_GT(RunToRest(), 0);
    EXPECT_EQ(piece.local_step, 0);
    EXPECT_EQ(piece.global_step, 24);  // red starts on the third quarter
    ExpectOnItsCell(piece);
    EXPECT_TRUE(piece.IsVisible());
    EXPECT_NEAR(flashingFrames, KavrexCharacter::FLASHING_OVERLAP_COUNTER, 1);
}

TEST_F(PiecesMove, DistancesOtherThanAWalkOrATeleportAreJumps) {
    Set(1, 0, 4);
    Settle();
    KavrexCharacter& piece = Piece(1, 0);
    for (const int distance : {7, 10, 12, -3}) {
        SCOPED_TRACE("distance " + std::to_string(distance));
        const auto from = piece.local_step;
        const auto to = static_cast<std::uint8_t>(from + distance);
        std::vector<int> shown;
        onFrame = [&] {
            if (shown.empty() || shown.back() != piece.local_step) shown.push_back(piece.local_step);
        };
        Set(1, 0, to);
        Apply();
        ASSERT_GT(RunToRest(), 0);
        onFrame = nullptr;
        EXPECT_EQ(shown, (std::vector<int>{from, to})) << "no cell in between";
        ExpectOnItsCell(piece);
    }
}

TEST_F(PiecesMove, ATeleportOfElevenEndsOnItsTarget) {
    Set(3, 2, 5);
    Settle();
    KavrexCharacter& piece = Piece(3, 2);
    int flashing = 0;
    onFrame = [&] { flashing += piece.IsFlashing() ? 1 : 0; };
    Set(3, 2, 16);
    Apply();
    ASSERT_GT(RunToRest(), 0);
    EXPECT_EQ(piece.local_step, 16);
    ExpectOnItsCell(piece);
    EXPECT_TRUE(piece.IsVisible());
    // A flash on leaving and one on arriving.
    EXPECT_GE(flashing, 2 * KavrexCharacter::FLASHING_TELEPORT_COUNTER - 2);
}

// A capture, whichever way the capturer arrives: the victim flies to jail and the capturer ends on the cell.
TEST_F(PiecesMove, ACaptureSendsTheVictimToJailHoweverTheCapturerArrives) {
    struct Case {
        const char* name;
        int from, to;  // the capturer's (yellow's) steps, which are shared indexes too
        bool kamikaze;
        bool capturerWaits;  // the capturer reaches the cell only once the victim is in jail
    };
    const Case cases[] = {
        {"walk of 3", 2, 5, false, true},
        {"jump of 9", 2, 11, false, false},
        {"teleport of 11", 2, 13, false, true},
        {"kamikaze", 7, 7, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint8_t victimStep = StepOn(1, c.to);
        Set(0, 0, static_cast<std::uint8_t>(c.from));
        Set(1, 0, victimStep);
        state.ActionReason = 0;
        Settle();
        KavrexCharacter& capturer = Piece(0, 0);
        KavrexCharacter& victim = Piece(1, 0);
        ASSERT_EQ(victim.global_step, c.to);

        int victimJailedAt = -1, capturerArrivedAt = -1, frame = 0;
        bool flew = false;
        onFrame = [&] {
            ++frame;
            flew = flew || (victim.IsTeleportingToJail() && victim.IsFlashing());
            if (victimJailedAt < 0 && victim.IsInJail()) victimJailedAt = frame;
            if (capturerArrivedAt < 0 && capturer.local_step == c.to) capturerArrivedAt = frame;
        };
        Set(0, 0, static_cast<std::uint8_t>(c.to));
        Set(1, 0, JAIL);
        if (c.kamikaze) {
            LudoBot::Ludo::EncodedAction kamikaze;
            kamikaze.isPowerUp(1);
            kamikaze.powerup(static_cast<int>(LudoBot::Ludo::Domain::PowerUp::Kamikaze));
            kamikaze.player(0);
            kamikaze.position(LudoBot::Ludo::EncodedAction::NO_PIECE_POSITION);
            state.ActionReason = kamikaze.data;
        }
        Apply();
        ASSERT_GT(RunToRest(), 0) << "the board never came to rest";
        onFrame = nullptr;

        EXPECT_TRUE(flew) << "the victim flashes on its way to jail";
        EXPECT_TRUE(victim.IsInJail());
        EXPECT_TRUE(victim.IsVisible());
        ExpectOnItsCell(victim);
        EXPECT_EQ(capturer.local_step, c.to);
        ExpectOnItsCell(capturer);
        EXPECT_TRUE(capturer.IsVisible());
        EXPECT_EQ(capturer.GetCurrentCell()->pieces.size(), 1u);
        if (c.capturerWaits) {
            EXPECT_GT(capturerArrivedAt, victimJailedAt);
        }
    }
}

TEST_F(PiecesMove, ACaptureWaitsForTheVictimsTripToJailBeforeTheLastStep) {
    Set(0, 0, 2);
    Set(1, 0, StepOn(1, 5));
    Settle();
    KavrexCharacter& walker = Piece(0, 0);
    KavrexCharacter& victim = Piece(1, 0);
    int frame = 0, flightStart = -1, jailed = -1, flashAgain = -1, lastStep = -1;
    bool wasFlashing = false;
    onFrame = [&] {
        ++frame;
        if (flightStart < 0 && victim.IsTeleportingToJail()) flightStart = frame;
        if (jailed < 0 && victim.IsInJail()) jailed = frame;
        if (jailed > 0 && flashAgain < 0 && victim.IsFlashing() && !wasFlashing) flashAgain = frame;
        wasFlashing = victim.IsFlashing();
        if (lastStep < 0 && walker.local_step == 5) lastStep = frame;
        // The walker never passes the victim before it has gone.
        if (walker.local_step == 5) {
            EXPECT_TRUE(victim.IsInJail());
        }
    };
    Set(0, 0, 5);
    Set(1, 0, JAIL);
    Apply();
    ASSERT_GT(RunToRest(), 0);
    ASSERT_GT(flightStart, 0);
    // 30 frames of flashing, a puff into jail, hidden for a quarter of a second, then it flashes in its seat.
    EXPECT_NEAR(jailed - flightStart, KavrexCharacter::FLASHING_JAIL_COUNTER, 1);
    EXPECT_NEAR(flashAgain - jailed, 15, 1);
    EXPECT_GT(lastStep, flashAgain);
}

// Struck from outside the piece's own move (as the fireball does) while its graph waits for another piece's
// walk: it is already seated in jail when its move comes, and stays seated.
TEST_F(PiecesMove, APieceCarriedToJailWhileItsGraphWaitsStaysSeated) {
    Set(3, 0, 2);
    Set(1, 0, 20);
    Settle();
    Set(3, 0, 8);
    Apply();
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_TRUE(Piece(3, 0).IsWalkingOrCelebrating());
    Set(1, 0, JAIL);
    Apply();
    KavrexCharacter& struck = Piece(1, 0);
    struck.teleportToJail();
    ASSERT_GT(RunToRest(), 0);
    EXPECT_TRUE(struck.IsInJail());
    ExpectOnItsCell(struck);
    EXPECT_FALSE(struck.briefcase->activeSelf());
    EXPECT_GE(struck.animationState, static_cast<int>(Type::SITTING_1));
    EXPECT_EQ(Piece(3, 0).local_step, 8);
}

TEST_F(PiecesMove, ASafeCellCapturesNobody) {
    // Green's start (shared 12) is safe: yellow walks onto it and both stay.
    Set(0, 0, 9);
    Set(1, 0, 0);
    Settle();
    Set(0, 0, 12);
    Apply();
    ASSERT_GT(RunToRest(), 0);
    EXPECT_EQ(Piece(0, 0).local_step, 12);
    EXPECT_EQ(Piece(1, 0).local_step, 0);
    EXPECT_FALSE(Piece(1, 0).IsInJail());
    // They share the cell; the one that came first is the one shown.
    const Cell* cell = Piece(1, 0).GetCurrentCell();
    ASSERT_EQ(cell, Piece(0, 0).GetCurrentCell());
    ASSERT_EQ(cell->pieces.size(), 2u);
    EXPECT_EQ(cell->pieces.front(), &Piece(1, 0));
    EXPECT_TRUE(Piece(1, 0).IsVisible());
    EXPECT_FALSE(Piece(0, 0).IsVisible());
}

TEST_F(PiecesMove, ArrivingHomeHidesThePieceLightsItsDotAndCelebrates) {
    struct Case {
        const char* name;
        std::uint8_t from;
    };
    const Case cases[] = {{"walk", 48}, {"jump", 44}, {"teleport", 40}, {"from jail", JAIL}};
    int home = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = home;
        KavrexCharacter& piece = Piece(2, index);
        Set(2, index, c.from);
        Settle();
        Set(2, index, HOME);
        Apply();
        ASSERT_GT(RunToRest(), 0);
        ++home;
        EXPECT_TRUE(piece.IsInHeaven());
        EXPECT_FALSE(piece.IsVisible());
        EXPECT_FALSE(piece.GetCurrentCell()->IsVisibleOnBoard);
        EXPECT_EQ(registry->heavenDots[2]->LitCount(), home);
        EXPECT_EQ(board->HowManyPiecesInHeaven(KavrexCharacter::TeamColour::Red), home);
    }
}

TEST_F(PiecesMove, TheWalkHomeEndsWithAShortCelebration) {
    Set(0, 0, 49);
    Settle();
    engine::Node& confettiNode = loop.scenes().ActiveScene().CreateRoot("Confetti");
    auto& confetti = confettiNode.AddComponent<engine::ParticleSystem>();
    confetti.bursts = {{0, 20}};
    registry->confetti = &confetti;
    int frame = 0, arrived = -1;
    bool confettiOnArrival = false;
    onFrame = [&] {
        ++frame;
        if (arrived >= 0 || !Piece(0, 0).IsInHeaven()) return;
        arrived = frame;
        confettiOnArrival = confetti.isPlaying();
    };
    Set(0, 0, HOME);
    Apply();
    const int frames = RunToRest();
    ASSERT_GT(arrived, 0);
    EXPECT_TRUE(confettiOnArrival);
    EXPECT_NEAR(confettiNode.transform().WorldPosition().x, Piece(0, 0).position().x, 1e-4f);
    // Three timer units at 1.75 times the frame time.
    EXPECT_NEAR(static_cast<float>(frames - arrived), 3 / 1.75f * 60, 3.0f);
}

TEST_F(PiecesMove, AtMostTwoPiecesWalkAtOnceTheRestJump) {
    Set(0, 0, 2);
    Set(0, 1, 14);
    Set(0, 2, 26);
    Settle();
    std::array<int, 3> cellsShown{};
    std::array<std::uint8_t, 3> last{2, 14, 26};
    onFrame = [&] {
        for (int i = 0; i < 3; ++i)
            if (Piece(0, i).local_step != last[static_cast<std::size_t>(i)]) {
                last[static_cast<std::size_t>(i)] = Piece(0, i).local_step;
                ++cellsShown[static_cast<std::size_t>(i)];
            }
    };
    Set(0, 0, 5);
    Set(0, 1, 17);
    Set(0, 2, 29);
    Apply();
    ASSERT_GT(RunToRest(), 0);
    EXPECT_EQ(cellsShown, (std::array<int, 3>{3, 3, 1})) << "two walks of three cells and one jump";
    for (int i = 0; i < 3; ++i) ExpectOnItsCell(Piece(0, i));
}

TEST_F(PiecesMove, ATargetChangedMidWalkStillEndsOnTheNewestTarget) {
    Set(0, 0, 2);
    Settle();
    Set(0, 0, 6);
    Apply();
    for (int i = 0; i < 20; ++i) Step();
    ASSERT_GT(Piece(0, 0).local_step, 2);
    ASSERT_LT(Piece(0, 0).local_step, 6);
    Set(0, 0, 9);
    Apply();
    ASSERT_GT(RunToRest(), 0);
    EXPECT_EQ(Piece(0, 0).local_step, 9);
    ExpectOnItsCell(Piece(0, 0));
}

TEST_F(PiecesMove, ANewTargetCutsATripToJailShort) {
    Set(0, 0, 2);
    Set(1, 0, StepOn(1, 5));
    Settle();
    Set(0, 0, 5);
    Set(1, 0, JAIL);
    Apply();
    KavrexCharacter& victim = Piece(1, 0);
    for (int i = 0; i < 300 && !victim.IsTeleportingToJail(); ++i) Step();
    ASSERT_TRUE(victim.IsTeleportingToJail());
    // The next state has the victim out of jail again at once (a six).
    Set(1, 0, 0);
    Apply();
    EXPECT_TRUE(victim.IsInJail()) << "seated at once";
    EXPECT_FALSE(victim.IsFlashing());
    ASSERT_GT(RunToRest(), 0);
    EXPECT_EQ(victim.local_step, 0);
    EXPECT_EQ(Piece(0, 0).local_step, 5);
    ExpectOnItsCell(victim);
}

TEST_F(PiecesMove, LeavingTheGameHidesThePiece) {
    Set(3, 3, 20);
    Settle();
    Set(3, 3, KavrexCharacter::NOT_PLAYING_STEP);
    Apply();
    ASSERT_GT(RunToRest(), 0);
    EXPECT_TRUE(Piece(3, 3).IsNotPlaying());
    EXPECT_FALSE(Piece(3, 3).IsVisible());
    EXPECT_EQ(Piece(3, 3).currentCell, nullptr);
}

// A piece sent to jail while its own walk is under way goes no further: the walk ends with the piece seated
// in jail (or wherever the newest state puts it next), never one cell past it.
TEST_F(PiecesMove, APieceSentToJailMidWalkEndsItsWalkThere) {
    struct Case {
        const char* name;
        std::uint8_t victimFrom;  // the capturer's target cell, where a yellow piece waits to be captured
        std::uint8_t capturerFrom;
        bool struck;       // struck from outside (as the fireball does) rather than by the capturer
        bool letOutAgain;  // the newest state has the walker out of jail again while it flies there
    };
    const Case cases[] = {
        {"passing the capture of another piece", 5, 1, false, false},
        {"struck from outside", 30, 20, true, false},
        {"struck and let out again", 30, 20, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveErrors errors;
        state.Pieces.fill(JAIL);
        Settle();
        KavrexCharacter& walker = Piece(0, 0);
        Set(0, 0, 2);
        Set(0, 1, c.victimFrom);
        Set(1, 0, StepOn(1, c.capturerFrom));
        Settle();
        // One state: the walker sets off past the victim's cell while the green capturer walks onto it.
        Set(0, 0, 8);
        Set(0, 1, JAIL);
        Set(1, 0, StepOn(1, c.victimFrom));
        Apply();
        if (c.struck) {
            for (int i = 0; i < 300 && walker.local_step < 4; ++i) Step();
            ASSERT_EQ(walker.local_step, 4);
            walker.teleportToJail();
            for (int i = 0; i < 10; ++i) Step();
            ASSERT_TRUE(walker.IsTeleportingToJail());
            // Coalesced: captured, and already out again on the newest state.
            Set(0, 0, c.letOutAgain ? 0 : JAIL);
            Apply();
        }
        const int rest = RunToRest();
        EXPECT_GT(rest, 0) << "the board never came to rest";
        EXPECT_EQ(errors.lines, std::vector<std::string>{});
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(pieces[static_cast<std::size_t>(i)]->local_step, state.Pieces[static_cast<std::size_t>(i)]) << i;
        ExpectOnItsCell(walker);
        EXPECT_FALSE(walker.actionAnimating);
    }
}

// States arriving faster than the pieces can follow, with captures, jumps, teleports and trips home mixed in:
// once they stop, the board settles with every piece where the last one put it. A capture may come with its
// capturer landing on the victim's cell from wherever it stood, jail included.
TEST_F(PiecesMove, TheBoardAlwaysComesToRestOnTheLastState) {
    // A few games of random states, from seeds whose games have led a piece to wait for ever or to walk past jail.
    for (const std::uint32_t seed : {14u, 20u, 36u, 77u}) {
        SCOPED_TRACE(seed);
        state.Pieces.fill(JAIL);
        Settle();
        MoveErrors errors;
        engine::Random chance(seed);
        for (int round = 0; round < 60; ++round) {
            for (int moves = chance.Range(1, 4); moves > 0; --moves) {
                const int seat = chance.Range(0, 4), index = chance.Range(0, 4);
                std::uint8_t& at = state.Position(seat, index);
                const int roll = chance.Range(0, 10);
                if (at == JAIL) {
                    at = roll < 5 ? 0 : JAIL;
                } else if (at == HOME || at == KavrexCharacter::NOT_PLAYING_STEP) {
                    at = JAIL;
                } else if (roll == 0) {
                    // Captured, with or without a capturer at hand.
                    const int shared = GameUtils::getGlobalTablePos(static_cast<std::uint8_t>(seat), at);
                    const int other = (seat + chance.Range(1, 4)) % 4;
                    if (at < GameUtils::FIRST_HEAVEN_PATH_CELL_INDEX &&
                        !GameUtils::isSafeCell(static_cast<std::uint8_t>(shared)))
                        state.Position(other, chance.Range(0, 4)) = StepOn(other, shared);
                    at = JAIL;
                } else {
                    const int distance = roll == 1 ? 11 : chance.Range(1, 7);
                    at = static_cast<std::uint8_t>(std::min<int>(at + distance, HOME));
                }
            }
            Apply();
            for (int wait = chance.Range(0, 60); wait > 0; --wait) Step();
        }
        ASSERT_GT(RunToRest(3000), 0) << "the board never came to rest";
        EXPECT_EQ(errors.lines, std::vector<std::string>{});
        for (int i = 0; i < 16; ++i) {
            const KavrexCharacter& piece = *pieces[static_cast<std::size_t>(i)];
            EXPECT_EQ(piece.local_step, state.Pieces[static_cast<std::size_t>(i)]) << piece.node().name();
            if (piece.currentCell) ExpectOnItsCell(piece);
            EXPECT_FALSE(piece.actionAnimating);
        }
    }
}

}  // namespace
}  // namespace pieces_test
