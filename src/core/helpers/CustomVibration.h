#pragma once

#include <cstdint>
#include <span>

/// Vibrates the phone.
namespace Zeb::CustomVibration {

void Vibrate();
void Vibrate(int64_t milliseconds);
/// `pattern` alternates pauses and pulses in milliseconds; `repeat` is the index to loop from, or -1.
void Vibrate(std::span<const int64_t> pattern, int repeat);
void Cancel();

/// Always true: a device without a vibrator ignores the calls, so nobody needs to ask it.
constexpr bool HasVibrator() {
    return true;
}

}  // namespace Zeb::CustomVibration
