#pragma once
// The line reader shared by the bakers' small text formats (atlas sidecars, scores, noise recipes): a line is
// words split by blanks, "#" starts a comment, and every error names the file and the line.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct SourceLine {
    int number = 0;
    std::vector<std::string> words;
};

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextSource {
public:
    // Reads `path`; throws SourceError when it cannot be read.
    explicit TextSource(const std::filesystem::path& path);
    // For tests and for text made in code.
    TextSource(std::string name, std::string_view text);

    [[nodiscard]] const std::vector<SourceLine>& Lines() const { return _lines; }
    [[nodiscard]] const std::string& Name() const { return _name; }

    [[noreturn]] void Fail(const SourceLine& line, std::string_view message) const;
    [[noreturn]] void Fail(std::string_view message) const;

    // Number parsing that reports the line on failure.
    [[nodiscard]] double Number(const SourceLine& line, std::string_view word) const;
    [[nodiscard]] int Integer(const SourceLine& line, std::string_view word) const;
    // Checks that `line` has between `least` and `most` words, the directive included.
    void ExpectWords(const SourceLine& line, std::size_t least, std::size_t most) const;

private:
    void Split(std::string_view text);

    std::string _name;
    std::vector<SourceLine> _lines;
};

// Writes `bytes` to `path` through a temporary file and a rename, so an interrupted bake never leaves a
// half-written output that the build would take as up to date.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tools
