/*
 * Finds and reads packaged files in two stages of checking. ResolveName judges the name as text
 * alone, then Find tries the extensions on disk and compares real paths, so that a link cannot
 * lead out of the root. The read methods go through ReadFound, which turns a failure of either
 * stage into an error message.
 */
#include "engine/platform/resources.h"

#include <string>
#include <system_error>

#include "engine/platform/files.h"
#include "engine/platform/safe_name.h"

namespace engine {

namespace fs = std::filesystem;

fs::path Resources::DefaultRoot() {
    std::error_code error;
    // On Linux this link names the running executable, so the result does not depend on the
    // working directory; that is used only when the link cannot be read.
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    fs::path folder = error ? fs::current_path(error) : executable.parent_path();
    return (folder / ".." / "share" / "ludo").lexically_normal();
}

std::optional<fs::path> Resources::ResolveName(std::string_view name) const { return JoinSafely(_root, name); }

std::optional<fs::path> Resources::Find(std::string_view name,
                                        std::initializer_list<std::string_view> extensions) const {
    auto base = ResolveName(name);
    if (!base) return std::nullopt;
    std::error_code error;
    // The root is resolved as well, because the candidate's real path is compared with it; a root
    // reached through a link would otherwise seem not to contain its own files.
    const fs::path root = fs::weakly_canonical(_root, error);
    if (error) return std::nullopt;
    for (std::string_view extension : extensions) {
        fs::path candidate = *base;
        // += appends to the last component, giving "notes.txt", where /= would give "notes/.txt".
        candidate += std::string(extension);
        if (!files::Exists(candidate)) continue;
        const fs::path real = fs::canonical(candidate, error);
        if (error) continue;
        const fs::path inside = real.lexically_relative(root);
        // With root /a/share, a link to /a/other/x gives "../other/x" and is passed over; the next
        // extension is still tried.
        if (inside.empty() || *inside.begin() == "..") continue;
        return candidate;
    }
    return std::nullopt;
}

ReadResult Resources::ReadFound(std::string_view name, std::initializer_list<std::string_view> extensions) const {
    // Checked ahead of Find, which returns none for refused and absent names alike, so that the
    // two get different messages.
    if (!ResolveName(name)) return {std::nullopt, "refused resource name '" + std::string(name) + "'"};
    auto path = Find(name, extensions);
    if (!path) return {std::nullopt, "no resource '" + std::string(name) + "' in '" + _root.string() + "'"};
    return files::Read(*path);
}

ReadResult Resources::ReadBytes(std::string_view name) const { return ReadFound(name, {""}); }

ReadResult Resources::ReadText(std::string_view name) const { return ReadFound(name, {"", ".txt"}); }

}  // namespace engine
