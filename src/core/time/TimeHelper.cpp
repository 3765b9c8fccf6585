#include "core/time/TimeHelper.h"

#include <limits>
#include <optional>

#include "core/helpers/TextUtil.h"
#include "engine/system/Clock.h"

namespace Zeb::TimeHelper {
namespace {

constexpr DateTime LAST_INSTANT(3'155'378'975'999'999'999);

std::optional<DateTime> ReadStamp(std::string_view text) {
    const auto ticks = TextUtil::TryParse<std::int64_t>(text);
    if (!ticks || *ticks < 0 || *ticks > LAST_INSTANT.ticks()) return std::nullopt;
    return DateTime(*ticks);
}

}  // namespace

DateTime TicksToDateTime(std::string_view target) {
    return ReadStamp(target).value_or(LAST_INSTANT);
}

std::int64_t PassSecond(std::string_view target) {
    const auto stamp = ReadStamp(target);
    return stamp ? GetPastTime(*stamp).count() / TICKS_PER_SECOND : std::numeric_limits<int>::max();
}

TimeSpan GetSurplusTime(DateTime targetTime) {
    return -GetPastTime(targetTime);
}

TimeSpan GetPastTime(DateTime targetTime) {
    return TimeSpan(Clock::Now().ticks() - targetTime.ticks());
}

bool IsToday(DateTime targetTime) {
    return Clock::Now().DaysSince(targetTime) == 0;
}

bool IsYesterday(DateTime targetTime) {
    return Clock::Now().DaysSince(targetTime) == 1;
}

}  // namespace Zeb::TimeHelper
