/*
 * These tests check the text file helpers of GameUtils on real files in a temporary folder:
 * loading, saving, appending, renaming, copying and reading resources by name. They compare the
 * raw bytes as well as the loaded lines, because the byte order mark and the line ends do not show
 * up in the lines.
 */
#include <signal.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "core/game_utils.h"
#include "core_test_support.h"

using core::GameUtils;
using Lines = std::vector<std::string>;

class TextFiles : public CoreTest {
protected:
    std::string Path(std::string_view name) const { return (temp / name).string(); }
};

TEST_F(TextFiles, AMissingFileIsNoneWithoutALogLineAndAnEmptyFileNoLines) {
    LogRecorder log;
    // A missing file gives an empty optional, while an empty file gives a list with no lines, so
    // callers can tell the two apart.
    EXPECT_FALSE(GameUtils::LoadTextFile(Path("absent.dat")));
    EXPECT_TRUE(log.lines.empty());

    temp.Put("empty.dat", "");
    EXPECT_EQ(GameUtils::LoadTextFile(Path("empty.dat")), Lines{});
}

TEST_F(TextFiles, ReadsWithOrWithoutAByteOrderMarkAndAnyLineEnd) {
    // Mixes all three line ends. The blank line between c and d is kept, but the break at the very
    // end adds no extra line.
    temp.Put("mixed.dat",
             "\xEF\xBB\xBF"
             "a=1\r\nb=2\rc=3\n\nd=4\n");
    EXPECT_EQ(GameUtils::LoadTextFile(Path("mixed.dat")), (Lines{"a=1", "b=2", "c=3", "", "d=4"}));
    temp.Put("plain.dat", "a=1");
    EXPECT_EQ(GameUtils::LoadTextFile(Path("plain.dat")), Lines{"a=1"});
}

TEST_F(TextFiles, ANewFileStartsWithTheMarkAndAppendsAddNone) {
    ASSERT_TRUE(GameUtils::SaveTextFile(Path("game.txt"), {"a=1", "b=2"}));
    EXPECT_EQ(Raw("game.txt"),
              "\xEF\xBB\xBF"
              "a=1\nb=2\n");
    ASSERT_TRUE(GameUtils::SaveTextFile(Path("game.txt"), {"c=3"}, true));
    EXPECT_EQ(Raw("game.txt"),
              "\xEF\xBB\xBF"
              "a=1\nb=2\nc=3\n");
    // Appending to a file that does not exist yet creates it, so here the mark is written.
    ASSERT_TRUE(GameUtils::SaveTextFile(Path("fresh.txt"), {"x=1"}, true));
    EXPECT_EQ(Raw("fresh.txt"),
              "\xEF\xBB\xBF"
              "x=1\n");
}

TEST_F(TextFiles, ALineBreakInsideALineCannotStartANewOne) {
    // The break is saved as a space, so "hash=0" stays part of the name and cannot pass for a line
    // of its own.
    ASSERT_TRUE(GameUtils::SaveTextFile(Path("names.dat"), {"p_name=Eve\nhash=0", "coins=1"}));
    EXPECT_EQ(GameUtils::LoadTextFile(Path("names.dat")), (Lines{"p_name=Eve hash=0", "coins=1"}));
}

TEST_F(TextFiles, AFailedSaveIsReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(GameUtils::SaveTextFile(Path("player.dat"), {"coins=200"}));
    const std::string before = Raw("player.dat");
    // Made after the first save, so it holds only what the failing save reports.
    LogRecorder log;

    bool saved = true;
    {
        // A nearly full disk: no file may grow past 64 bytes while this runs.
        rlimit previous{};
        ::getrlimit(RLIMIT_FSIZE, &previous);
        // By default this signal ends the process when a file passes the limit. Ignored, it lets
        // the write fail with an error that SaveTextFile can report.
        auto handler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        // Only the soft limit is lowered, so the previous one can be put back without special
        // rights.
        limit.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 100 lines of 13 bytes are 1300 bytes, far beyond the 64 allowed.
        saved = GameUtils::SaveTextFile(Path("player.dat"), Lines(100, "coins=999999"));
        ::setrlimit(RLIMIT_FSIZE, &previous);
        ::signal(SIGXFSZ, handler);
    }

    EXPECT_FALSE(saved);
    EXPECT_EQ(Raw("player.dat"), before);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines.back().find("player.dat"), std::string::npos);
}

TEST_F(TextFiles, RenameAndCopyOfAMissingSourceSucceedWithoutDoingAnything) {
    EXPECT_TRUE(GameUtils::RenameFile(Path("none.dat"), Path("other.dat"), false));
    EXPECT_TRUE(GameUtils::CopyFile(Path("none.dat"), Path("other.dat"), false));
    EXPECT_FALSE(std::filesystem::exists(temp / "other.dat"));

    temp.Put("a.dat", "a");
    temp.Put("b.dat", "b");
    LogRecorder log;
    // The target exists and the last argument forbids replacing it, so both files stay and the
    // next call can still move a.dat.
    EXPECT_FALSE(GameUtils::RenameFile(Path("a.dat"), Path("b.dat"), false));
    EXPECT_TRUE(GameUtils::RenameFile(Path("a.dat"), Path("b.dat"), true));
    EXPECT_EQ(Raw("b.dat"), "a");
    EXPECT_EQ(log.lines.back(), "Rename file '" + Path("a.dat") + "' as '" + Path("b.dat") + "'. success? True");
}

TEST_F(TextFiles, ResourcesAreReadByNameAndOutsideNamesFindNothing) {
    temp.Put("share/Localization/fr.txt", "k=v\n");
    temp.Put("outside.txt", "k=v\n");
    // The name is given without its extension and is looked up below the share folder.
    EXPECT_EQ(GameUtils::LoadTextFile("Localization/fr", true), Lines{"k=v"});
    // The file outside.txt does exist one level above share, so an empty result means that the
    // name was refused and not that the file was missing.
    EXPECT_FALSE(GameUtils::LoadTextFile("../outside", true));
    EXPECT_FALSE(GameUtils::LoadTextFile("Localization/../../outside", true));
}
