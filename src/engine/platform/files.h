#pragma once
// Whole-file helpers over plain paths. Replacing writes go through AtomicFile; appends are synced before
// they return. None of them throws.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/io_result.h"

namespace engine::files {

[[nodiscard]] bool Exists(const std::filesystem::path& path);  // a regular file
[[nodiscard]] ReadResult Read(const std::filesystem::path& path);

// Replaces the whole content (atomically, mode 0600), creating the parent folders when missing.
IoResult Write(const std::filesystem::path& path, std::string_view bytes);
// Adds to the end, creating the file (mode 0600) when missing.
IoResult Append(const std::filesystem::path& path, std::string_view bytes);
// Removing a file that is not there succeeds.
IoResult Delete(const std::filesystem::path& path);
// Without `replaceExisting`, an existing target is a failure and stays as it was.
IoResult Rename(const std::filesystem::path& from, const std::filesystem::path& to, bool replaceExisting);
IoResult Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool replaceExisting);

// The regular files directly in `folder` whose names end with `extension` ("" for all), sorted by name.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

// Creates `folder` and its parents, readable by the owner only.
IoResult CreateFolder(const std::filesystem::path& folder);

}  // namespace engine::files
