#pragma once
// "game.dat": a saved game state (its 42-byte form in Base64) closed by an integrity line, and
// "mainmenu.dat", which holds only a version number. Both are loaded at start-up; nothing uses their content
// yet.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class GameData {
public:
    static constexpr std::string_view gameFileName = "game.dat";
    static constexpr int VERSION = 1;

    bool valid = false;  // the file matched its integrity line and has this version
    int version = 0;
    std::string loadedLines;
    std::string hash;
    std::vector<std::uint8_t> _gameState;  // empty when the stored text was not Base64

    void load();
    void save(std::span<const std::uint8_t> binState);
    // Forgets the state and deletes the file.
    void clear();
};

class MainMenuData {
public:
    static constexpr std::string_view deviceFileName = "mainmenu.dat";
    static constexpr int VERSION = 1;

    int version = 0;

    // A missing, unreadable or foreign file leaves version 1.
    void load();
    void save();
};

}  // namespace core
