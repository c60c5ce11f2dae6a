/*
 * Chooses the application's data folder and carries out file operations on names relative to it. A
 * name first goes through `Resolve`, which joins it to the root or yields nothing; a refused name
 * becomes an error result, and the disk is not touched. Accepted paths go to the helpers in
 * `files`, which do the actual work. The root is fixed at construction, so the methods share no
 * changing state.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>

#include "engine/platform/files.h"
#include "engine/platform/safe_name.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view APPLICATION_FOLDER = "ludo";

IoResult Refused(std::string_view name) {
    return IoResult::Failure("refused file name '" + std::string(name) + "': it would leave the data folder");
}

}  // namespace

fs::path DataFolder::DefaultRoot() {
    // The test for a leading '/' turns down an empty value as well as a relative one, so both fall
    // through to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / APPLICATION_FOLDER;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / APPLICATION_FOLDER;
    return fs::path("ludo-data");
}

DataFolder DataFolder::FromCommandLine(std::span<const char* const> args) {
    const std::string prefix = std::string(COMMAND_LINE_OPTION) + "=";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == nullptr) continue;
        std::string_view arg = args[i];
        // The separate form needs a following argument; as the last argument the option is passed
        // over and the default applies. The first usable option wins.
        if (arg == COMMAND_LINE_OPTION && i + 1 < args.size() && args[i + 1]) return DataFolder(args[i + 1]);
        // `--data-dir=` with nothing after it is skipped, and the search goes on.
        if (arg.starts_with(prefix) && arg.size() > prefix.size())
            return DataFolder(fs::path(arg.substr(prefix.size())));
    }
    return DataFolder(DefaultRoot());
}

std::optional<fs::path> DataFolder::Resolve(std::string_view name) const { return JoinSafely(_root, name); }

IoResult DataFolder::Create() const { return files::CreateFolder(_root); }

bool DataFolder::Exists(std::string_view name) const {
    auto path = Resolve(name);
    return path && files::Exists(*path);
}

ReadResult DataFolder::Read(std::string_view name) const {
    auto path = Resolve(name);
    if (!path) return {std::nullopt, Refused(name).error};
    return files::Read(*path);
}

IoResult DataFolder::Write(std::string_view name, std::string_view bytes) const {
    auto path = Resolve(name);
    if (!path) return Refused(name);
    return files::Write(*path, bytes);
}

IoResult DataFolder::Append(std::string_view name, std::string_view bytes) const {
    auto path = Resolve(name);
    if (!path) return Refused(name);
    return files::Append(*path, bytes);
}

IoResult DataFolder::Delete(std::string_view name) const {
    auto path = Resolve(name);
    if (!path) return Refused(name);
    return files::Delete(*path);
}

// Both names are resolved before anything moves, so a refused target leaves the source where it
// was.
IoResult DataFolder::Rename(std::string_view from, std::string_view to, bool replaceExisting) const {
    auto source = Resolve(from);
    if (!source) return Refused(from);
    auto target = Resolve(to);
    if (!target) return Refused(to);
    return files::Rename(*source, *target, replaceExisting);
}

IoResult DataFolder::Copy(std::string_view from, std::string_view to, bool replaceExisting) const {
    auto source = Resolve(from);
    if (!source) return Refused(from);
    auto target = Resolve(to);
    if (!target) return Refused(to);
    return files::Copy(*source, *target, replaceExisting);
}

std::vector<std::string> DataFolder::List(std::string_view subfolder, std::string_view extension) const {
    fs::path folder = _root;
    if (!subfolder.empty()) {
        auto resolved = Resolve(subfolder);
        if (!resolved) return {};
        folder = *resolved;
    }
    std::vector<std::string> names;
    // Relative to the root and not to `subfolder`: a file `a.txt` in `saves` is listed as
    // `saves/a.txt`, which can be handed straight to `Read` or `Delete`.
    for (const auto& path : files::List(folder, extension)) names.push_back(path.lexically_relative(_root).string());
    return names;
}

}  // namespace engine
