/*
 * Gathers the names of the needed files from the theme's tables and tests them in order, stopping
 * at the first one absent. Files are only looked up by name, not read.
 */
#include "app/required_files.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "ui/theme/fonts.h"
#include "ui/theme/kit.h"

namespace app {

namespace {

constexpr std::string_view TEXTS = "Localization/en.txt";  // the language every other falls back on

std::vector<std::string_view> RequiredNames() {
    std::vector<std::string_view> names;
    for (const auto& files : ui::Fonts::TextStack) {
        names.push_back(files.regular);
        names.push_back(files.bold);
    }
    names.insert(names.end(), {ui::Fonts::IconFont, ui::Kit::Atlas, ui::Kit::LoadingAtlas, ui::Kit::FlagsAtlas, TEXTS});
    return names;
}

}  // namespace

std::optional<std::string> FindMissingResource(const engine::Resources& resources) {
    std::error_code error;
    // With the error code, a failed lookup counts as no folder instead of throwing. Testing the
    // folder first avoids blaming a single file when everything is gone.
    if (!std::filesystem::is_directory(resources.Root(), error))
        return "the game's resources folder " + resources.Root().string() + " is missing (build it with ./play)";
    for (const std::string_view name : RequiredNames())
        if (!resources.Exists(name))
            return "missing game file " + (resources.Root() / name).string() + " (rebuild the assets with ./play)";
    return std::nullopt;
}

}  // namespace app
