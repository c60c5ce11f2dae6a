/*
 * Requests go through one process-wide slot, which SetVibrator fills or empties and which is
 * looked up anew on each call.
 */
#include "core/sound/vibration.h"

namespace core {

namespace {

std::shared_ptr<Vibrator>& Installed() {
    static std::shared_ptr<Vibrator> vibrator;
    return vibrator;
}

}  // namespace

void Vibration::SetVibrator(std::shared_ptr<Vibrator> vibrator) { Installed() = std::move(vibrator); }

bool Vibration::HasVibrator() { return Installed() != nullptr; }

void Vibration::Vibrate(int milliseconds) {
    // The local shared_ptr copy keeps the vibrator alive until the call returns, even if the slot
    // is replaced during it.
    if (const auto vibrator = Installed()) vibrator->Vibrate(milliseconds);
}

void Vibration::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    if (const auto vibrator = Installed()) vibrator->VibratePattern(pattern, repeat);
}

void Vibration::Cancel() {
    if (const auto vibrator = Installed()) vibrator->Cancel();
}

}  // namespace core
