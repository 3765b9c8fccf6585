/*
 * Turns readings of a replaceable time source into per-frame game time. Tick measures the ticks
 * since the previous frame, caps and scales them, and adds the result to the game time; the
 * getters for frame values return what the last Tick stored. Real time and the calendar bypass
 * this and ask the source at each call.
 */
#include "engine/system/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

class SystemTime final : public TimeSource {
public:
    std::int64_t ElapsedTicks() const override { return ToTicks(std::chrono::steady_clock::now() - m_Start); }

    DateTime UtcNow() const override {
        return DateTime(DateTime::UnixEpoch().ticks() + ToTicks(std::chrono::system_clock::now().time_since_epoch()));
    }

    DateTime LocalNow() const override {
        const DateTime utc = UtcNow();
        const auto seconds = static_cast<std::time_t>(utc.SecondsSince(DateTime::UnixEpoch()));
        std::tm local{};
        localtime_r(&seconds, &local);
        // The offset is added to the full reading, so the fraction of a second that the conversion
        // to time_t dropped is kept.
        return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
    }

private:
    static std::int64_t ToTicks(std::chrono::nanoseconds span) {
        return span.count() / (std::nano::den / TICKS_PER_SECOND);
    }

    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

const TimeSource* s_Source = nullptr;
std::int64_t s_FrameStart = 0;
std::int64_t s_FrameCount = 0;
double s_Time = 0;
float s_DeltaTime = 0;
float s_UnscaledDeltaTime = 0;
float s_TimeScale = 1;

const TimeSource& Source() {
    return s_Source ? *s_Source : Immortal<SystemTime>();
}

}  // namespace

void Clock::SetSource(const TimeSource& source) {
    s_Source = &source;
    // Readings of two sources have no common start, so the next frame is measured from the new
    // one's present.
    s_FrameStart = source.ElapsedTicks();
}

void Clock::Tick() {
    const std::int64_t now = Source().ElapsedTicks();
    const double elapsed = static_cast<double>(now - s_FrameStart) / TICKS_PER_SECOND;
    s_FrameStart = now;
    // After a stall of 2 seconds this is 1/3, and at a time scale of 0.5 the game advances by 1/6.
    s_UnscaledDeltaTime = std::min(static_cast<float>(elapsed), MAX_DELTA_TIME);
    s_DeltaTime = s_UnscaledDeltaTime * s_TimeScale;
    s_Time += s_DeltaTime;
    ++s_FrameCount;
}

double Clock::realTime() {
    return static_cast<double>(Source().ElapsedTicks()) / TICKS_PER_SECOND;
}

DateTime Clock::Now() {
    return Source().LocalNow();
}

DateTime Clock::UtcNow() {
    return Source().UtcNow();
}

double Clock::time() {
    return s_Time;
}

float Clock::deltaTime() {
    return s_DeltaTime;
}

float Clock::unscaledDeltaTime() {
    return s_UnscaledDeltaTime;
}

float Clock::timeScale() {
    return s_TimeScale;
}

void Clock::SetTimeScale(float scale) {
    // A negative scale counts as 0, a pause, so that game time does not run backwards. It takes
    // effect at the next Tick.
    s_TimeScale = std::max(scale, 0.0F);
}

std::int64_t Clock::frameCount() {
    return s_FrameCount;
}

}  // namespace Zeb::Engine
