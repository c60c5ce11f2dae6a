#pragma once
// The application's persistent data folder, where saved files and preferences live across runs. By default
// $XDG_DATA_HOME/ludo, else ~/.local/share/ludo; `--data-dir DIR` names another. Files are named relative
// to the folder, and no name can leave it.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/io_result.h"

namespace engine {

class DataFolder {
public:
    static constexpr std::string_view COMMAND_LINE_OPTION = "--data-dir";

    explicit DataFolder(std::filesystem::path root) : _root(std::move(root)) {}

    // $XDG_DATA_HOME/ludo when that variable holds an absolute path, else $HOME/.local/share/ludo, else a
    // "ludo-data" folder in the working folder (a process without a home).
    static std::filesystem::path DefaultRoot();
    // The folder that `--data-dir DIR` or `--data-dir=DIR` names among `args`, else the default.
    static DataFolder FromCommandLine(std::span<const char* const> args);

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }
    // The full path of `name` inside the folder, or none for a name that would leave it.
    [[nodiscard]] std::optional<std::filesystem::path> Resolve(std::string_view name) const;

    // Creates the folder (owner only) when it is missing; writing does this by itself.
    IoResult Create() const;

    [[nodiscard]] bool Exists(std::string_view name) const;
    [[nodiscard]] ReadResult Read(std::string_view name) const;
    IoResult Write(std::string_view name, std::string_view bytes) const;  // atomic replace, mode 0600
    IoResult Append(std::string_view name, std::string_view bytes) const;
    IoResult Delete(std::string_view name) const;
    IoResult Rename(std::string_view from, std::string_view to, bool replaceExisting) const;
    IoResult Copy(std::string_view from, std::string_view to, bool replaceExisting) const;
    // Names (relative to the folder) of the files in `subfolder` ("" for the folder itself) that end with
    // `extension`, sorted.
    [[nodiscard]] std::vector<std::string> List(std::string_view subfolder, std::string_view extension) const;

private:
    std::filesystem::path _root;
};

}  // namespace engine
