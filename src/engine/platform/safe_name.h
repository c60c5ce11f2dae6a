#pragma once
// Turns a name that may come from outside (a language code, an avatar id, a file name) into a relative
// path that stays inside the folder it is joined to.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The normalised relative path of `name`, or none when the name is empty, absolute, holds a "..", a
// backslash or a NUL, or names the folder itself.
std::optional<std::filesystem::path> SafeRelativePath(std::string_view name);

// `root` joined with the safe form of `name`, or none.
std::optional<std::filesystem::path> JoinSafely(const std::filesystem::path& root, std::string_view name);

}  // namespace engine
