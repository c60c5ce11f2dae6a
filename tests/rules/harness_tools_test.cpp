// The developer tools beside the rules: the board diagram, the chooser's self-play report and the
// question-and-answer form of the bots.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "rules/bots/move_ai.h"
#include "rules/game_state.h"
#include "rules/tools/ai_test.h"
#include "rules/tools/ai_test2.h"
#include "rules/tools/ask.h"
#include "rules/tools/ludo_html_view.h"

using namespace LudoBot::Ludo;

namespace {

// getline drops the newline and yields nothing after a final one, so text ending in a newline
// gives no empty last element. The report test counts its lines back from the end and relies on
// that.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Writes two digits a byte, high half first, so byte k sits at characters 2k and 2k + 1.
// BadLinesSayWhy picks the character it spoils by that rule.
std::string Hex(const GameState& state) {
    std::string hex;
    for (auto byte : state.ToArray()) {
        constexpr char digits[] = "0123456789abcdef";
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

// Yellow to move after a roll: pieces 0 and 1 on the ring, the others jailed; the other seats jailed.
GameState YellowToMove() {
    // ActingPlayer is not set here, so the position counts on a fresh GameState having seat 0 to
    // act.
    GameState state;
    state.Pieces.fill(Domain::JAIL_POSITION);
    state.Position(0, 0) = 5;
    state.Position(0, 1) = 20;
    state.QuestionMarks.fill(Domain::NOT_IN_PLAY);
    // One held power-up gives the powerup question something to weigh, though the pattern that
    // checks the answer also accepts none.
    state.Slot(0, 0) = static_cast<int>(Domain::PowerUp::VipOption);
    state.RoomStatus = LudoLogicCodes::RoomStatus::MOVE_PIECE;
    return state;
}

}  // namespace

TEST(HtmlView, TheTemplateHoldsEveryCellOnce) {
    std::map<int, int> seen;  // 10 * position + seat (-1 for ring cells and heaven) -> count
    for (int entry : LudoHtmlView::Template) {
        // An entry packs a cell as 10 * position + type. 524 would be position 52, type 4: the
        // jail of seat 4 - 2 = 2.
        const int type = entry % 10, position = entry / 10;
        ASSERT_LE(type, 5);
        if (type == 0) continue;
        // Positions 48 to 50 and 52 exist once for each seat, while ring cells and heaven (51) are
        // shared, so only the former take a seat from their type.
        const bool seatCell = position >= Domain::HEAVEN_PATH_START && position != Domain::HEAVEN_POSITION;
        if (seatCell) {
            ASSERT_GE(type, 2) << "a home path or jail needs its seat";
        }
        // Seat keys end in 0 to 3 and shared keys in 9 (ring cell 1 gives 9, heaven 509), apart
        // from ring cell 0 at -1, so no two cells share a counter.
        ++seen[10 * position + (seatCell ? type - 2 : -1)];
    }
    // operator[] creates a zero for a cell the template lacks, so a missing cell fails here as a
    // count of 0 and a repeated one as 2 or more.
    for (int ring = 0; ring < 48; ++ring) EXPECT_EQ(seen[10 * ring - 1], 1) << "ring cell " << ring;
    EXPECT_EQ(seen[10 * 51 - 1], 1) << "heaven";
    for (int seat = 0; seat < 4; ++seat) {
        for (int position : {48, 49, 50, 52}) EXPECT_EQ(seen[10 * position + seat], 1) << seat << " at " << position;
    }
}

TEST(HtmlView, ACellShowsALetterForOnePieceAndACountForSeveral) {
    GameState state;
    state.Pieces.fill(Domain::JAIL_POSITION);
    state.Position(0, 0) = 5;
    state.Position(0, 1) = 5;   // two yellows on ring cell 5
    state.Position(1, 2) = 1;   // green's C on ring cell 13
    state.Position(0, 2) = 51;  // yellow's C and red's D home
    state.Position(2, 3) = 51;
    const std::string html = LudoHtmlView::GetBoardHtml(state);

    EXPECT_NE(html.find("<span style=\"color:olive\">2</span>"), std::string::npos);
    EXPECT_NE(html.find("<span style=\"color:green\">C</span>"), std::string::npos);
    // Both pieces share one cell, so the spans must follow each other directly, yellow before red;
    // searching for them separately would not prove the order.
    EXPECT_NE(html.find("<span style=\"color:olive\">C</span><span style=\"color:red\">D</span>"), std::string::npos)
        << "heaven, seats in order";
    // Blue was never placed, so all four of its pieces are still in jail from the fill above.
    EXPECT_NE(html.find("<span style=\"color:blue\">4</span>"), std::string::npos) << "blue's jail";
    EXPECT_EQ(html.find("color:olive\">A"), std::string::npos) << "the pair is not shown by letter";
    EXPECT_NE(html.find("width:807px"), std::string::npos);
    EXPECT_EQ(std::count(html.begin(), html.end(), '\n'), 13 + 4);
}

TEST(HtmlView, CellsByType) {
    LudoHtmlView::CellPieces pieces;
    // The outer index is the seat and the value a piece id: seat 3 is blue, and id 1 is shown as
    // B.
    pieces[3].push_back(1);
    EXPECT_EQ(LudoHtmlView::GetTD(0, pieces), "<td></td>");
    // 7 has a last digit above 5, which the template never holds; such an entry is printed as its
    // plain number.
    EXPECT_EQ(LudoHtmlView::GetTD(7, pieces), "<td>7</td>");
    // Entry 5 is position 0 with type 5, and 5 - 2 = 3 selects blue.
    const std::string blueCell = LudoHtmlView::GetTD(5, pieces);
    EXPECT_NE(blueCell.find(LudoHtmlView::blueStyle), std::string::npos);
    EXPECT_NE(blueCell.find("color:blue\">B"), std::string::npos);
    EXPECT_EQ(LudoHtmlView::PcsStr(1, {}), "");
}

TEST(ChooserSelfPlay, TheReportListsTurnsThenTheTotals) {
    AITest test;
    // A constant clock keeps real time out of the run.
    test.Seconds = [] { return 0.0; };
    const auto lines = Lines(test.Run());
    // The indexes below reach back to n - 11 in an unsigned type, so a short report has to stop
    // here before the subtraction wraps round.
    ASSERT_GT(lines.size(), 12u);

    // A turn is a number, the seat, and then either a VIP use with its piece or a die followed by
    // sixteen positions, fifteen of them with a comma.
    const std::regex turnLine(R"(\d+\|[0-3]\|(VIP:[0-3]|[1-6]\|(\d+,){15}\d+))");
    EXPECT_TRUE(std::regex_match(lines.front(), turnLine)) << lines.front();
    const auto finished = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Game: 1, next_starting_turn:1, FINISHED, player ");
    });
    // The range checked next ends at this line. Without it the totals would be matched as turns
    // and bury the real cause under a second failure.
    ASSERT_NE(finished, lines.end()) << "the chooser finishes a game well within the turn limit";
    EXPECT_TRUE(
        std::all_of(lines.begin(), finished, [&](const std::string& l) { return std::regex_match(l, turnLine); }));

    // The last eleven lines are fixed: the game counter at n - 11, the wins of seats 0 to 3 at n -
    // 10 to n - 7, and the die faces 1 to 6 at n - 6 to n - 1.
    const std::size_t n = lines.size();
    EXPECT_TRUE(lines[n - 11].starts_with("GAMES_COUNTER = 1, longest_game_iterations = ")) << lines[n - 11];
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_TRUE(lines[n - 10 + seat].starts_with("won" + std::to_string(seat) + " = "));
    int dieTotal = 0;
    for (int face = 1; face <= 6; ++face) {
        const std::string& line = lines[n - 7 + face];
        ASSERT_TRUE(line.starts_with("die" + std::to_string(face) + " = ")) << line;
        // "die1 = " is seven characters long, so the count starts at index 7.
        dieTotal += std::stoi(line.substr(7));
    }
    // Rolls are tallied once by face and once by seat, so both sums must agree.
    EXPECT_EQ(dieTotal, test.rolls[0] + test.rolls[1] + test.rolls[2] + test.rolls[3]);
}

TEST(ChooserSelfPlay, TheSameStartGivesTheSameText) {
    AITest first, second;
    // Both runs read the same fixed time, so a difference in the text has to come from the play.
    first.Seconds = second.Seconds = [] { return 1.5; };
    EXPECT_EQ(first.Run(), second.Run());
}

TEST(ChooserSelfPlay, ShiftPutsTheActingSeatFirst) {
    AITest::Positions pieces{};
    // Each value equals its index, which makes the origin of a shifted entry readable. Seat s owns
    // indexes 4s to 4s + 3, so a shift by seat 2 brings 8 to the front and wraps 0 round to index
    // 8.
    for (std::size_t i = 0; i < 16; ++i) pieces[i] = static_cast<std::uint8_t>(i);
    const auto shifted = AITest::shiftPieces(pieces, 2);
    EXPECT_EQ(shifted[0], 8);
    EXPECT_EQ(shifted[8], 0);
    EXPECT_EQ(AITest::unshiftPieces(shifted, 2), shifted);
}

TEST(ChooserSelfPlay, AJailedPieceLeavesOnlyWithASix) {
    // The chooser answers piece 0 when every value is past its ceiling, movable or not.
    AITest::Positions pieces{};
    pieces.fill(Domain::JAIL_POSITION);
    // Seat 1's piece 0 is at index 4 * 1 + 0 = 4. With a three the call must return false and
    // leave the array as it was.
    EXPECT_FALSE(AITest::MoveChosenPiece(pieces, 1, 0, 3));
    EXPECT_EQ(pieces[4], Domain::JAIL_POSITION);
    AITest::MoveChosenPiece(pieces, 1, 0, 6);
    EXPECT_EQ(pieces[4], 0);
}

TEST(BotMatch, TheMoveBotSeesNoQuestionMarks) {
    // A six onto cells 9 to 14 would earn the near-question-mark bonus for any slot that is not empty.
    AITest2 test(3);
    GameState bare = test.gameState;
    bare.QuestionMarks.fill(Domain::NOT_IN_PLAY);
    const Piece mover(Domain::Player::Yellow, 0, 4, 0);
    // Both states get the same seat and piece, 4 + 6 = 10 falls within the bonus cells, and so the
    // question marks are the one thing left that could separate the scores.
    for (auto* state : {&test.gameState, &bare}) {
        state->ActingPlayer = 0;
        state->Position(0, 0) = 4;
    }
    EXPECT_EQ(MoveAI::ProcessMove(test.gameState, mover, 6).bonusScore, MoveAI::ProcessMove(bare, mover, 6).bonusScore);
}

// One key press of the match: a hundred games, each to its winner, with the running wins in every line, and
// the bots' disagreements reported only on the move bot's seats (yellow and red).
TEST(BotMatch, ASeededRunPlaysAHundredGamesAndReportsTheMoveBotsDisagreements) {
    const auto play = [](std::uint64_t seed) {
        AITest2 test(seed);
        // Start and end of a game read the same time, which is why the pattern below can demand 0
        // secs.
        test.Seconds = [] { return 2.0; };
        std::vector<std::string> lines;
        // Subscribed before Run, since lines are delivered while the games are being played.
        test.LogEvent.Subscribe([&](const std::string& line) { lines.push_back(line); });
        test.Run();
        // Each game has one winner, so the wins add up to the passes. ASSERT would not compile
        // here: it returns without a value, and this lambda returns the lines.
        EXPECT_EQ(test.winsForYellow + test.winsForGreen + test.winsForRed + test.winsForBlue, AITest2::PASSES);
        return lines;
    };
    const auto lines = play(5);
    // Group 1 is the game number, group 2 the winner, and groups 3 to 6 the running wins by seat,
    // which is why the loop below reads m[3 + seat].
    const std::regex finished(
        R"(Game: (\d+), FINISHED, player ([0-3]) WON! Yellow:(\d+) Green:(\d+) Red:(\d+) Blue:(\d+) )"
        R"(time-lapsed: 0 secs\. Iterations: \d+)");
    const std::regex differs(R"(>>>> turn=([0-3]) die=[1-6] ludoResult=[0-3] smartResult=[0-3] pieces=(\d+,){15}\d+)");
    int games = 0, disagreements = 0;
    std::array<int, 4> wins{};
    for (const std::string& line : lines) {
        std::smatch m;
        if (std::regex_match(line, m, finished)) {
            ++games;
            ASSERT_EQ(std::stoi(m[1]), games) << "one game a pass, in order";
            ++wins[static_cast<std::size_t>(std::stoi(m[2]))];
            for (int seat = 0; seat < 4; ++seat)
                EXPECT_EQ(std::stoi(m[3 + seat]), wins[static_cast<std::size_t>(seat)]);
        } else {
            // A line that does not end a game has to be a disagreement; any other output fails the
            // run.
            ASSERT_TRUE(std::regex_match(line, m, differs)) << line;
            EXPECT_TRUE(m[1] == "0" || m[1] == "2") << line;
            ++disagreements;
        }
    }
    EXPECT_EQ(games, AITest2::PASSES);
    EXPECT_GT(disagreements, 0) << "the two bots do not always agree";
    EXPECT_EQ(play(5), lines) << "the seed decides the whole run";
}

TEST(AskQuestions, AnswersHaveTheirShapes) {
    const std::string state = Hex(YellowToMove());
    // A three moves only the two ring pieces, hence [01]; a six also frees the jailed ones, hence
    // [0-3]. The third line shows that leading spaces, a tab and a trailing carriage return are
    // tolerated. With one power-up on offer the answer to buy is forced.
    struct {
        std::string line, pattern;
    } cases[] = {
        {"move " + state + " 3", R"([01] -?\d+)"},
        {"move " + state + " 6", R"([0-3] -?\d+)"},
        {"  move\t" + state + " 3\r", R"([01] -?\d+)"},
        {"powerup " + state + " 1", R"(none|\d+ (-1|[0-3]) \d+ -?\d+)"},
        {"buy " + state + " 8", "8"},
        {"buy " + state + " 8,9,12", "8|9|12"},
    };
    for (const auto& c : cases) {
        const Answer answer = AnswerQuestion(c.line);
        EXPECT_TRUE(answer.ok) << c.line << " -> " << answer.text;
        EXPECT_TRUE(std::regex_match(answer.text, std::regex(c.pattern))) << c.line << " -> " << answer.text;
    }

    GameState stuck = YellowToMove();
    // 50 + 4 and 49 + 4 both pass home at 51, and the two jailed pieces need a six.
    stuck.Position(0, 0) = 50;
    stuck.Position(0, 1) = 49;
    EXPECT_EQ(AnswerQuestion("move " + Hex(stuck) + " 4").text, "none") << "no piece can move a four";
}

TEST(AskQuestions, BadLinesSayWhy) {
    const std::string state = Hex(YellowToMove());
    std::string outOfRange = state;
    outOfRange[28] = 'f';  // the top six bits of byte 14: yellow's piece 0 at 60 or more
    // The length stays right, so the length check passes and the digit check has to refuse it.
    std::string notHex = state;
    notHex[10] = 'g';
    // Numbers must fill their whole word, so 3x is refused, and a bad list element is quoted
    // alone: 9,13 reports 13.
    struct {
        std::string line, reason;
    } cases[] = {
        {"fly " + state + " 3", "unknown question 'fly'"},
        {"move " + state, "expected 'move STATE DIE'"},
        {"move " + state + " 3 4", "expected 'move STATE DIE'"},
        {"move abc 3", "a state is 84 hex digits, got 3"},
        {"move " + notHex + " 3", "the state holds a character that is not a hex digit"},
        {"move " + outOfRange + " 3", "the state holds values out of range"},
        {"move " + state + " 0", "die must be 1 to 6, got '0'"},
        {"move " + state + " 7", "die must be 1 to 6, got '7'"},
        {"move " + state + " 3x", "die must be 1 to 6, got '3x'"},
        {"powerup " + state + " 2", "army must be 0 or 1, got '2'"},
        {"buy " + state + " 8,,9", "the power-up list has an empty element"},
        {"buy " + state + " 8,", "the power-up list has an empty element"},
        {"buy " + state + " 7", "power-up ids must be 8 to 12, got '7'"},
        {"buy " + state + " 9,13", "power-up ids must be 8 to 12, got '13'"},
    };
    for (const auto& c : cases) {
        const Answer answer = AnswerQuestion(c.line);
        EXPECT_FALSE(answer.ok) << c.line;
        EXPECT_EQ(answer.text, "error: " + c.reason) << c.line;
    }
}

TEST(AskQuestions, ARunSkipsBlankLinesAndGoesOnAfterAnError) {
    const std::string state = Hex(YellowToMove());
    std::istringstream in("move " + state + " 3\n\n   \nbogus\nbuy " + state + " 8\n");
    std::ostringstream out;
    EXPECT_EQ(AnswerQuestions(in, out), 1);
    const auto lines = Lines(out.str());
    // Five input lines give three answers: blank ones print nothing, and an error takes the place
    // of its own answer only.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "error: unknown question 'bogus'");
    EXPECT_EQ(lines[2], "8");

    std::istringstream good("buy " + state + " 8\n");
    std::ostringstream goodOut;
    EXPECT_EQ(AnswerQuestions(good, goodOut), 0);
}
