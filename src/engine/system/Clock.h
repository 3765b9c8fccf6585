#pragma once

#include <cstdint>

#include "engine/system/DateTime.h"

namespace Zeb::Engine {

/// Where the clock gets its readings: the system, unless a test supplies its own. Any thread may ask.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Ticks since the program began; never goes back, whatever is done to the calendar.
    virtual std::int64_t ElapsedTicks() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual DateTime LocalNow() const = 0;
};

/// The one clock: real time, game time and the calendar. Times are in seconds.
class Clock {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02F;
    /// The most that one frame advances the game, however long it stalled.
    static constexpr float MAX_DELTA_TIME = 1.0F / 3;

    /// The source must outlive every use of the clock.
    static void SetSource(const TimeSource& source);
    /// Begins a frame.
    static void Tick();

    /// Since the program began, read now; goes on during pauses. Any thread may ask.
    static double realTime();
    static DateTime Now();
    static DateTime UtcNow();

    /// Game time at the start of this frame.
    static double time();
    static float deltaTime();
    /// Like deltaTime, but untouched by the time scale.
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::int64_t frameCount();
};

}  // namespace Zeb::Engine
