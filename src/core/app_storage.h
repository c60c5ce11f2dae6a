#pragma once
// Where this run keeps its things: the data folder (saved files, preferences, the device id) and the
// resources packed with the application. Start-up opens it from the command line; a test opens it on a
// temporary folder. Used before it is opened, it opens the default folders. Main thread only.

#include <memory>

#include "engine/platform/data_folder.h"
#include "engine/platform/device_info.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"

namespace core {

class AppStorage {
public:
    // Replaces the storage of the run: the preferences and the device info are read again from `folder`.
    static void Open(engine::DataFolder folder, engine::Resources resources);
    static void Open(engine::DataFolder folder) { Open(std::move(folder), engine::Resources::BesideExecutable()); }

    [[nodiscard]] static const engine::DataFolder& Folder();
    [[nodiscard]] static engine::Preferences& Prefs();
    [[nodiscard]] static const engine::Resources& Resources();
    [[nodiscard]] static engine::DeviceInfo& Device();

private:
    struct State {
        engine::DataFolder folder;
        engine::Resources resources;
        engine::Preferences preferences;
        engine::DeviceInfo device;
    };
    static State& Get();
    static std::unique_ptr<State>& Slot();
};

}  // namespace core
