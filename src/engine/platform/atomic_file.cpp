#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

namespace {

// mkostemp fills the X with letters and digits.
constexpr std::string_view TEMPORARY_TAIL = ".XXXXXX";

bool IsTemporaryName(std::string_view name) {
    const std::size_t tail = TEMPORARY_TAIL.size();
    if (name.size() < tail + 2 || name.front() != '.' || name[name.size() - tail] != '.') return false;
    for (const char c : name.substr(name.size() - tail + 1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string Reason(std::string_view what, const std::filesystem::path& path, int error) {
    return std::string(what) + " '" + path.string() + "': " + std::strerror(error);
}

// Writes all of `bytes`, resuming after interrupted and partial writes. Returns 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

// Makes the rename itself durable. Some file systems cannot sync a folder; the new content is in place
// either way, so this is best effort.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

IoResult AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) return IoResult::Failure("no file name in '" + path.string() + "'");
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";

    // A hidden name of our own beside the target, so that the rename never crosses file systems.
    std::string temporary = (folder / ("." + path.filename().string() + std::string(TEMPORARY_TAIL))).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return IoResult::Failure(Reason("cannot create a temporary file for", path, errno));

    auto fail = [&](std::string_view what, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return IoResult::Failure(Reason(what, path, error));
    };

    if (::fchmod(fd, FILE_MODE) != 0) return fail("cannot set the mode of", errno);
    if (int error = WriteAll(fd, bytes); error != 0) return fail("cannot write", error);
    if (::fsync(fd) != 0) return fail("cannot sync", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("cannot close", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot replace", errno);

    SyncFolder(folder);
    return IoResult::Success();
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || !IsTemporaryName(entry.path().filename().string())) continue;
        if (std::filesystem::remove(entry.path(), error)) ++removed;
    }
    return removed;
}

}  // namespace engine
