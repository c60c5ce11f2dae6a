/*
 * Logging formats a line only when the sink or a listener will read it, and colour tags are
 * removed for plain text or turned into escape codes for a terminal. The sink and its level are
 * shared by the whole process, so a test that silences the sink must restore it. Formatting is
 * observed through a type that counts how often it is formatted.
 */
#include "engine/core/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Log;
using engine::LogLevel;

namespace {

// Counts how often fmt formats it, to show that unread lines are never formatted.
struct Counted {
    static inline int formats = 0;
};

// Keeps the standard-error sink out of the way for a test.
struct QuietSink {
    // The sink counts as a reader, so while it is on, lines would be formatted even without a
    // listener.
    QuietSink() { Log::SilenceSink(); }
    ~QuietSink() { Log::RestoreSink(); }
};

}  // namespace

template <>
struct fmt::formatter<Counted> : fmt::formatter<std::string_view> {
    auto format(const Counted&, fmt::format_context& context) const {
        ++Counted::formats;
        return fmt::formatter<std::string_view>::format("counted", context);
    }
};

TEST(Log, ALineNobodyReadsIsNeverFormatted) {
    QuietSink quiet;
    // The counter is static and is reset here so earlier formatting cannot affect the check.
    Counted::formats = 0;
    Log::Info("net", "package {}", Counted{});
    Log::Error("net", "package {}", Counted{});
    EXPECT_EQ(Counted::formats, 0);
    EXPECT_FALSE(Log::Enabled(LogLevel::Error));

    std::vector<std::string> lines;
    auto listening = Log::Listeners().Connect(
        [&](const engine::LogLine& line) { lines.push_back(std::string(line.source) + "|" + std::string(line.text)); });
    Log::Warning("net", "<color=#AA3366>WARNING!</color> response not found for package type {0}", 8);
    Log::Info("net", "x {}", Counted{});
    // With a listener connected, Info is read and formatted once; the two earlier calls added
    // nothing.
    EXPECT_EQ(Counted::formats, 1);
    EXPECT_THAT(lines,
                ::testing::ElementsAre("net|<color=#AA3366>WARNING!</color> response not found for package type 8",
                                       "net|x counted"));

    // Without the listener, the sink's level alone decides: Info falls below Warning and is off.
    listening.Reset();
    Log::SetSinkLevel(LogLevel::Warning);
    EXPECT_FALSE(Log::Enabled(LogLevel::Info));
    EXPECT_TRUE(Log::Enabled(LogLevel::Warning));
}

TEST(Log, ColourTagsAreStrippedOrTurnedIntoTerminalColours) {
    // Closing an inner colour returns to the outer one, so red is sent again before "c". The last
    // two digits of an eight-digit colour are dropped, a colour left open is reset at the end, and
    // unknown tags stay as text.
    struct {
        std::string_view text, plain, terminal;
    } cases[] = {
        {"<color=red>ERROR</color> lost", "ERROR lost", "\x1b[38;2;255;0;0mERROR\x1b[0m lost"},
        {"<color=#33FFFF>cyan</color>", "cyan", "\x1b[38;2;51;255;255mcyan\x1b[0m"},
        {"<color=#FF000080>a<color=blue>b</color>c</color>", "abc",
         "\x1b[38;2;255;0;0ma\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mc\x1b[0m"},
        {"<b>bold</b> <size=20>big</size>", "bold big", "bold big"},
        {"<color=green>left open", "left open", "\x1b[38;2;0;128;0mleft open\x1b[0m"},
        {"a < b and <none> stay", "a < b and <none> stay", "a < b and <none> stay"},
    };
    for (const auto& [text, plain, terminal] : cases) {
        EXPECT_EQ(Log::StripTags(text), plain) << text;
        EXPECT_EQ(Log::TagsToAnsi(text), terminal) << text;
    }
}

TEST(Log, TheSinkMarksSeverityUnlessTheTextAlreadyDoes) {
    struct {
        LogLevel level;
        std::string_view text, printed;
    } cases[] = {
        {LogLevel::Info, "joined", "[net] joined"},
        {LogLevel::Error, "socket lost", "[net] ERROR socket lost"},
        {LogLevel::Error, "ERROR: Invalid powerup action", "[net] ERROR: Invalid powerup action"},
        {LogLevel::Warning, "slow", "[net] WARNING! slow"},
    };
    // Decorate may add colour tags, so they are stripped before comparing. An error text that
    // already starts with ERROR gets no second mark.
    for (const auto& [level, text, printed] : cases)
        EXPECT_EQ(Log::StripTags(Log::Decorate({level, "net", text})), printed) << text;
}
