/*
 * Reads, writes, lists and moves whole files, turning system errors into result values with a
 * readable reason. Operations that produce a file first make sure its parent folder exists.
 * `Write` then hands over to `AtomicFile`, while `Append` writes to the target itself and syncs
 * it. `Copy` is built from `Read` and `Write`, so it shares their behaviour on failure.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/platform/atomic_file.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

// Read, write and search for the owner, nothing for the group or others.
constexpr auto FOLDER_MODE = fs::perms::owner_all;

std::string Reason(std::string_view what, const fs::path& path, const std::error_code& error) {
    return std::string(what) + " '" + path.string() + "': " + error.message();
}

}  // namespace

// An error while looking, such as a missing parent, also gives false.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

ReadResult Read(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, "cannot open '" + path.string() + "': " + std::strerror(errno)};
    std::string bytes;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt the call before any byte arrives; that is no failure, so the read
        // is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Saved first, because `close` may change `errno` before the message is built.
            int error = errno;
            ::close(fd);
            return {std::nullopt, "cannot read '" + path.string() + "': " + std::strerror(error)};
        }
        // Zero bytes mean the end of the file. An empty file therefore succeeds with an empty
        // string, which differs from the missing value of a failure.
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return {std::move(bytes), {}};
}

IoResult CreateFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, meaning the working folder, so there is nothing
    // to create.
    if (folder.empty()) return IoResult::Success();
    std::error_code error;
    // An existing folder returns here and keeps the permissions it has.
    if (fs::is_directory(folder, error)) return IoResult::Success();
    fs::create_directories(folder, error);
    if (error) return IoResult::Failure(Reason("cannot create the folder", folder, error));
    fs::permissions(folder, FOLDER_MODE, error);
    return IoResult::Success();
}

IoResult Write(const fs::path& path, std::string_view bytes) {
    if (auto made = CreateFolder(path.parent_path()); !made) return made;
    return AtomicFile::Write(path, bytes);
}

IoResult Append(const fs::path& path, std::string_view bytes) {
    if (auto made = CreateFolder(path.parent_path()); !made) return made;
    // The mode counts only when this call creates the file; an existing file keeps its own.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, AtomicFile::FILE_MODE);
    if (fd < 0) return IoResult::Failure("cannot open '" + path.string() + "': " + std::strerror(errno));
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            int error = errno;
            ::close(fd);
            return IoResult::Failure("cannot append to '" + path.string() + "': " + std::strerror(error));
        }
        // A write may take only part of the bytes, so the loop moves on by what was accepted. A
        // failure midway leaves the earlier part in the file.
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    int synced = ::fsync(fd);
    // Only meaningful when the sync failed; it is taken before `close` can overwrite it.
    int error = errno;
    ::close(fd);
    if (synced != 0) return IoResult::Failure("cannot sync '" + path.string() + "': " + std::strerror(error));
    return IoResult::Success();
}

IoResult Delete(const fs::path& path) {
    std::error_code error;
    // A missing file makes `remove` return false without setting `error`, which is why deleting it
    // counts as success.
    fs::remove(path, error);
    if (error) return IoResult::Failure(Reason("cannot delete", path, error));
    return IoResult::Success();
}

IoResult Rename(const fs::path& from, const fs::path& to, bool replaceExisting) {
    std::error_code error;
    if (!replaceExisting && fs::exists(to, error)) return IoResult::Failure("'" + to.string() + "' already exists");
    if (auto made = CreateFolder(to.parent_path()); !made) return made;
    // rename() replaces the target in one step, so a replaced target is never missing in between.
    fs::rename(from, to, error);
    if (error) return IoResult::Failure(Reason("cannot rename '" + from.string() + "' as", to, error));
    return IoResult::Success();
}

IoResult Copy(const fs::path& from, const fs::path& to, bool replaceExisting) {
    std::error_code error;
    if (!replaceExisting && fs::exists(to, error)) return IoResult::Failure("'" + to.string() + "' already exists");
    // The source is held in memory whole before the target is touched, so a failed read leaves the
    // target as it was. The copy gets the mode that `Write` sets, not that of the source.
    ReadResult source = Read(from);
    if (!source.ok()) return IoResult::Failure(source.error);
    return Write(to, *source.bytes);
}

std::vector<fs::path> List(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    std::error_code error;
    // The overloads taking `error` keep the loop from throwing. A folder that cannot be opened
    // gives an empty list, and a failure midway ends the loop with what was found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::string name = it->path().filename().string();
        if (name.size() >= extension.size() && name.ends_with(extension)) found.push_back(it->path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace engine::files
