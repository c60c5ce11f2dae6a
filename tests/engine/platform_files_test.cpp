/*
 * Checks the folder that holds a program's saved data: names are resolved beneath a root, and
 * files are written, appended, renamed, copied and listed through it. The root comes from the
 * command line or, without the option, from the default that XDG_DATA_HOME steers.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"
#include "platform_temp_folder.h"

TEST(DataFolder, RefusesNamesThatWouldLeaveIt) {
    TempFolder temp;
    const engine::DataFolder folder(temp.path());
    // "a/../../b" starts inside but climbs one level above the root. A backslash is refused too,
    // although POSIX allows it in a file name.
    for (std::string_view name : {"../escape.dat", "/etc/passwd", "a/../../b", "a\\b", "", "."}) {
        EXPECT_FALSE(folder.Resolve(name)) << name;
        EXPECT_FALSE(folder.Write(name, "x").ok()) << name;
    }
    EXPECT_EQ(*folder.Resolve("prog/r1.dat"), temp.path() / "prog" / "r1.dat");
}

TEST(DataFolder, RenameAndCopyRefuseAnExistingTargetUnlessAskedToReplaceIt) {
    TempFolder temp;
    const engine::DataFolder folder(temp.path());
    ASSERT_TRUE(folder.Write("a.dat", "first"));
    ASSERT_TRUE(folder.Write("b.dat", "second"));

    // Both refusals run while b.dat still holds "second", so an overwrite by either would show in
    // the check below.
    EXPECT_FALSE(folder.Rename("a.dat", "b.dat", false).ok());
    EXPECT_FALSE(folder.Copy("a.dat", "b.dat", false).ok());
    EXPECT_EQ(temp.Get("b.dat"), "second");

    EXPECT_TRUE(folder.Copy("a.dat", "c.dat", false).ok());
    EXPECT_TRUE(folder.Rename("a.dat", "b.dat", true).ok());
    EXPECT_EQ(temp.Get("b.dat"), "first");
    EXPECT_FALSE(folder.Exists("a.dat"));
    EXPECT_EQ(temp.Get("c.dat"), "first");
}

TEST(DataFolder, AppendsCreateOwnerOnlyFilesAndListsAreSorted) {
    TempFolder temp;
    // Neither "nested" nor "prog" exists yet, so the first append has to create both.
    const engine::DataFolder folder(temp.path() / "nested");
    ASSERT_TRUE(folder.Append("prog/2.dat", "a"));
    ASSERT_TRUE(folder.Append("prog/2.dat", "b"));
    ASSERT_TRUE(folder.Write("prog/1.dat", ""));
    ASSERT_TRUE(folder.Write("prog/notes.txt", ""));

    EXPECT_EQ(*folder.Read("prog/2.dat").bytes, "ab");
    // 2.dat was made before 1.dat, so creation order would fail here. The names keep their "prog/"
    // part and can be passed straight to Read.
    EXPECT_EQ(folder.List("prog", ".dat"), (std::vector<std::string>{"prog/1.dat", "prog/2.dat"}));
    struct stat info {};
    ASSERT_EQ(::stat((temp.path() / "nested" / "prog" / "2.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(DataFolder, TheCommandLineNamesTheFolder) {
    const char* spaced[] = {"ludo", "--data-dir", "/tmp/one"};
    // The value may be the next argument or follow "="; other options before it are passed over.
    const char* joined[] = {"ludo", "--size", "540x960", "--data-dir=/tmp/two"};
    EXPECT_EQ(engine::DataFolder::FromCommandLine(spaced).Root(), "/tmp/one");
    EXPECT_EQ(engine::DataFolder::FromCommandLine(joined).Root(), "/tmp/two");
    const char* none[] = {"ludo"};
    EXPECT_EQ(engine::DataFolder::FromCommandLine(none).Root(), engine::DataFolder::DefaultRoot());
}

TEST(DataFolder, TheDefaultFollowsTheXdgDataHome) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv calls below may invalidate the pointer from getenv; after them the
    // pointer is only tested for null.
    const std::string previous = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(engine::DataFolder::DefaultRoot(), "/srv/data/ludo");
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_NE(engine::DataFolder::DefaultRoot(), "relative/is/ignored/ludo");
    if (saved) {
        ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}
