/*
 * Checks the two steps that turn a language file into a table: one line is split into key and
 * value, then the lines are joined, with references resolved and duplicate keys refused.
 */
#include <gtest/gtest.h>

#include "core/localization/localization_table.h"
#include "core_test_support.h"

namespace {

using core::BuildLocalizationTable;
using core::ParseLocalizationLine;

// A comma wins even when an equals sign comes earlier: "k=a,b" gives the key "k=a" and the value
// "b". Blanks are kept on both sides, and in the value \c becomes a comma and \n a line break.
TEST(LocalizationLines, SplitAtTheFirstCommaElseAtTheFirstEquals) {
    struct {
        std::string_view line, key, value;
    } cases[] = {
        {"k=a=b", "k", "a=b"},   {"k,a=b", "k", "a=b"}, {"k=a,b", "k=a", "b"},
        {",a=b", ",a", "b"},  // a comma in first place is no separator
        {" k =v ", " k ", "v "}, {"k=", "k", ""},       {"k=one\\ctwo\\nthree", "k", "one,two\nthree"},
    };
    for (auto [line, key, value] : cases) {
        auto entry = ParseLocalizationLine(line);
        ASSERT_TRUE(entry) << line;
        EXPECT_EQ(entry->key, key) << line;
        EXPECT_EQ(entry->value, value) << line;
    }
    for (std::string_view ignored : {"", "no separator", "=v", ",v", "   =v"})
        EXPECT_FALSE(ParseLocalizationLine(ignored)) << ignored;
}

// A reference takes the other entry's text as written in the file: "chain" gets "[target]", not
// "Play". A name that is not found loses its brackets.
TEST(LocalizationLines, ReferencesAreResolvedOneLevelDeep) {
    auto table = BuildLocalizationTable({
        "chain=[alias]",  // before the entry it names: order does not matter
        "alias=[target]",
        "target=Play",
        "lost=[nowhere]",
        "open=[target",
        "inner=[a]b]",
        "short=[]",
    });
    EXPECT_EQ(table["alias"], "Play");
    EXPECT_EQ(table["chain"], "[target]");
    EXPECT_EQ(table["lost"], "nowhere");
    EXPECT_EQ(table["open"], "[target");
    EXPECT_EQ(table["inner"], "[a]b]");
    EXPECT_EQ(table["short"], "[]");
}

TEST(LocalizationLines, ADuplicateKeyKeepsItsFirstText) {
    engine::Log::SilenceSink();
    LogRecorder log;
    auto table = BuildLocalizationTable({"title=First", "title=Second", "title ,Third"});
    EXPECT_EQ(table["title"], "First");
    // The blank before the comma makes this a different key, so it is neither refused nor logged.
    EXPECT_EQ(table["title "], "Third");
    EXPECT_EQ(log.lines, std::vector<std::string>{"Key [title] has been already added to the localization list."});
    engine::Log::RestoreSink();
}

}  // namespace
