/*
 * Judges a name purely as text, without touching the disk, so links are not followed here and a
 * caller that cares must check the real path itself.
 */
#include "engine/platform/safe_name.h"

namespace engine {

std::optional<std::filesystem::path> SafeRelativePath(std::string_view name) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return std::nullopt;

    const std::filesystem::path raw{std::string(name)};
    // Must run before normalising, which would turn "a/../b" into "b" and hide the "..".
    for (const auto& part : raw) {
        if (part == "..") return std::nullopt;
    }
    std::filesystem::path normal = raw.lexically_normal();
    // After normalisation "a/." is "a/", and "." or "./" name the folder itself, which is no file.
    if (normal.empty() || normal == "." || normal.is_absolute()) return std::nullopt;
    // A trailing slash leaves an empty file name; parent_path turns "a/" into "a".
    if (!normal.has_filename()) normal = normal.parent_path();
    if (normal.empty() || normal == ".") return std::nullopt;
    for (const auto& part : normal) {
        if (part == "..") return std::nullopt;
    }
    return normal;
}

std::optional<std::filesystem::path> JoinSafely(const std::filesystem::path& root, std::string_view name) {
    auto relative = SafeRelativePath(name);
    if (!relative) return std::nullopt;
    return root / *relative;
}

}  // namespace engine
