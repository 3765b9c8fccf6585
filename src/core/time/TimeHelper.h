#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/DateTime.h"

/// Compares local dates, and stamps stored as a decimal tick count, with the present.
/// A stamp that is damaged counts as missing.
namespace Zeb::TimeHelper {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, TICKS_PER_SECOND>>;

/// The last instant of the year 9999 for a missing stamp.
DateTime TicksToDateTime(std::string_view target);
/// Whole seconds since the stamp, negative for one in the future; the largest int for a missing one.
std::int64_t PassSecond(std::string_view target);

TimeSpan GetSurplusTime(DateTime targetTime);
TimeSpan GetPastTime(DateTime targetTime);
// By the whole calendar date: the same day of another month is neither today nor yesterday, and the last day of a
// month is the day before the first of the next.
bool IsToday(DateTime targetTime);
bool IsYesterday(DateTime targetTime);

}  // namespace Zeb::TimeHelper
