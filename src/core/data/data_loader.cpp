/*
 * Keeps the four data records in one block created on first access and handed out by reference.
 */
#include "core/data/data_loader.h"

namespace core {

std::unique_ptr<DataLoader::Records>& DataLoader::Slot() {
    static std::unique_ptr<Records> records;
    return records;
}

DataLoader::Records& DataLoader::Get() {
    if (!Slot()) Slot() = std::make_unique<Records>();
    return *Slot();
}

DeviceData& DataLoader::device() { return Get().device; }
PlayerData& DataLoader::player() { return Get().player; }
GameData& DataLoader::game() { return Get().game; }
MainMenuData& DataLoader::mainMenu() { return Get().mainMenu; }

void DataLoader::loadAll() {
    device().load();
    player().load();
    game().load();
    mainMenu().load();
}

// Swaps in new records without loading them, and references to the old ones become invalid.
void DataLoader::Reset() { Slot() = std::make_unique<Records>(); }

}  // namespace core
