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
    if (const auto vibrator = Installed()) vibrator->Vibrate(milliseconds);
}

}  // namespace core
