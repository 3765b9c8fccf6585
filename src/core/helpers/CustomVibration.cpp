/*
 * Hands every request unchanged to the bridge that `AndroidBridge::Current()` returns at that
 * moment, so no vibration state or bridge reference is kept here.
 */
#include "core/helpers/CustomVibration.h"

#include "platform/AndroidBridge.h"

namespace Zeb::CustomVibration {

using Platform::AndroidBridge;

void Vibrate() {
    AndroidBridge::Current().Vibrate();
}

void Vibrate(int64_t milliseconds) {
    AndroidBridge::Current().VibrateFor(milliseconds);
}

void Vibrate(std::span<const int64_t> pattern, int repeat) {
    AndroidBridge::Current().VibratePattern(pattern, repeat);
}

void Cancel() {
    AndroidBridge::Current().CancelVibration();
}

}  // namespace Zeb::CustomVibration
