#pragma once
// The audio device of the run. Until the application installs the one it opened, a silent device (no output)
// stands in, so the game and its tests play sound without hardware: sources start, advance and end as they
// would. The sound manager drives the device's per-frame Update; nothing else should. Main thread only.

#include <memory>

#include "engine/audio/audio_device.h"

namespace core {

struct SoundOutput {
    // The installed device, or the silent one (created on first use).
    static std::shared_ptr<engine::AudioDevice> Device();
    // Null: back to a fresh silent device. A sound manager already made keeps the device it was made with.
    static void Install(std::shared_ptr<engine::AudioDevice> device);
};

}  // namespace core
