#pragma once
// The four saved records of the run, created on first use and loaded once at start-up; the rest of the game
// reaches them here. Main thread only.

#include <memory>

#include "core/data/device_data.h"
#include "core/data/game_data.h"
#include "core/data/player_data.h"

namespace core {

class DataLoader {
public:
    static DeviceData& device();
    static PlayerData& player();
    static GameData& game();
    static MainMenuData& mainMenu();

    // Loads device, player, game and main menu, in this order.
    static void loadAll();
    // Fresh records, as at the start of a run (tests, and a storage opened on another folder).
    static void Reset();

private:
    struct Records {
        DeviceData device;
        PlayerData player;
        GameData game;
        MainMenuData mainMenu;
    };
    static Records& Get();
    static std::unique_ptr<Records>& Slot();
};

}  // namespace core
