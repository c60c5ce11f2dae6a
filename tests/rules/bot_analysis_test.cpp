/*
 * Checks the bot's scores, its reading of the board and its move simulation against small
 * hand-made boards with fixed numbers. Pieces are written in local positions counted from their
 * own seat's start: 0 to 47 lie on the ring, 48 to 50 on the home path, 51 is home, 52 jail, 53
 * not in play. Cells are counted from yellow's start round a ring of 48, so green's cell is its
 * position plus 12. Progress scores feed piece values, and values feed danger and fear, so a
 * change to the progress table moves expected numbers in later tests too.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "bot_test_board.h"
#include "rules/bots/bot_rules.h"
#include "rules/bots/game_utils_ai.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/powerup_ai.h"
#include "rules/bots/score_utils.h"

using namespace LudoBot::Ludo;
using namespace BotTestBoard;
using Domain::Player;

TEST(BotScores, ProgressScoreOfEachStretch) {
    // The rows mark where the slope changes: on average 2 a cell up to 23, 3 up to 35, 4 up to 43,
    // then about 67 until home. For 23 that is 8 + 23 * 2 = 54. Jail has the highest number here
    // but scores 0.
    struct {
        int local, score;
    } cases[] = {{0, 8},    {23, 54},  {24, 57},  {35, 90},  {36, 94},  {43, 122},
                 {44, 188}, {47, 388}, {48, 454}, {50, 587}, {51, 654}, {52, 0}};
    for (auto [local, score] : cases) EXPECT_EQ(ScoreUtils::GetProgressScore(local), score) << local;
}

TEST(BotScores, WinProgressCountsHomePathAndHome) {
    // Pieces still on the ring add nothing, so 10 and 20 give 0. The number of pieces needed to
    // win changes the weight: one piece home is 725 when two win, but 312 when four do.
    struct {
        GameType type;
        Seat yellow;
        int progress;
    } cases[] = {
        {GameType::FREE_FOR_ALL_2_TO_WIN, {10, 20, 52, 52}, 0},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {49, 20, 52, 52}, 662},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {51, 20, 52, 52}, 725},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {48, 50, 52, 52}, 1225},
        {GameType::FREE_FOR_ALL_4_TO_WIN, {51, 20, 52, 52}, 312},
        {GameType::FREE_FOR_ALL_4_TO_WIN, {51, 51, 51, 3}, 1037},
        {GameType::TWO_TEAMS_2_TO_WIN, {51, 20, 52, 52}, 725},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreUtils::GetWinProgress(Board(c.type, c.yellow), 0), c.progress) << c.yellow[0];
}

TEST(BotScores, PieceValueStepsUpNearVictory) {
    // The steps fit 1 + winProgress / 96 in whole numbers: 95 stays at 1, 96 gives 2, and 662 / 96
    // = 6 gives 7.
    struct {
        int winProgress, multiplier;
    } steps[] = {{0, 1}, {95, 1}, {96, 2}, {662, 7}, {725, 8}};
    for (auto [winProgress, multiplier] : steps) EXPECT_EQ(BotRules::ValueMultiplier(winProgress), multiplier);

    // One piece home gives seat 0 a win progress of 725 and so a multiplier of 8. Position 10 has
    // a progress score of 28, and 28 * 8 = 224. Seat 1 has nothing home and keeps the plain 28.
    const GameState oneHome = TwoToWin({51, 10, 52, 52});
    EXPECT_EQ(ScoreUtils::CalculatePieceValue(oneHome, 10, 0), 224);
    EXPECT_EQ(ScoreUtils::CalculatePieceValue(oneHome, 52, 0), 0);
    EXPECT_EQ(ScoreUtils::CalculatePieceValue(oneHome, 10, 1), 28) << "only the seat's own pieces count";
    EXPECT_EQ(GameUtilsAI::GetPiece(oneHome, 0, 1)->Value, 224);
    // Piece ids run from 0 to 3, and an id past them gives an empty optional.
    EXPECT_FALSE(GameUtilsAI::GetPiece(oneHome, 0, 4).has_value());
}

TEST(BotScores, MoveScoreFormula) {
    // The first argument counts in full, the drop from 50 to 40 counts three times, and the drop
    // from 35 to 10 counts 0.6 times: 25 * 0.6 = 15.
    EXPECT_EQ(ScoreUtils::CalculateMoveScore(100, 50, 40, 35, 10), 100 + 30 + 15);
    EXPECT_EQ(ScoreUtils::CalculateMoveScore(0, 0, 0, 0, 1), 0) << "a fear drop of 0.6 truncates to 0";
    // -1.2 becomes -1, since the cut is towards zero; rounding down would give -2 here and -1 in
    // the line above.
    EXPECT_EQ(ScoreUtils::CalculateMoveScore(0, 0, 0, 0, 2), -1);
    EXPECT_EQ(ScoreUtils::CalculateDangerScoreForMove(50, 40), -10);
}

TEST(BotScores, PowerUpImportanceRanksPurchases) {
    struct {
        int powerUp, importance;
    } cases[] = {{0, 0}, {6, 0}, {7, 1}, {8, 2}, {9, 12}, {10, 9}, {11, 20}, {12, 3}};
    for (auto [powerUp, importance] : cases) EXPECT_EQ(ScoreUtils::GetPowerUpImportance(powerUp), importance);
    // A plain EXPECT_THROW can't read the message, which has to name both the argument and the
    // refused value.
    try {
        ScoreUtils::GetPowerUpImportance(13);
        FAIL() << "13 was accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("powerUp"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("13"), std::string::npos);
    }
    EXPECT_THROW(ScoreUtils::GetPowerUpImportance(-1), std::out_of_range);
}

TEST(BoardReading, SafeSquaresIncludeOffTheRing) {
    struct {
        // -1 is the cell of a piece that is off the ring, where nothing can land on it. The other
        // safe cells here are start cells.
        int cell;
        bool safe;
    } cases[] = {{-1, true}, {0, true}, {12, true}, {36, true}, {13, false}, {47, false}};
    for (auto [cell, safe] : cases) EXPECT_EQ(GameUtilsAI::IsSafeSquare(cell), safe) << cell;
}

TEST(BoardReading, KillingRangeWrapsTheRing) {
    // The distance is counted forwards round 48 cells: from 44 to 2 is 6 and in range, to 3 is 7
    // and out. A distance of 0 doesn't count, and a cell just behind is 47 ahead.
    struct {
        int from, to;
        bool inRange;
    } cases[] = {{44, 2, true}, {44, 3, false}, {5, 5, false}, {5, 11, true}, {5, 12, false}, {5, 4, false}};
    for (auto [from, to, inRange] : cases)
        EXPECT_EQ(GameUtilsAI::IsInKillingRange(from, to, 6), inRange) << from << " -> " << to;
}

TEST(BoardReading, EnemyApproachesFromUpToSixBehind) {
    // Unlike the killing range, a distance of 0 counts here, so an enemy on the same cell is
    // approaching. From 44 to 2 is six across the end of the ring. A -1 on either side gives
    // false.
    struct {
        int cell, enemy;
        bool approaching;
    } cases[] = {{12, 12, true}, {12, 5, false}, {12, 6, true}, {2, 44, true},
                 {2, 3, false},  {-1, 5, false}, {5, -1, false}};
    for (auto [cell, enemy, approaching] : cases)
        EXPECT_EQ(GameUtilsAI::IsEnemyApproaching(cell, enemy), approaching) << cell << " <- " << enemy;
}

TEST(BoardReading, KillingMovesKeepTheAttackerOnTheRing) {
    // Green's 33, 34, 35 and 37 are cells 45, 46, 47 and 1.
    const std::vector<Piece> targets{Piece(Player::Green, 0, 33, 0), Piece(Player::Green, 1, 34, 0),
                                     Piece(Player::Green, 2, 35, 0), Piece(Player::Green, 3, 37, 0)};
    const std::vector<Piece> near{Piece(Player::Yellow, 0, 44, 0)};
    const KillingMoves moves = GameUtilsAI::GetKillingMoves(near, targets);
    // Five steps from 44 would be local position 49, on yellow's home path, so the piece never
    // reaches cell 1.
    ASSERT_EQ(moves.size(), 3u) << "the target five cells ahead is out of reach from 44";
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(moves[static_cast<std::size_t>(i)].attacker.Id, 0);
        EXPECT_EQ(moves[static_cast<std::size_t>(i)].distance, i + 1);
    }
    // Cell 1 is only two cells ahead on the ring, but 47 is yellow's last ring cell and its next
    // step leaves the ring.
    const std::vector<Piece> atEnd{Piece(Player::Yellow, 0, 47, 0)};
    EXPECT_TRUE(GameUtilsAI::GetKillingMoves(atEnd, targets).empty());

    const std::vector<Piece> onStart{Piece(Player::Green, 0, 0, 0)};
    const std::vector<Piece> behindStart{Piece(Player::Yellow, 0, 10, 0)};
    EXPECT_TRUE(GameUtilsAI::GetKillingMoves(behindStart, onStart).empty()) << "start cells are safe";
}

TEST(BoardReading, UniquePositionsGroupByCellThenSeat) {
    // Red's 36 and green's 0 are both cell 12, so they form one group with an entry for each seat.
    // Cells come in the order they are first met, which puts 12 before 5, and the first piece of a
    // seat stands for its twins on that cell. Jailed pieces of different seats share the group of
    // -1.
    const std::vector<Piece> pieces{Piece(Player::Yellow, 0, 52, 0), Piece(Player::Yellow, 1, 52, 0),
                                    Piece(Player::Green, 0, 0, 0),   Piece(Player::Red, 0, 36, 0),
                                    Piece(Player::Green, 1, 0, 0),   Piece(Player::Yellow, 2, 5, 0),
                                    Piece(Player::Red, 1, 52, 0)};
    const PieceList unique = GameUtilsAI::GetUniqueGlobalPositionsPerPlayer(pieces);
    struct {
        Player seat;
        int id;
    } expected[] = {{Player::Yellow, 0}, {Player::Red, 1}, {Player::Green, 0}, {Player::Red, 0}, {Player::Yellow, 2}};
    ASSERT_EQ(unique.size(), std::size(expected));
    for (std::size_t i = 0; i < unique.size(); ++i) {
        EXPECT_EQ(unique[i].Player, expected[i].seat) << i;
        EXPECT_EQ(unique[i].Id, expected[i].id) << i;
    }
}

TEST(BoardReading, SidesFollowTheGameType) {
    // One piece in each kind of place. Enemy and friendly lists take the pieces at 10 and 52 and
    // leave out those on the home path or home, so each seat in play adds two. In teams red moves
    // from the enemy side to yellow's.
    const Seat ring{10, 48, 51, 52};
    const GameState ffa = Board(GameType::FREE_FOR_ALL_4_TO_WIN, ring, ring, ring, EMPTY_SEAT);
    EXPECT_EQ(GameUtilsAI::GetEnemyPieces(ffa, 0).size(), 4u) << "green and red on the ring and in jail";
    EXPECT_EQ(GameUtilsAI::GetFriendlyPieces(ffa, 0).size(), 2u);
    const GameState teams = Board(GameType::TWO_TEAMS_4_TO_WIN, ring, ring, ring, EMPTY_SEAT);
    EXPECT_EQ(GameUtilsAI::GetEnemyPieces(teams, 0).size(), 2u);
    EXPECT_EQ(GameUtilsAI::GetFriendlyPieces(teams, 0).size(), 4u);
    // The piece at 48 is counted here, unlike in the friendly list, because it can still move.
    EXPECT_EQ(GameUtilsAI::GetActingPieces(teams).size(), 3u) << "home pieces do not act";

    GameState jail = TwoToWin({52, 52, 7, 7});
    const SeatPieces unique = GameUtilsAI::GetActingPiecesWithUniquePositions(jail);
    ASSERT_EQ(unique.size(), 2u);
    EXPECT_EQ(unique[0].Id, 0);
    EXPECT_EQ(unique[1].Id, 2);
}

TEST(BoardReading, AboutToWinCountsPiecesFrom42) {
    // Both pieces needed must stand at 42 or beyond, and one already home counts. 42 is nine steps
    // from 51, more than a single roll, so a six and its extra roll are needed.
    EXPECT_TRUE(GameUtilsAI::IsPlayerAboutToWinNextTurn(0, TwoToWin({51, 42, 52, 52})));
    EXPECT_FALSE(GameUtilsAI::IsPlayerAboutToWinNextTurn(0, TwoToWin({51, 41, 52, 52})));
    EXPECT_TRUE(GameUtilsAI::IsPlayerAboutToWinNextTurn(0, TwoToWin({50, 44, 10, 52})));
}

TEST(Fireball, StopsAtTheFirstPieceOnItsPath) {
    const Piece shooter(Player::Yellow, 0, 30, 0);
    const Piece target(Player::Green, 0, 28, 0);  // cell 40
    // A piece on cell 35 takes the hit instead of the target. A piece on 36, a start cell, stops
    // the shot without damage, so the one on 38 isn't hit either. Cells off the ring or past the
    // target, such as -1 and 41, don't matter.
    struct {
        std::vector<int> onPath;
        bool hits;
        int damaged;
    } cases[] = {{{35}, false, 35}, {{36, 38}, false, -1}, {{}, true, 40}, {{-1, 41}, true, 40}};
    for (const auto& c : cases) {
        // 99 is no cell, so the check shows that the call sets the value even when nothing is
        // damaged.
        int damaged = 99;
        EXPECT_EQ(PowerUpAI::CanHitWithFireball(shooter, target, c.onPath, damaged), c.hits);
        EXPECT_EQ(damaged, c.damaged);
    }
    int damaged = 99;
    EXPECT_FALSE(PowerUpAI::CanHitWithFireball(shooter, Piece(Player::Green, 0, 24, 0), {}, damaged)) << "on a start";
    EXPECT_FALSE(PowerUpAI::CanHitWithFireball(shooter, Piece(Player::Green, 0, 30, 0), {}, damaged)) << "12 ahead";
    EXPECT_EQ(damaged, -1);
}

TEST(Danger, OrdinaryRollsThreatenSixCellsAndASixBeyond) {
    const Piece jailedGreen(Player::Green, 0, 52, 0);
    const Piece green(Player::Green, 0, 0, 0);  // on its start, cell 12
    // With a value of 360 the odds can be read off: one roll in six gives 360 / 6 = 60, and a six
    // followed by one exact roll gives 360 / 36 = 10. A jailed piece needs the six to come out, so
    // it threatens only at 10. Cell 12 is a start and 48 is on the home path, so both give 0.
    struct {
        const Piece& enemy;
        int yellowLocal, danger;
    } cases[] = {
        {jailedGreen, 15, 10}, {jailedGreen, 18, 10}, {jailedGreen, 19, 0}, {jailedGreen, 12, 0},
        {green, 15, 60},       {green, 18, 60},       {green, 20, 10},      {green, 23, 10},
        {green, 25, 0},        {green, 12, 0},        {green, 48, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoveAI::CalculateNormalDangerForPiece(Piece(Player::Yellow, 0, c.yellowLocal, 360), c.enemy),
                  c.danger)
            << c.yellowLocal << " vs " << c.enemy.Position;

    const Piece nearTheEnd(Player::Green, 0, 44, 0);  // cell 8, three cells of ring left
    EXPECT_EQ(MoveAI::CalculateNormalDangerForPiece(Piece(Player::Yellow, 0, 11, 360), nearTheEnd), 60);
    // Cell 13 is five ahead, but green turns off after three more cells.
    EXPECT_EQ(MoveAI::CalculateNormalDangerForPiece(Piece(Player::Yellow, 0, 13, 360), nearTheEnd), 0);
}

TEST(Danger, PowerUpThreatCountsOnlyAboveTheBar) {
    const Piece green(Player::Green, 0, 5, 0);  // a teleport lands on cell 28
    const std::vector<int> teleport{11};
    const Piece strong(Player::Yellow, 0, 28, 300);
    const Piece weak(Player::Yellow, 0, 28, 200);
    // A teleport counts the value twice and a fireball once, and only what exceeds 440 remains: 2
    // * 300 - 440 = 160, while 2 * 200 falls short and gives 0 rather than a negative danger.
    EXPECT_EQ(PowerUpAI::CalculatePowerupDangerForPiece(strong, {}, {}, green, teleport), 2 * 300 - 440);
    EXPECT_EQ(PowerUpAI::CalculatePowerupDangerForPiece(weak, {}, {}, green, teleport), 0);
    EXPECT_EQ(PowerUpAI::CalculatePowerupDangerForPiece(strong, {}, {}, green, {}), 0);

    const std::vector<int> fireball{9};
    const Piece target(Player::Yellow, 0, 20, 600);
    const Piece shooter(Player::Green, 0, 3, 0);  // cell 15
    // The blocker on cell 17 stands between the shooter on 15 and the target on 20.
    const std::vector<Piece> blocker{Piece(Player::Yellow, 1, 17, 0)};
    EXPECT_EQ(PowerUpAI::CalculatePowerupDangerForPiece(target, {}, {}, shooter, fireball), 600 - 440);
    EXPECT_EQ(PowerUpAI::CalculatePowerupDangerForPiece(target, blocker, {}, shooter, fireball), 0);
    EXPECT_EQ(PowerUpAI::CalculatePowerupDangerForPiece(target, {}, {}, Piece(Player::Green, 0, 52, 0), fireball), 0);
}

TEST(Danger, OverallDangerOfTheActingSide) {
    // Green's 30 is cell 42. It is four behind yellow's piece on 46 and already past the one on
    // 40, so the whole danger comes from 46. Passing only the piece on 40 leaves 0.
    const GameState state = TwoToWin({40, 46, 52, 52}, {30, 53, 53, 53});
    EXPECT_EQ(ScoreUtils::CalculateOverallDanger(state, std::nullopt), 53);
    const Piece onlyTheSafeOne(Player::Yellow, 0, 40, 218);
    EXPECT_EQ(ScoreUtils::CalculateOverallDanger(state, std::span<const Piece>(&onlyTheSafeOne, 1)), 0);
}

TEST(Fear, AnEnemyThatPlaysOnMayFearLess) {
    const GameState state = TwoToWin({40, 46, 52, 52}, {30, 53, 53, 53});
    const PieceList plain = ScoreUtils::CalculateOverallFear(state, false);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].Player, Player::Green);
    EXPECT_EQ(plain[0].FearScore, 11);
    // A four takes green from cell 42 to yellow's piece on 46, and a capture earns another roll.
    // With the flag set, the fear is measured after that roll.
    const PieceList withExtraMoves = ScoreUtils::CalculateOverallFear(state, true);
    ASSERT_EQ(withExtraMoves.size(), 1u);
    EXPECT_EQ(withExtraMoves[0].FearScore, 9) << "a four captures, and the fear after it replaces 14";
}

TEST(Fear, NoneWhenNoEnemyCanMove) {
    const GameState state = TwoToWin({10, 20, 52, 52}, {51, 51, 49, 53});
    EXPECT_TRUE(ScoreUtils::CalculateOverallFear(state, true).empty());
}

namespace {

// The id must be one of the acting seat's pieces, because the optional is used unchecked.
MoveSimulation Simulate(const GameState& state, int id, int die) {
    return MoveAI::ProcessMove(state, *GameUtilsAI::GetPiece(state, state.ActingPlayer, id), die);
}

}  // namespace

TEST(MoveSimulation, HomeBonusesAndTheLastPieceNeeded) {
    // The last piece needed earns 125000 as soon as it enters the home path, not only at home.
    // Added to that are 500 for ring to home path, 312 for home path to home and 625 for ring to
    // home, halved when four must win. A step within the home path earns nothing.
    struct {
        GameType type;
        Seat yellow;
        int id, die, bonus;
    } cases[] = {
        {GameType::FREE_FOR_ALL_2_TO_WIN, {51, 45, 52, 52}, 1, 4, 125500},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {51, 49, 52, 52}, 1, 1, 0},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {51, 49, 52, 52}, 1, 2, 125312},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {51, 45, 52, 52}, 1, 6, 125625},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {10, 45, 52, 52}, 1, 4, 500},
        {GameType::FREE_FOR_ALL_4_TO_WIN, {51, 51, 51, 45}, 3, 4, 125250},
        {GameType::FREE_FOR_ALL_4_TO_WIN, {51, 51, 51, 49}, 3, 2, 125156},
    };
    for (const auto& c : cases) {
        const MoveSimulation sim = Simulate(Board(c.type, c.yellow), c.id, c.die);
        EXPECT_EQ(sim.bonusScore, c.bonus) << c.yellow[static_cast<std::size_t>(c.id)] << " + " << c.die;
        EXPECT_EQ(sim.future.Position(0, c.id), c.yellow[static_cast<std::size_t>(c.id)] + c.die);
        EXPECT_EQ(sim.extraMove, c.die == 6);
    }
}

TEST(MoveSimulation, LeavingJailAndStacking) {
    // Coming out with nobody else on the ring adds 100, or 200 when four must win, to the 13 for
    // leaving jail. Landing on an own piece or a partner's brings the bonus to 0, even where
    // progress rises as from 7 to 10. Red's 24 is cell 0, yellow's start.
    struct {
        GameType type;
        Seat yellow, red;
        int id, die, bonus;
    } cases[] = {
        {GameType::FREE_FOR_ALL_2_TO_WIN, ALL_IN_JAIL, EMPTY_SEAT, 0, 6, 113},
        {GameType::FREE_FOR_ALL_4_TO_WIN, ALL_IN_JAIL, EMPTY_SEAT, 0, 6, 213},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {52, 10, 20, 30}, EMPTY_SEAT, 0, 6, 13},
        {GameType::TWO_TEAMS_2_TO_WIN, ALL_IN_JAIL, {24, 52, 52, 52}, 0, 6, 0},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {7, 10, 52, 52}, EMPTY_SEAT, 0, 3, 0},
        {GameType::FREE_FOR_ALL_2_TO_WIN, {0, 52, 52, 52}, EMPTY_SEAT, 1, 6, 0},
    };
    for (const auto& c : cases) {
        const MoveSimulation sim = Simulate(Board(c.type, c.yellow, EMPTY_SEAT, c.red), c.id, c.die);
        EXPECT_EQ(sim.bonusScore, c.bonus) << c.yellow[0] << " " << c.yellow[1] << " + " << c.die;
        EXPECT_TRUE(sim.killedPieces.empty());
    }
}

TEST(MoveSimulation, CaptureSendsTheVictimToJailAndEarnsARoll) {
    const MoveSimulation capture = Simulate(TwoToWin({10, 52, 52, 52}, {1, 53, 53, 53}), 0, 3);
    // Progress rises from 28 to 34, and the victim's own progress score, 10 at its position 1,
    // counts four times.
    EXPECT_EQ(capture.bonusScore, 34 - 28 + 4 * 10);
    EXPECT_TRUE(capture.extraMove);
    ASSERT_EQ(capture.killedPieces.size(), 1u);
    EXPECT_EQ(capture.killedPieces[0].Player, Player::Green);
    EXPECT_EQ(capture.future.Position(1, 0), 52);
    EXPECT_EQ(capture.newPiece.Position, 13);
    EXPECT_EQ(capture.newPiece.Value, 34);

    // Green stands on its start, cell 12, so both pieces share the cell and no roll is earned.
    const MoveSimulation onStart = Simulate(TwoToWin({10, 52, 52, 52}, {0, 53, 53, 53}), 0, 2);
    EXPECT_EQ(onStart.bonusScore, 10 * 1 + 32 - 28);
    EXPECT_FALSE(onStart.extraMove);
    EXPECT_TRUE(onStart.killedPieces.empty());
    EXPECT_EQ(onStart.future.Position(1, 0), 0);
}

TEST(MoveSimulation, QuestionMarksOnTheCellAndWithinTheNextRoll) {
    GameState state = TwoToWin({4, 52, 52, 52});
    state.QuestionMarks = {10, 13, 53, 53};
    const MoveSimulation six = Simulate(state, 0, 6);
    // Progress gives 12 and the mark on cell 10 gives 120. The mark on 13 is three ahead, one roll
    // in six, so it adds 120 / 6 = 20. The five below earns no extra roll and gets no such share.
    EXPECT_EQ(six.bonusScore, 28 - 16 + 120 + 20);
    // A mark that has been taken is set to 53, the value for no mark.
    EXPECT_EQ(six.future.QuestionMarks[0], 53);
    EXPECT_EQ(six.future.QuestionMarks[1], 13);
    EXPECT_EQ(state.QuestionMarks[0], 10) << "the state itself is left alone";

    state.Position(0, 0) = 5;
    EXPECT_EQ(Simulate(state, 0, 5).bonusScore, 28 - 18 + 120);
}
