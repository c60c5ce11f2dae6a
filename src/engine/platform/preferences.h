#pragma once
// Named whole numbers, reals and texts kept across runs: a key=value file in the data folder, one entry a
// line, sorted by key. A backslash, a line break or (in a key) an "=" is written as a backslash escape, so
// any key and value come back exactly as set. `Save` replaces the file atomically.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/io_result.h"

namespace engine {

class Preferences {
public:
    static constexpr std::string_view FILE_NAME = "preferences.conf";

    // Reads `file` when it exists; a missing file is an empty store. An unreadable one also starts empty,
    // and `LoadError` tells why.
    explicit Preferences(std::filesystem::path file);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    // A key that is absent, or whose stored text is not of the asked type, gives `fallback`.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes every entry; until then changes live in memory only.
    IoResult Save();
    [[nodiscard]] bool Dirty() const { return _dirty; }
    [[nodiscard]] const std::filesystem::path& File() const { return _file; }
    [[nodiscard]] const std::string& LoadError() const { return _loadError; }

    // The file's form of one entry, and back; exposed for tests of the escaping.
    static std::string EncodeLine(std::string_view key, std::string_view value);
    static bool DecodeLine(std::string_view line, std::string& key, std::string& value);

private:
    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
    bool _dirty = false;
    std::string _loadError;
};

}  // namespace engine
