/*
 * Gives each test its own place on disk: Put and Get use plain streams, so preparing and checking
 * files does not depend on the engine code under test.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X's in place, so it needs a writable string; on failure the path
        // stays empty and the destructor removes nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "ludo-test-XXXXXX").string();
        _path = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    void Put(std::string_view name, std::string_view bytes) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << bytes;
    }
    [[nodiscard]] std::string Get(std::string_view name) const {
        // A file that cannot be opened reads as "", the same as an empty one.
        std::ifstream in(_path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path _path;
};
