#include <set>

#include "board_scene_fixture.h"
#include "core/game_utils.h"
#include "gameplay/board/layout/board_geometry.h"

namespace {

using gameplay::Cell;
namespace geo = gameplay::BoardGeometry;

class BoardCells : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Build();
    }
    [[nodiscard]] static glm::vec3 At(const Cell* cell) { return cell->transform->transform().WorldPosition(); }
};

TEST_F(BoardCells, EveryPieceWalksTheSharedRingFromItsSeatsStartThenItsOwnHomePath) {
    gameplay::Board& board = TheBoard();
    ASSERT_TRUE(board.initialized);
    std::set<const Cell*> ring;
    for (int i = 0; i < 48; ++i) {
        ASSERT_NE(board.board_cells[static_cast<std::size_t>(i)], nullptr) << i;
        EXPECT_EQ(board.board_cells[static_cast<std::size_t>(i)]->Id(), i);
        ring.insert(board.board_cells[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(ring.size(), 48u);

    std::set<const Cell*> homes, jails;
    for (int seat = 0; seat < 4; ++seat)
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("seat " + std::to_string(seat) + " piece " + std::to_string(i));
            const auto& path = Piece(seat, i).board_cells;
            ASSERT_EQ(path.size(), 53u);
            for (std::uint8_t step = 0; step < 48; ++step)
                EXPECT_EQ(path[step],
                          board.board_cells[core::GameUtils::getGlobalTablePos(static_cast<std::uint8_t>(seat), step)]);
            for (int j = 0; j < 4; ++j) {
                EXPECT_EQ(path[static_cast<std::size_t>(48 + j)], board.HomeCell(seat, j)) << "shared by the seat";
                homes.insert(path[static_cast<std::size_t>(48 + j)]);
            }
            EXPECT_FALSE(path[51]->IsVisibleOnBoard) << "the home cell counts its pieces instead of showing them";
            EXPECT_TRUE(path[50]->IsVisibleOnBoard);
            jails.insert(path[52]);
        }
    EXPECT_EQ(homes.size(), 16u) << "four home cells per seat";
    EXPECT_EQ(jails.size(), 16u) << "a jail seat per piece";
}

TEST_F(BoardCells, EachStepOfAPathIsANeighbouringCell) {
    for (int seat = 0; seat < 4; ++seat) {
        const auto& path = Piece(seat, 0).board_cells;
        for (std::size_t step = 0; step + 1 < 52; ++step)
            EXPECT_NEAR(glm::distance(At(path[step]), At(path[step + 1])), geo::CELL, 1e-4f)
                << "seat " << seat << " step " << step;
        // The start is the seat's star, on the arm clockwise after the previous seat's.
        EXPECT_TRUE(geo::IsStartCell(path[0]->Id()));
        EXPECT_EQ(geo::StartSeat(path[0]->Id()), seat);
    }
    // Yellow starts at the bottom left of the board, and play runs clockwise: up the left of the bottom arm.
    const glm::vec3 yellowStart = At(TheBoard().board_cells[0]), next = At(TheBoard().board_cells[1]);
    EXPECT_LT(yellowStart.x, 0);
    EXPECT_LT(yellowStart.z, -5);
    EXPECT_GT(next.z, yellowStart.z);
    // Jail seats lie in their seat's corner: yellow bottom left, green top left, red top right, blue bottom right.
    const glm::vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int seat = 0; seat < 4; ++seat) {
        const glm::vec3 jail = At(Piece(seat, 3).board_cells[52]);
        EXPECT_GT(jail.x * corners[seat].x, 2) << seat;
        EXPECT_GT(jail.z * corners[seat].y, 2) << seat;
    }
}

TEST(BoardGeometry, TheRingIsTheCrossOutlineWithItsInnerCornersAndArmEnds) {
    std::set<std::pair<int, int>> squares;
    for (int i = 0; i < geo::RING_CELLS; ++i) {
        const geo::GridOffset at = geo::RingSquare(i);
        squares.insert({at.dx, at.dy});
        // On the 13 × 13 cross: within the board and inside an arm three wide.
        EXPECT_LE(std::max(std::abs(at.dx), std::abs(at.dy)), 6) << i;
        EXPECT_LE(std::min(std::abs(at.dx), std::abs(at.dy)), 1) << i;
        EXPECT_EQ(geo::RingSquare(i + 48), at);
    }
    EXPECT_EQ(squares.size(), 48u);
    for (auto corner : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) EXPECT_TRUE(squares.count(corner));
    // Home paths run up the middle of each arm, clear of the ring.
    for (int seat = 0; seat < 4; ++seat)
        for (int j = 0; j < 4; ++j) {
            const geo::GridOffset at = geo::HomeSquare(seat, j);
            EXPECT_FALSE(squares.count({at.dx, at.dy})) << seat << " " << j;
        }
}

}  // namespace
