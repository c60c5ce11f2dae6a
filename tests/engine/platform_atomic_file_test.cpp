#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "engine/platform/files.h"
#include "platform_temp_folder.h"

namespace {

// Lowers the largest file this process may write, as a nearly full disk would, for the life of a scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _oldHandler = ::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit limit = _saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        ::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _saved{};
    sighandler_t _oldHandler;
};

std::size_t EntriesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace

TEST(AtomicFile, ReplacesTheWholeFileReadableByItsOwnerOnly) {
    TempFolder folder;
    folder.Put("player.dat", "old content that is longer than the new one");
    ::chmod((folder / "player.dat").c_str(), 0644);

    ASSERT_TRUE(engine::AtomicFile::Write(folder / "player.dat", "new"));

    EXPECT_EQ(folder.Get("player.dat"), "new");
    struct stat info {};
    ASSERT_EQ(::stat((folder / "player.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(EntriesIn(folder.path()), 1u) << "no temporary file stays behind";
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileWholeAndNoLeftovers) {
    TempFolder folder;
    folder.Put("player.dat", "coins=200\n");
    const std::string large(64 * 1024, 'x');

    engine::IoResult written;
    {
        FileSizeLimit nearlyFullDisk(1024);
        written = engine::AtomicFile::Write(folder / "player.dat", large);
    }

    EXPECT_FALSE(written.ok());
    EXPECT_NE(written.error.find("player.dat"), std::string::npos) << written.error;
    EXPECT_EQ(folder.Get("player.dat"), "coins=200\n");
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST(AtomicFile, AMissingFolderIsAFailureNotACrash) {
    TempFolder folder;
    EXPECT_FALSE(engine::AtomicFile::Write(folder / "absent" / "file.dat", "x").ok());
    // The whole-file helper creates the folder first.
    EXPECT_TRUE(engine::files::Write(folder / "absent" / "file.dat", "x").ok());
    EXPECT_EQ(folder.Get("absent/file.dat"), "x");
}

// A process killed between the temporary file and the rename leaves the temporary file: the next start sweeps
// such files away and nothing else.
TEST(AtomicFile, TheLeftoversOfCutWritesAreRemovedAndNothingElse) {
    TempFolder folder;
    folder.Put("device.dat", "id=1\n");
    folder.Put(".device.dat.a1B2c3", "id=");      // a write cut short
    folder.Put(".player.dat.ZZ9zz9", "coins=2");  // another
    folder.Put(".hidden", "kept");
    folder.Put(".device.dat.short", "kept");  // not a temporary file's tail
    folder.Put("notes.a1B2c3", "kept");       // not hidden

    EXPECT_EQ(engine::AtomicFile::RemoveLeftovers(folder.path()), 2);
    EXPECT_EQ(EntriesIn(folder.path()), 4u);
    EXPECT_EQ(folder.Get("device.dat"), "id=1\n");
    EXPECT_EQ(engine::AtomicFile::RemoveLeftovers(folder / "absent"), 0);
}
