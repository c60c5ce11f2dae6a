// The figure's animator as the moves drive it: the hop of the walk, the landing after a jump, the seated
// animations of jail and the spin of a captured piece.
#include <algorithm>
#include <set>

#include "gameplay/board/pieces/layout/piece_animations.h"
#include "pieces_fixture.h"

namespace pieces_test {
namespace {

using Names = gameplay::layout::PieceAnimationNames;
using Type = KavrexCharacter::AnimationType;

// Checks the animators against frame counts. Every step advances the manual clock by a sixtieth of
// a second, so 40 steps are about 0.67 s of animation.
class PiecesAnimate : public PiecesOnBoard {
protected:
    // Reads the body node's own local transform, so the hop and squash are measured apart from the
    // piece's travel across the board. The figure must have a node named BODY, since the result of
    // Find is dereferenced directly.
    static const engine::Transform& Body(const KavrexCharacter& piece) {
        return piece.figure()->Find(std::string(Names::BODY))->transform();
    }
};

TEST_F(PiecesAnimate, TheWalkHopsWithSquashAndStretchAndSettlesIdle) {
    Set(0, 0, 2);
    Settle();
    KavrexCharacter& walker = Piece(0, 0);
    float highest = 0, flattest = 1, tallest = 1;
    bool walked = false;
    // Runs after every Step, including those inside RunToRest and the landing loop below. The
    // extremes start at the resting pose (height 0, scale 1), so only a departure from it moves
    // them.
    onFrame = [&] {
        const engine::Transform& body = Body(walker);
        highest = std::max(highest, body.localPosition().y);
        flattest = std::min(flattest, body.localScale().y);
        tallest = std::max(tallest, body.localScale().y);
        walked = walked || walker.anim->IsInState(Names::WALK);
    };
    Set(0, 0, 5);
    Apply();
    ASSERT_GT(RunToRest(), 0);
    // AtRest looks at positions, flashes and graphs but not at the animator, so the board can rest
    // while the last landing still plays.
    for (int i = 0; i < 40; ++i) Step();  // the landing
    EXPECT_TRUE(walked);
    EXPECT_GT(highest, 0.25f) << "off the ground between cells";
    EXPECT_LT(flattest, 0.85f) << "squashed as it lands";
    EXPECT_GT(tallest, 1.08f) << "stretched as it leaps";
    EXPECT_TRUE(walker.anim->IsInState(Names::IDLE));
    EXPECT_LT(Body(walker).localPosition().y, 0.01f);
}

TEST_F(PiecesAnimate, AJumpLandsWithADrop) {
    Set(1, 0, 4);
    Settle();
    for (int i = 0; i < 40; ++i) Step();
    // From 4 to 14 is ten cells, neither a walk nor the teleport of eleven, so the piece jumps.
    Set(1, 0, 14);
    Apply();
    Step();
    Step();
    Step();
    EXPECT_EQ(Piece(1, 0).local_step, 14);
    EXPECT_TRUE(Piece(1, 0).anim->IsInState(KavrexCharacter::LAND_STATE));
}

TEST_F(PiecesAnimate, ASeatedPieceKeepsDrawingSeatedAnimations) {
    // Nothing is placed first: the fixture's opening step has already seated every piece in jail.
    KavrexCharacter& seated = Piece(2, 3);
    std::set<std::string> played;
    int loops = 0;
    auto counting = seated.anim->loopCompleted.Connect([&](const std::string&) { ++loops; });
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step();
        const std::string& now = seated.anim->CurrentStateName();
        played.insert(now);
        EXPECT_GE(seated.animationState, static_cast<int>(Type::SITTING_1));
        EXPECT_LE(seated.animationState, static_cast<int>(Type::SITTING_3));
    }
    EXPECT_GT(loops, 8);
    for (const std::string& name : played)
        EXPECT_NE(std::find(KavrexCharacter::SITTING_STATES.begin(), KavrexCharacter::SITTING_STATES.end(), name),
                  KavrexCharacter::SITTING_STATES.end())
            << name;
    // Sixteen draws in eighteen sit the third way; over thirty seconds the others come up too.
    EXPECT_TRUE(played.contains(std::string(KavrexCharacter::SITTING_STATES[2])));
    EXPECT_GE(played.size(), 2u);
}

TEST_F(PiecesAnimate, ACapturedPieceSpinsWhileItFlashes) {
    Set(3, 0, 20);
    Settle();
    KavrexCharacter& piece = Piece(3, 0);
    piece.teleportToJail();
    // Twelve frames fall inside the thirty of the jail flash, before the piece is moved to its
    // seat.
    for (int i = 0; i < 12; ++i) Step();
    EXPECT_TRUE(piece.animGlow->IsInState(Names::CAPTURED) || piece.anim->IsInState(Names::CAPTURED));
    while (!piece.IsInJail()) Step();
    Step();
    EXPECT_NE(piece.animationState, static_cast<int>(Type::JAIL_0)) << "seated once in jail";
}

}  // namespace
}  // namespace pieces_test
