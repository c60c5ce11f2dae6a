#pragma once
// The files packed with the application, found by name under one folder: `<executable's folder>/../share/ludo`
// (so build/release/bin/ludo reads build/release/share/ludo, and an installed prefix/bin/ludo reads
// prefix/share/ludo). Names are relative with "/" between folders ("Localization/fr"); a name that could
// leave the folder, even through a link, finds nothing.

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/platform/io_result.h"

namespace engine {

class Resources {
public:
    explicit Resources(std::filesystem::path root) : _root(std::move(root)) {}

    // The folder beside the running executable.
    static std::filesystem::path DefaultRoot();
    static Resources BesideExecutable() { return Resources(DefaultRoot()); }

    [[nodiscard]] const std::filesystem::path& Root() const { return _root; }

    // The path of `name` in the folder, whether or not a file is there; none when the name is absolute,
    // holds "..", a backslash or a NUL, or leaves the folder after normalisation.
    [[nodiscard]] std::optional<std::filesystem::path> ResolveName(std::string_view name) const;
    // The first existing file among `name` followed by each of `extensions` ("" for the bare name); none
    // when no such file exists or it lies outside the folder once links are followed.
    [[nodiscard]] std::optional<std::filesystem::path> Find(std::string_view name,
                                                            std::initializer_list<std::string_view> extensions) const;
    [[nodiscard]] bool Exists(std::string_view name) const { return Find(name, {""}).has_value(); }

    [[nodiscard]] ReadResult ReadBytes(std::string_view name) const;
    // A text resource may be named without its ".txt" extension. The bytes come back as stored.
    [[nodiscard]] ReadResult ReadText(std::string_view name) const;

private:
    [[nodiscard]] ReadResult ReadFound(std::string_view name, std::initializer_list<std::string_view> extensions) const;

    std::filesystem::path _root;
};

}  // namespace engine
