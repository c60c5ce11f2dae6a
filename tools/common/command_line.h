#pragma once
// The command line of a baker: its arguments read one at a time, and the frame every baker's main runs in.
// Options that cannot be read (a missing one, a number that is no number) print the usage and end with 2; a
// bake that fails prints one line naming the program and ends with 1.

#include <cstdio>
#include <stdexcept>
#include <string>

namespace tools {

class CommandLine {
public:
    CommandLine(int argc, char** argv) : _argc(argc), _argv(argv) {}

    // Moves to the next argument; false past the last.
    bool Next() { return ++_at < _argc; }
    [[nodiscard]] std::string Current() const { return _argv[_at]; }
    // The value that follows the current option, which it takes from the line; empty when there is none.
    std::string Value() { return _at + 1 < _argc ? _argv[++_at] : ""; }

private:
    int _argc;
    char** _argv;
    int _at = 0;
};

// Reads the options with `read` (an optional, empty when they cannot be used) and runs `bake` on them.
template <typename Read, typename Bake>
int RunBaker(const char* program, const char* usage, int argc, char** argv, Read read, Bake bake) {
    CommandLine line(argc, argv);
    decltype(read(line)) options;
    try {
        options = read(line);
    } catch (const std::logic_error&) {  // a number option that is no number
    }
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    try {
        bake(*options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
    return 0;
}

}  // namespace tools
