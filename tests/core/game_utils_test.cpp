/*
 * Pins the results of core::GameUtils with tables of inputs and expected outputs: number and time
 * texts, board cells, table rules, web text and clock readings. Tests that depend on the device
 * number format, the settings or the log use the CoreTest fixture, which resets them before each
 * test; the others call the functions with no set-up. The clock and page tests also replace
 * process-wide state, the time zone and the URL opener, and put it back before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "core/game_utils.h"
#include "core_test_support.h"
#include "engine/core/clock.h"

using core::GameUtils;

class Formatting : public CoreTest {};

TEST_F(Formatting, CoinsShowWholeUpToAMillionThenWithAUnit) {
    // The unit is chosen before rounding, so 999,999,999 stays in millions and shows as
    // 1,000.0000M. A tie rounds up here: 1.03125 gives 1.0313. Amounts beyond the trillions are
    // grouped under T, and a negative amount stays whole whatever its size.
    struct {
        std::int64_t coins;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999'999, "999,999"},
        {1'000'000, "1.0000M"},
        {1'031'250, "1.0313M"},
        {999'999'999, "1,000.0000M"},
        {1'234'567'890, "1.2346B"},
        {1'000'000'000'000, "1.0000T"},
        {12'345'678'900'000'000, "12,345.6789T"},
        {-5'000'000, "-5,000,000"},
    };
    for (auto [coins, text] : cases) EXPECT_EQ(GameUtils::formatCoinsCurrency(coins), text) << coins;

    // With the separators swapped, the decimals in front of a unit must follow the device as well.
    engine::NumberFormat::SetDevice(engine::NumberFormat(".", ",", {3}, 2));
    EXPECT_EQ(GameUtils::formatCoinsCurrency(999'999), "999.999");
    EXPECT_EQ(GameUtils::formatCoinsCurrency(1'000'000), "1,0000M");
    EXPECT_EQ(GameUtils::formatThousands(1234.5, true), "1.234,50");
    EXPECT_EQ(GameUtils::formatThousands(std::int64_t{1234}, false), "1.234");
}

TEST_F(Formatting, Durations) {
    struct {
        double seconds;
        const char* text;
    } cases[] = {{86'400, "1D 0H 0M 0S"}, {3'599.9, "0H 59M 59S"}, {0, "0H 0M 0S"}, {90'061, "1D 1H 1M 1S"}};
    // The day part appears only once a full day has passed, and fractions are cut, not rounded:
    // 3,599.9 stays at 59 seconds. 90,061 is 86,400 + 3,600 + 60 + 1.
    for (auto [seconds, text] : cases) EXPECT_EQ(GameUtils::secondsToTime(seconds), text) << seconds;

    EXPECT_EQ(GameUtils::IntTo2Digits(7), "07");
    EXPECT_EQ(GameUtils::IntTo2Digits(10), "10");
    EXPECT_EQ(GameUtils::toSecs(12.34f), "12.3");
    EXPECT_EQ(GameUtils::toSecs(0.25f), "0.2");  // ties to even
    EXPECT_EQ(GameUtils::toSecs(0.04f), "0.0");
}

TEST_F(Formatting, LettersCellsAndColours) {
    EXPECT_EQ(GameUtils::GetLetter(0), "D");
    // 0 and 4 share a letter.
    EXPECT_EQ(GameUtils::GetLetter(4), "D");
    EXPECT_EQ(GameUtils::GetLetter(3), "A");
    EXPECT_EQ(GameUtils::getCellColoured(51), "<color=#33FFFF>51</color>");
    EXPECT_EQ(GameUtils::getCellColoured(24), "<color=#AAFFAA>24</color>");
    EXPECT_EQ(GameUtils::getCellColoured(7), "<color=#FFFFFF>7</color>");
    EXPECT_EQ(GameUtils::getDebugBotColour(7), "<color=black>BOT[7]</color>:");
    // Red is the highest byte and alpha the lowest, so 0x80 becomes 128/255.
    EXPECT_EQ(GameUtils::HexToColor(0xFF000080), glm::vec4(1, 0, 0, 128.0f / 255));
    EXPECT_TRUE(GameUtils::ContainsArabicLetters("abc \xD8\xB9"));
    EXPECT_FALSE(GameUtils::ContainsArabicLetters(""));
    // A two-byte letter that is not Arabic: being outside ASCII is not enough.
    EXPECT_FALSE(GameUtils::ContainsArabicLetters("Zo\xC3\xAB"));
}

TEST(BoardCells, TheApplicationSharesTheBotsCellRules) {
    // The two conversions undo each other: 30 goes to 6 for player 2, and 6 goes back to 30.
    EXPECT_EQ(GameUtils::getGlobalTablePos(2, 30), 6);
    EXPECT_EQ(GameUtils::getInvGlobalTablePos(2, 6), 30);
    EXPECT_EQ(GameUtils::getGlobalTablePos(1, 49), 49);
    // Without the flag a piece may go no further than cell 51: 45 + 6 just reaches it and 46 + 6
    // passes it. With the flag, even a piece on 52 may move 6.
    EXPECT_TRUE(GameUtils::CanBeMoved(45, 6, false));
    EXPECT_FALSE(GameUtils::CanBeMoved(46, 6, false));
    EXPECT_TRUE(GameUtils::CanBeMoved(52, 6, true));
    EXPECT_FALSE(GameUtils::CanBeMoved(52, 6, false));
    EXPECT_EQ(GameUtils::HEAVEN_CELL, 51);
}

TEST(TableRules, BuyinsUnlockPowerUps) {
    using Configuration = LudoBot::Ludo::LudoLogicConfiguration;
    struct {
        int buyin;
        std::uint32_t rules;
    } cases[] = {{1, 1 | 2 | 4}, {3, 1 | 2 | 4}, {4, 1 | 2 | 4 | 8}, {10, 1 | 2 | 4 | 8 | 16}, {20, 127}, {4000, 127}};
    // The rules start with bits that no buy-in grants, so a match proves that setRules overwrites
    // them and does not add to them. The value grows from 7 to 15 at a buy-in of 4, to 31 at 10
    // and to all seven bits, 127, at 20.
    for (auto [buyin, rules] : cases) {
        Configuration configuration;
        configuration.rules = 0xFF00;
        GameUtils::setRules(buyin, configuration);
        EXPECT_EQ(configuration.rules, rules) << buyin;
    }
    EXPECT_TRUE(GameUtils::IsFull4PiecesMode(400));
    EXPECT_FALSE(GameUtils::IsFull4PiecesMode(40));
}

TEST(TableRules, DieOwnershipBits) {
    struct {
        std::uint8_t id;
        bool firstWord;
        std::uint32_t mask;
    } cases[] = {{0, true, 0},   {1, true, 1},   {32, true, 0x80000000u},
                 {33, true, 0},  {33, false, 1}, {64, false, 0x80000000u},
                 {65, false, 0}, {5, false, 0}};
    // Ids count from 1 over two 32-bit words: 1 to 32 set bit id - 1 of the first, and 33 to 64
    // set bit id - 33 of the second. So 32 gives 0x80000000 and 33 gives 1. An id outside 1 to 64,
    // or one asked for in the other word, gives 0.
    for (auto [id, firstWord, mask] : cases) {
        EXPECT_EQ(GameUtils::getCurrentBitMap(id, firstWord), mask) << int(id) << " " << firstWord;
    }
    EXPECT_EQ(GameUtils::DicePrices[3], 0);
    EXPECT_EQ(GameUtils::DicePrices[19], 4000);
    EXPECT_EQ(GameUtils::DicePrices[57], 12000);
    EXPECT_EQ(GameUtils::PowerupCost[11], 12);
}

TEST(TableRules, RoomStatuses) {
    using Status = LudoLogicCodes::RoomStatus;
    LudoBot::Ludo::GameState state;
    state.RoomStatus = Status::WAITING_FOR_PLAYERS;
    EXPECT_TRUE(GameUtils::isAvailableToJoin(state));
    // A starting game is in neither group: closed to joining, but not yet running.
    state.RoomStatus = Status::GAME_STARTING;
    EXPECT_FALSE(GameUtils::isAvailableToJoin(state));
    EXPECT_FALSE(GameUtils::IsGameRunning(Status::GAME_STARTING));
    EXPECT_TRUE(GameUtils::IsGameRunning(Status::BREAK_TIME));
    EXPECT_FALSE(GameUtils::IsGameRunning(Status::DESTROYED));
    EXPECT_TRUE(GameUtils::IsGameRunning(Status::INSUFICIENT_PLAYERS));
}

TEST(WebText, KeyValueReplies) {
    // What precedes the question mark is ignored. A repeated key joins its values with a comma, a
    // piece without an equals sign becomes a key with an empty value, and the empty piece between
    // two ampersands becomes the empty key. Only a key that never appeared gives nullopt, and keys
    // keep the order of their first appearance.
    const auto reply = GameUtils::parseKeyValueURL("https://host/p?server=a.b&port=81&x=1=2&&flag&port=82");
    EXPECT_EQ(reply.Get("server"), "a.b");
    EXPECT_EQ(reply.Get("port"), "81,82");
    EXPECT_EQ(reply.Get("x"), "") << "two equals signs lose the value";
    EXPECT_EQ(reply.Get(""), "");
    EXPECT_EQ(reply.Get("flag"), "");
    EXPECT_EQ(reply.Get("missing"), std::nullopt);
    EXPECT_EQ(reply.Keys(), (std::vector<std::string>{"server", "port", "x", "", "flag"}));
    EXPECT_EQ(GameUtils::parseKeyValueURL("a=%20b").Get("a"), "%20b") << "nothing is decoded";
}

TEST(WebText, UnicodeEscapes) {
    struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"caf\\u00e9", "caf\xC3\xA9"},
        {"\\u0645\\u0631", "\xD9\x85\xD8\xB1"},
        {"\\ud83d\\ude00!", "\xF0\x9F\x98\x80!"},
        {"plain \\u12", "plain \\u12"},
        {"\\U00e9 \\u00e", "\\U00e9 \\u00e"},
    };
    // An escape needs a small u and four hex digits; a shorter one stays as written. The surrogate
    // pair must become one four-byte character, not two separate ones.
    for (auto [text, decoded] : cases) EXPECT_EQ(GameUtils::decodeEncodedNonAsciiCharacters(text), decoded) << text;
    // Four characters that are not hex fail the whole text, unlike an escape that is too short.
    EXPECT_EQ(GameUtils::decodeEncodedNonAsciiCharacters("\\uzzzz"), std::nullopt);
}

TEST(WebText, AccountsEscapingAndPlatform) {
    EXPECT_TRUE(GameUtils::isFacebookAccount("10223344556677"));
    EXPECT_FALSE(GameUtils::isFacebookAccount("0"));
    EXPECT_FALSE(GameUtils::isFacebookAccount("a1b2"));
    // This is 2 to the power 64, one more than an unsigned 64-bit number holds.
    EXPECT_FALSE(GameUtils::isFacebookAccount("18446744073709551616"));
    // A space becomes %20 and not a plus sign, and é is escaped as its two UTF-8 bytes.
    EXPECT_EQ(GameUtils::EscapeURL("Hi there+you/é"), "Hi%20there%2Byou%2F%C3%A9");
    EXPECT_EQ(GameUtils::getOSPlatform(), "android");
    EXPECT_TRUE(GameUtils::checkForWebResultErrors(core::WebResult::ProtocolError));
    EXPECT_FALSE(GameUtils::checkForWebResultErrors(core::WebResult::InProgress));
}

class ClockedUtils : public CoreTest {};

TEST_F(ClockedUtils, TimeComesFromTheEnginesClock) {
    using namespace std::chrono;
    // The day time depends on the local zone, so the test runs in UTC. The old zone is copied into
    // a string because setenv may invalidate the pointer getenv returned.
    const char* savedZone = std::getenv("TZ");
    const std::string previous = savedZone ? savedZone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();

    engine::ManualClock clock(system_clock::time_point(seconds(1709991930)));  // 13:45 UTC
    // Declared after the clock, so it is removed before the clock it points to is destroyed.
    engine::ScopedClock installed(clock);
    EXPECT_DOUBLE_EQ(GameUtils::GetUTCMilliSeconds(), 1709991930000.0);
    EXPECT_EQ(GameUtils::GetDayTime(), core::DayTime::MORNING);
    // The clock goes from 13:45 to 16:45 and then to 22:45.
    clock.Advance(hours(3));
    EXPECT_EQ(GameUtils::GetDayTime(), core::DayTime::AFTERNOON);
    clock.Advance(hours(6));
    EXPECT_EQ(GameUtils::GetDayTime(), core::DayTime::EVENING);
    EXPECT_EQ(GameUtils::UnixTimeStampToDateTime(1.5), system_clock::time_point(milliseconds(1500)));
    // Times from outside beyond the calendar's range are held at its edge, not overflowed.
    EXPECT_EQ(GameUtils::UnixTimeStampToDateTime(1e300), GameUtils::UnixTimeStampToDateTime(9.0e9));
    // Together with the line above, this places the edge after 4.0e9 seconds and no later than
    // 9.0e9.
    EXPECT_GT(GameUtils::UnixTimeStampToDateTime(1e300), GameUtils::UnixTimeStampToDateTime(4.0e9));
    // NaN compares with nothing, so no edge can hold it; it gives the epoch.
    EXPECT_EQ(GameUtils::UnixTimeStampToDateTime(std::nan("")), system_clock::time_point());

    // An unset zone is unset again, because an empty TZ would mean UTC and not the system's zone.
    // The checks above are EXPECTs, so a failing one still gets here.
    if (savedZone) {
        ::setenv("TZ", previous.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

TEST_F(ClockedUtils, PagesOpenFromTheSettings) {
    std::vector<std::string> opened;
    GameUtils::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    GameUtils::OpenStorePage(true);
    GameUtils::OpenFacebookGroup();
    // The opener refers to the local vector, so it must be removed before the vector goes out of
    // scope.
    GameUtils::SetUrlOpener(nullptr);
    // The store address is store_page_prefix followed by store_id, both from TEST_SETTINGS.
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=test.store.id", "https://group.test/page"}));
}
