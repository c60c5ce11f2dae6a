/*
 * Keeps the run's folder, resources, preferences and device info together in one heap-allocated
 * state, which the accessors hand out by reference. Opening again replaces the whole state, so
 * references taken before that must not be used afterwards.
 */
#include "core/app_storage.h"

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace core {

namespace {

constexpr std::string_view LOG_SOURCE = "AppStorage";

}  // namespace

// A static inside the function is built on the first call, so storage can be used even while other
// globals are being initialised.
std::unique_ptr<AppStorage::State>& AppStorage::Slot() {
    static std::unique_ptr<State> state;
    return state;
}

void AppStorage::Open(engine::DataFolder folder, engine::Resources resources) {
    if (auto created = folder.Create(); !created) engine::Log::Error(LOG_SOURCE, "{0}", created.error);
    // A save cut short by the end of the last run leaves its temporary file; the saved file itself is whole.
    if (const int left = engine::AtomicFile::RemoveLeftovers(folder.Root()); left > 0)
        engine::Log::Info(LOG_SOURCE, "{0} temporary files of unfinished saves removed", left);
    // The path and the device info are both taken from `folder` before the state below moves it
    // away.
    auto preferencesFile = folder.Root() / engine::Preferences::FILE_NAME;
    engine::DeviceInfo device(folder);
    Slot() = std::make_unique<State>(State{std::move(folder), std::move(resources),
                                           engine::Preferences(std::move(preferencesFile)), std::move(device)});
    // Load errors are only logged; the storage stays open and usable.
    const State& state = *Slot();
    if (!state.preferences.LoadError().empty()) engine::Log::Error(LOG_SOURCE, "{0}", state.preferences.LoadError());
    if (!state.device.IdError().empty()) engine::Log::Error(LOG_SOURCE, "{0}", state.device.IdError());
}

AppStorage::State& AppStorage::Get() {
    if (!Slot()) Open(engine::DataFolder(engine::DataFolder::DefaultRoot()));
    return *Slot();
}

const engine::DataFolder& AppStorage::Folder() { return Get().folder; }
engine::Preferences& AppStorage::Prefs() { return Get().preferences; }
const engine::Resources& AppStorage::Resources() { return Get().resources; }
engine::DeviceInfo& AppStorage::Device() { return Get().device; }

}  // namespace core
