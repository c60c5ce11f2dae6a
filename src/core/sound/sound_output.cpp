/*
 * Both methods work on one function-local slot: Install replaces its content, and Device fills it
 * whenever it is empty, so callers between two Install calls share the same device.
 */
#include "core/sound/sound_output.h"

namespace core {

namespace {

std::shared_ptr<engine::AudioDevice>& Installed() {
    static std::shared_ptr<engine::AudioDevice> device;
    return device;
}

}  // namespace

std::shared_ptr<engine::AudioDevice> SoundOutput::Device() {
    auto& device = Installed();
    if (!device) device = std::make_shared<engine::AudioDevice>(engine::AudioDeviceOptions{.output = false});
    return device;
}

void SoundOutput::Install(std::shared_ptr<engine::AudioDevice> device) { Installed() = std::move(device); }

}  // namespace core
