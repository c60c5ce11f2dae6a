// The bot's power-up play at the start of a turn and its purchases.
//
// Most boards here hold no enemy on the ring or in jail, so danger and fear are 0 and a move scores its
// progress bonus, +1 from a non-start ring cell, plus a sixth of the best follow-ups after a six. Values at
// win progress 0: 2p + 8 up to 23, 3p - 15 to 35, 4p - 50 to 43, then 188 (44), 255 (45), 321 (46), 388 (47).

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "rules/bots/game_utils_ai.h"
#include "rules/bots/ludo_bot.h"
#include "rules/bots/move_ai.h"
#include "rules/bots/powerup_ai.h"

using namespace LudoBot::Ludo;
using Domain::PowerUp;

namespace {

constexpr int Y = 0, G = 1, R = 2, B = 3;
constexpr int JAIL = 52, HOME = 51, OUT = 53;

// Yellow to act at a fresh turn; every other piece out of play and no question mark on the board.
GameState Board(std::array<int, 4> yellow, GameType type = GameType::FREE_FOR_ALL_2_TO_WIN) {
    GameState state;
    state.Pieces.fill(OUT);
    state.QuestionMarks.fill(OUT);
    state.GameType = type;
    state.ActingPlayer = Y;
    state.FreshTurn = true;
    for (int id = 0; id < 4; ++id)
        state.Position(Y, id) = static_cast<std::uint8_t>(yellow[static_cast<std::size_t>(id)]);
    return state;
}

GameState& Place(GameState& state, int seat, std::initializer_list<int> positions) {
    int id = 0;
    for (int position : positions) state.Position(seat, id++) = static_cast<std::uint8_t>(position);
    return state;
}

GameState& Own(GameState& state, std::initializer_list<PowerUp> powerUps, int seat = Y) {
    int slot = 0;
    for (PowerUp powerUp : powerUps) state.Slot(seat, slot++) = static_cast<int>(powerUp);
    return state;
}

// Two pieces on the home path: about to win next turn, and out of every enemy list.
GameState& WithRivalAboutToWin(GameState& state, int seat = G) { return Place(state, seat, {48, 49, OUT, OUT}); }

std::unique_ptr<PowerUpAction> Play(GameState state, bool isBotArmy = true) {
    return PowerUpAI::GetNextPowerUpAction(state, isBotArmy);
}

struct Expected {
    PowerUp powerUp;
    int score;
    std::optional<int> pieceId;
    int tag = 0;
};

void ExpectPlayed(const std::unique_ptr<PowerUpAction>& action, const Expected& expected) {
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->PowerUp(), expected.powerUp);
    EXPECT_EQ(action->Score(), expected.score);
    EXPECT_EQ(action->Tag(), expected.tag);
    ASSERT_EQ(action->ActingPiece().has_value(), expected.pieceId.has_value());
    if (expected.pieceId) {
        EXPECT_EQ(action->ActingPiece()->Id, *expected.pieceId);
    }
}

// One piece on yellow's second start cell, three in jail. The ordinary roll averages 100 / 6 = 16 with no bad
// roll: 2d for d = 1..5, and for a six the freed piece's 55 + 8 plus 42 / 6 from its follow-ups.
GameState OneOutThreeJailed() { return Board({12, JAIL, JAIL, JAIL}); }

// Freeing a piece pays 3 jailed + 100 (one piece short of two in play) + 1000 (nothing home, all safe).
constexpr int VIP_ONE_OUT_THREE_JAILED = 1103;

// Two red pieces at their local 36 share yellow's start cell 12: 2 x 94 x rank 3 - yellow's own 32 x rank 1.
GameState KamikazeBoard() {
    GameState state = Board({12, JAIL, JAIL, JAIL});
    return Place(state, R, {36, 36, OUT, OUT});
}
constexpr int KAMIKAZE_ON_RED = 2 * 94 * 3 - 32 * 1;

// Blue at its local 40 stands on ring cell 28, eight cells ahead of yellow's piece: 10 x 40 x rank 3.
GameState FireballBoard() {
    GameState state = Board({20, JAIL, JAIL, JAIL});
    return Place(state, B, {40, OUT, OUT, OUT});
}
constexpr int FIREBALL_ON_BLUE = 10 * 40 * 3;

// A at 44: dice 4, 5 and 6 all enter the home path for 1000 / 2 + 1; the roll itself averages 329.
GameState HomePathBoard() { return Board({44, JAIL, JAIL, JAIL}); }

// The best 11-cell move's score as the move bot judges it.
int TeleportScore(GameState state) {
    const ActionPtr move = MoveAI::GetNextMoveAction(state, 11, 0);
    return move && move->ActingPiece() ? move->ActingPiece()->MoveScore : 0;
}

}  // namespace

TEST(PowerUpPlay, RollsWithoutAFreshTurnOrAnythingOwned) {
    GameState notFresh = Board({12, 20, JAIL, JAIL});
    Own(notFresh, {PowerUp::AllOnBoard});
    ExpectPlayed(Play(notFresh), {PowerUp::AllOnBoard, 150, std::nullopt});
    notFresh.FreshTurn = false;
    EXPECT_EQ(Play(notFresh), nullptr);

    EXPECT_EQ(Play(OneOutThreeJailed()), nullptr);
}

TEST(PowerUpPlay, VipIsForArmyBotsWithAJailedPieceAndFreesTheHighestId) {
    GameState state = OneOutThreeJailed();
    Own(state, {PowerUp::VipOption});
    ExpectPlayed(Play(state, true), {PowerUp::VipOption, VIP_ONE_OUT_THREE_JAILED, 3});
    EXPECT_EQ(Play(state, false), nullptr);

    GameState twoJailed = Board({JAIL, 12, JAIL, 24}, GameType::FREE_FOR_ALL_4_TO_WIN);
    Own(twoJailed, {PowerUp::VipOption});
    const auto action = Play(twoJailed);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->ActingPiece()->Id, 2) << "the highest-id piece in jail";
    EXPECT_EQ(action->Score(), 2 + 2 * 100 + 1000);

    GameState noneJailed = Board({12, 13, 14, 15});
    Own(noneJailed, {PowerUp::VipOption});
    EXPECT_EQ(Play(noneJailed), nullptr);
}

TEST(PowerUpPlay, AnyRivalAboutToWinStopsTheSlowPowerUps) {
    GameState vip = OneOutThreeJailed();
    Own(vip, {PowerUp::VipOption});
    GameState allOnBoard = Board({12, 20, JAIL, JAIL});
    Own(allOnBoard, {PowerUp::AllOnBoard});
    GameState kamikaze = KamikazeBoard();
    Own(kamikaze, {PowerUp::Kamikaze});
    // In a team game the partner counts too. Blue's pieces at 24 sit on cell 12; a blue piece home makes
    // every blue piece worth 8 times its progress score: 2 x 456 x 2 - 32.
    GameState teamKamikaze = Board({12, JAIL, JAIL, JAIL}, GameType::TWO_TEAMS_2_TO_WIN);
    Place(teamKamikaze, B, {24, 24, HOME, OUT});
    Own(teamKamikaze, {PowerUp::Kamikaze});

    struct {
        const char* name;
        GameState state;
        int rival;
        Expected whenNobodyIsClose;
    } cases[] = {
        {"VipOption", vip, G, {PowerUp::VipOption, VIP_ONE_OUT_THREE_JAILED, 3}},
        {"AllOnBoard", allOnBoard, G, {PowerUp::AllOnBoard, 150, std::nullopt}},
        {"Kamikaze", kamikaze, G, {PowerUp::Kamikaze, KAMIKAZE_ON_RED, 0}},
        {"Kamikaze, partner close", teamKamikaze, R, {PowerUp::Kamikaze, 2 * 456 * 2 - 32, 0}},
    };
    for (auto& [name, state, rival, expected] : cases) {
        SCOPED_TRACE(name);
        ExpectPlayed(Play(state), expected);
        EXPECT_EQ(Play(WithRivalAboutToWin(state, rival)), nullptr);
    }
}

TEST(PowerUpPlay, AnyRivalAboutToWinLeavesTheAttackingPowerUps) {
    GameState fireball = FireballBoard();
    Own(fireball, {PowerUp::Fireball});
    GameState dieNumber = HomePathBoard();
    Own(dieNumber, {PowerUp::DieNumber});
    GameState teleport = Board({40, JAIL, JAIL, JAIL});  // 40 + 11 lands home: 1250 / 2 + 1
    Own(teleport, {PowerUp::Teleport});

    struct {
        const char* name;
        GameState state;
        Expected expected;
    } cases[] = {
        {"Fireball", fireball, {PowerUp::Fireball, FIREBALL_ON_BLUE, 0}},
        {"DieNumber", dieNumber, {PowerUp::DieNumber, 501, 0, 4}},
        {"Teleport", teleport, {PowerUp::Teleport, 626, 0}},
    };
    for (auto& [name, state, expected] : cases) {
        SCOPED_TRACE(name);
        ExpectPlayed(Play(WithRivalAboutToWin(state)), expected);
    }
}

TEST(PowerUpPlay, AllOnBoardPaysSeventyFivePerJailedPieceFromTwoOn) {
    GameState two = Board({12, 20, JAIL, JAIL});
    Own(two, {PowerUp::AllOnBoard});
    ExpectPlayed(Play(two), {PowerUp::AllOnBoard, 150, std::nullopt});

    GameState one = Board({12, 20, 21, JAIL});
    Own(one, {PowerUp::AllOnBoard});
    EXPECT_EQ(Play(one), nullptr);

    struct {
        int jailed, average, score;
    } cases[] = {
        {0, -50, 0}, {1, -50, 0}, {2, 149, 150}, {2, 150, 0}, {4, 299, 300}, {3, -40, 225},
    };
    for (auto [jailed, average, score] : cases) {
        EXPECT_EQ(PowerUpAI::ScoreAllOnBoard(GameState{}, jailed, average), score) << jailed << " at " << average;
    }
}

TEST(PowerUpPlay, SkipPaysOnlyForAnAverageFromMinus24ToMinus16) {
    struct {
        int average, score;
    } cases[] = {{0, 0}, {-15, 0}, {-16, 9}, {-24, 1}, {-25, 0}, {-40, -15}};
    for (auto [average, score] : cases) {
        EXPECT_EQ(PowerUpAI::ScoreSkipMove(GameState{}, 1, average), score) << average;
    }

    // Without enemies no move raises danger, so a skip is never worth it.
    GameState calm = Board({12, 13, 14, 15});
    Own(calm, {PowerUp::SkipMove});
    EXPECT_EQ(Play(calm), nullptr);
}

TEST(PowerUpPlay, ASkipWaitsOutARollThatOnlyWalksIntoDanger) {
    // Yellow's last piece two cells behind green's start, where green's piece waits: every roll takes it into
    // green's reach or onto green's cell, and the roll averages a little worse than -15.
    GameState cornered = Board({10, HOME, HOME, HOME}, GameType::FREE_FOR_ALL_4_TO_WIN);
    Place(cornered, G, {0, OUT, OUT, OUT});
    Own(cornered, {PowerUp::SkipMove});
    const auto skip = Play(cornered);
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->PowerUp(), PowerUp::SkipMove);
    EXPECT_FALSE(skip->ActingPiece().has_value());
    EXPECT_GE(skip->Score(), 1);
    EXPECT_LE(skip->Score(), 9);

    // Red, with one piece home and three on the home path, is about to win: no skip.
    EXPECT_EQ(Play(Place(cornered, R, {48, 49, 50, HOME})), nullptr);
}

TEST(PowerUpPlay, DieNumberPicksTheLowestDieOfTheBestHomePathMove) {
    GameState state = HomePathBoard();
    Own(state, {PowerUp::DieNumber});
    ExpectPlayed(Play(state), {PowerUp::DieNumber, 501, 0, 4});

    GameState allJailedOrHome = Board({HOME, JAIL, JAIL, JAIL});
    Own(allJailedOrHome, {PowerUp::DieNumber});
    EXPECT_EQ(Play(allJailedOrHome), nullptr);
}

TEST(PowerUpPlay, TwoTeleportsHalveTheBar) {
    // 35 + 11 = 46: 321 - 90 + 1 = 232, above 440 / 2 and the roll's average of 39, below 440.
    GameState one = Board({35, JAIL, JAIL, JAIL});
    Own(one, {PowerUp::Teleport});
    EXPECT_EQ(Play(one), nullptr);

    GameState two = Board({35, JAIL, JAIL, JAIL});
    Own(two, {PowerUp::Teleport, PowerUp::Teleport});
    ExpectPlayed(Play(two), {PowerUp::Teleport, 232, 0});
}

TEST(PowerUpPlay, ATeleportIntoDangerIsNeverPlayed) {
    // The teleport from 20 captures blue's piece on ring 31 (local 43, worth 4 x 122), but blue's second piece
    // four cells behind would threaten the teleported piece.
    GameState capture = Board({20, JAIL, JAIL, JAIL});
    Place(capture, B, {43, OUT, OUT, OUT});
    Own(capture, {PowerUp::Teleport});
    ExpectPlayed(Play(capture), {PowerUp::Teleport, TeleportScore(capture), 0});

    GameState threatened = capture;
    threatened.Position(B, 1) = 39;
    GameState probe = threatened;
    const ActionPtr move = MoveAI::GetNextMoveAction(probe, 11, 0);
    ASSERT_TRUE(move && move->ActingPiece());
    ASSERT_GT(move->ActingPiece()->MoveScore, 440);
    ASSERT_GT(move->ActingPiece()->DangerIncrease, 4);
    EXPECT_EQ(Play(threatened), nullptr);
}

TEST(PowerUpPlay, EqualScoresGoToTheLowerId) {
    // The die number 6 takes B home and the teleport takes A home, both for 1250 / 2 + 1; the ordinary roll
    // averages 490.
    GameState state = Board({40, 45, JAIL, JAIL});
    Own(state, {PowerUp::Teleport, PowerUp::DieNumber});
    ExpectPlayed(Play(state), {PowerUp::DieNumber, 626, 1, 6});
}

TEST(PowerUpPlay, TheFacadeStartsFromEmptyCaches) {
    GameState state = HomePathBoard();
    Own(state, {PowerUp::DieNumber});
    Piece frightened(Domain::Player::Blue, 0, 10, 0);
    frightened.FearScore = 100000;  // would sink every move score
    state.OverallScaredPieces = PieceList{frightened};
    state.OverallDanger = 7;

    GameState stale = state;
    stale.OverallScaredPieces = state.OverallScaredPieces;
    EXPECT_EQ(PowerUpAI::GetNextPowerUpAction(stale, true), nullptr);
    ExpectPlayed(LudoBot::GetPowerUpAction(state, true, 0, 0), {PowerUp::DieNumber, 501, 0, 4});
}

TEST(PowerUpScores, FireballHitsTheFirstEnemyInReach) {
    GameState open = FireballBoard();
    GameState twoOnTheCell = FireballBoard();
    Place(twoOnTheCell, B, {40, 40, OUT, OUT});
    GameState blockedOnStart = FireballBoard();
    Place(blockedOnStart, G, {12, OUT, OUT, OUT});  // ring cell 24, a start cell
    GameState blockedByFriend = FireballBoard();
    blockedByFriend.Position(Y, 1) = 25;
    GameState outOfReach = Board({16, JAIL, JAIL, JAIL});  // twelve cells behind
    Place(outOfReach, B, {40, OUT, OUT, OUT});

    struct {
        const char* name;
        GameState state;
        int score;
    } cases[] = {
        {"open", open, FIREBALL_ON_BLUE},
        {"two on the cell", twoOnTheCell, 2 * FIREBALL_ON_BLUE},
        {"blocked on a start cell", blockedOnStart, 0},
        {"blocked by a friend", blockedByFriend, 0},
        {"out of reach", outOfReach, 0},
    };
    for (auto& [name, state, score] : cases) {
        int tag = -1;
        const Piece shooter = *GameUtilsAI::GetPiece(state, Y, 0);
        EXPECT_EQ(PowerUpAI::ScorePowerUpForPiece(state, shooter, static_cast<int>(PowerUp::Fireball), tag), score)
            << name;
        EXPECT_EQ(tag, 0);
    }
}

TEST(PowerUpScores, KamikazeWeighsEnemiesAgainstFriendsOnTheStartCell) {
    int tag = -1;
    const auto score = [&tag](const GameState& state, int id, PowerUp powerUp) {
        return PowerUpAI::ScorePowerUpForPiece(state, *GameUtilsAI::GetPiece(state, Y, id), static_cast<int>(powerUp),
                                               tag);
    };
    GameState state = KamikazeBoard();
    EXPECT_EQ(score(state, 0, PowerUp::Kamikaze), KAMIKAZE_ON_RED);
    EXPECT_EQ(score(state, 0, PowerUp::Teleport), 0) << "only fireball and kamikaze score per piece";

    state.Position(Y, 1) = 12;  // a second yellow piece there costs its own 32
    EXPECT_EQ(score(state, 0, PowerUp::Kamikaze), KAMIKAZE_ON_RED - 32);

    GameState offStart = Board({13, JAIL, JAIL, JAIL});
    Place(offStart, R, {37, OUT, OUT, OUT});  // ring cell 13
    EXPECT_EQ(score(offStart, 0, PowerUp::Kamikaze), 0);
    EXPECT_EQ(tag, 0);
}

TEST(PowerUpScores, VipUrgency) {
    const GameState oneOut = OneOutThreeJailed();
    // An enemy three cells behind yellow's start cell (ring 45) waits for a freed piece.
    GameState ambush = Board({20, JAIL, 20, 20});
    Place(ambush, B, {9, OUT, OUT, OUT});
    GameState farAmbush = ambush;
    farAmbush.Position(B, 0) = 5;  // ring 41, seven behind
    GameState guarded = ambush;
    guarded.Position(Y, 2) = 0;
    GameState partnerGuards = Board({20, JAIL, 20, 20}, GameType::TWO_TEAMS_2_TO_WIN);
    Place(partnerGuards, B, {9, OUT, OUT, OUT});
    Place(partnerGuards, R, {0, OUT, OUT, OUT});
    GameState offStart = Board({13, JAIL, JAIL, JAIL});
    GameState onHomePath = Board({48, JAIL, JAIL, JAIL});
    // Four to win with two in jail: 2 + 2 x 100, and 1000 more only while nothing is home.
    GameState allSafe = Board({24, 12, JAIL, JAIL}, GameType::FREE_FOR_ALL_4_TO_WIN);
    GameState oneHome = Board({HOME, 12, JAIL, JAIL}, GameType::FREE_FOR_ALL_4_TO_WIN);

    struct {
        const char* name;
        const GameState& state;
        int jailedId, jailed;
        bool pieceAtStart;
        int average, badRolls, improvement, score;
    } cases[] = {
        {"short of pieces, all safe", oneOut, 3, 3, false, 16, 0, 0, 1103},
        {"a piece already at start", oneOut, 3, 3, true, 0, 0, 0, 3},
        {"a good roll keeps the urgency", oneOut, 3, 3, false, 440, 0, 0, 1103},
        {"urgency must beat the roll", oneOut, 3, 3, false, 1103, 0, 0, 0},
        // Freed, the roll's average rises from 5 to 8 without new bad rolls: 3 + 8.
        {"freeing improves bad rolls", oneOut, 3, 3, true, 5, 1, -1, 11},
        {"freeing improves bad rolls, short", oneOut, 3, 3, false, 5, 1, -1, 1111},
        {"freeing does not beat the average", oneOut, 3, 3, true, 8, 1, -1, 0},
        {"enemy approaching the start", ambush, 1, 1, false, 0, 0, 0, 440},
        {"enemy seven behind", farAmbush, 1, 1, false, 0, 0, 0, 1},
        {"own piece guards the start", guarded, 1, 1, true, 0, 0, 0, 1},
        {"partner guards its start", partnerGuards, 1, 1, false, 0, 0, 0, 1},
        {"piece off a safe cell", offStart, 3, 3, false, 0, 0, 0, 103},
        {"piece on the home path", onHomePath, 3, 3, false, 0, 0, 0, 1103},
        {"four to win, all safe", allSafe, 3, 2, false, 0, 0, 0, 1202},
        {"four to win, a piece home", oneHome, 3, 2, false, 0, 0, 0, 202},
    };
    for (const auto& c : cases) {
        const Piece jailedPiece = *GameUtilsAI::GetPiece(c.state, Y, c.jailedId);
        EXPECT_EQ(PowerUpAI::ScoreVipOption(c.state, jailedPiece, c.jailed, c.pieceAtStart, c.average, c.badRolls,
                                            c.improvement),
                  c.score)
            << c.name;
    }
    EXPECT_EQ(PowerUpAI::ScoreVipOption(oneOut, std::nullopt, 3, false, 0, 0, 0), 1103);
}

TEST(PowerUpScores, RestrictedDieWithoutAMoveScoresAsNoMove) {
    GameState allJailed = Board({JAIL, JAIL, JAIL, JAIL});
    std::optional<Piece> best = Piece{};
    EXPECT_EQ(PowerUpAI::Score50ChancePowerUp(allJailed, PowerUp::Odd, best), -10000);
    EXPECT_FALSE(best.has_value());
    EXPECT_EQ(PowerUpAI::Score50ChancePowerUp(allJailed, PowerUp::Fireball, best), -10000);
    EXPECT_FALSE(best.has_value());

    // Low faces 1-3 from 44: 67 + 1, 133 + 1, 200 + 1.
    GameState state = HomePathBoard();
    EXPECT_EQ(PowerUpAI::Score50ChancePowerUp(state, PowerUp::Low, best), 201);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(best->Id, 0);
}

TEST(PowerUpPurchase, Choices) {
    GameState nearHome = Board({42, JAIL, JAIL, JAIL});
    GameState plain = Board({5, JAIL, JAIL, JAIL});
    GameState fireball = Board({5, JAIL, JAIL, JAIL});
    Place(fireball, B, {25, OUT, OUT, OUT});  // ring 13, eight ahead: 10 x 25 x rank 2 = 500
    GameState kamikaze = KamikazeBoard();
    GameState ownsFireball = plain;
    Own(ownsFireball, {PowerUp::Fireball});
    GameState ownsTwoFireballs = plain;
    Own(ownsTwoFireballs, {PowerUp::Fireball, PowerUp::Fireball});
    GameState ownsDieNumber = nearHome;
    Own(ownsDieNumber, {PowerUp::DieNumber});
    GameState teleportAndOneHome = Board({HOME, 5, JAIL, JAIL});
    Own(teleportAndOneHome, {PowerUp::Teleport});
    GameState teleportNoneHome = plain;
    Own(teleportNoneHome, {PowerUp::Teleport});

    constexpr int AOB = 8, FIRE = 9, DIE = 10, TELE = 11, KAMI = 12;
    struct {
        const char* name;
        const GameState& state;
        std::vector<int> offers;
        int choice;
    } cases[] = {
        {"piece at 42 wants a die number", nearHome, {TELE, FIRE, DIE}, DIE},
        {"by importance", plain, {AOB, FIRE, TELE}, TELE},
        {"kamikaze before all on board", plain, {AOB, KAMI}, KAMI},
        {"earlier offer on a tie", plain, {4, 3}, 4},
        {"nothing offered", plain, {}, 0},
        {"a fireball that would hit", fireball, {TELE, FIRE}, FIRE},
        {"a kamikaze that would pay", kamikaze, {TELE, KAMI}, KAMI},
        {"held ids leave the choice", ownsFireball, {FIRE, DIE}, DIE},
        {"the last choice stays", ownsFireball, {FIRE}, FIRE},
        {"one removed per slot", ownsTwoFireballs, {FIRE, FIRE, DIE}, DIE},
        {"a held die number leaves the choice first", ownsDieNumber, {DIE, TELE}, TELE},
        {"teleport held, a piece home", teleportAndOneHome, {FIRE, DIE}, DIE},
        {"teleport held, none home", teleportNoneHome, {FIRE, DIE}, FIRE},
    };
    for (const auto& c : cases) {
        GameState state = c.state;
        EXPECT_EQ(LudoBot::ChoosePowerUp(state, c.offers), c.choice) << c.name;
    }
}
