/*
 * Converts between clock times, millisecond stamps and short texts for spans of seconds, and keeps
 * the date of the last new day in the preferences. Times pass through ticks counted from the Unix
 * epoch, negative before it.
 */
#include "core/toolkit/extensions/TimeExtensions.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/helpers/TextUtil.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"

namespace Zeb::GameExtensions {
namespace {

constexpr std::int64_t TICKS_PER_MILLISECOND = TICKS_PER_SECOND / 1000;
constexpr std::int64_t MINUTE = 60, HOUR = 60 * MINUTE;
constexpr std::string_view LAST_DAY_KEY = "lastsignstr--12354371";

std::int64_t TicksSinceEpoch(DateTime time) {
    return time.ticks() - DateTime::UnixEpoch().ticks();
}

/// To the nearest millisecond, a half to the even one.
std::string StampOf(DateTime time) {
    const std::int64_t ticks = TicksSinceEpoch(time);
    const std::int64_t whole = ticks / TICKS_PER_MILLISECOND;
    // The remainder has the sign of `ticks`, hence the `abs`. A time of 2.5 ms gives 2 and 3.5
    // gives 4; -3.5 gives -4.
    const std::int64_t twiceTheRest = 2 * std::abs(ticks % TICKS_PER_MILLISECOND);
    const bool away = twiceTheRest > TICKS_PER_MILLISECOND || (twiceTheRest == TICKS_PER_MILLISECOND && whole % 2 != 0);
    return std::to_string(away ? whole + (ticks < 0 ? -1 : 1) : whole);
}

}  // namespace

std::int64_t CurrentTimeMillis() {
    // Drops the part of a millisecond, so it can be one less than `GetTimeStamp` for the same
    // moment.
    return TicksSinceEpoch(Clock::Now()) / TICKS_PER_MILLISECOND;
}

std::string GetTimeStamp() {
    return StampOf(Clock::Now());
}

DateTime GetTimeFromTimestamp(std::string_view stamp) {
    const auto millis = TextUtil::TryParse<std::int64_t>(stamp);
    const std::int64_t first = TicksSinceEpoch(DateTime()) / TICKS_PER_MILLISECOND;
    const std::int64_t end = TicksSinceEpoch(DateTime(10000, 1, 1)) / TICKS_PER_MILLISECOND;
    // Checked before the multiplication below, which a huge number would overflow.
    if (!millis || *millis < first || *millis >= end)
        throw std::invalid_argument("Not a time stamp: " + std::string(stamp));
    return DateTime(DateTime::UnixEpoch().ticks() + *millis * TICKS_PER_MILLISECOND);
}

std::int64_t GetSecFromTimestamps(std::string_view stamp) {
    // Division drops the fraction, so a moment less than a second ahead gives 0.
    return (Clock::Now().ticks() - GetTimeFromTimestamp(stamp).ticks()) / TICKS_PER_SECOND;
}

std::string GetTimeStampAfterSec(std::string_view stamp, int seconds) {
    return StampOf(GetTimeFromTimestamp(stamp).AddSeconds(seconds));
}

std::string Second2NormalTime(std::int64_t seconds) {
    if (seconds >= 12 * HOUR) return "12 hours";
    if (seconds >= HOUR) return fmt::format("{}hours", seconds / HOUR);
    // Rounds down: 3599 gives "59minutes".
    if (seconds >= MINUTE) return fmt::format("{}minutes", seconds / MINUTE);
    return fmt::format("{}seconds", seconds % MINUTE);
}

std::string Second2NormalTimeDetial(std::int64_t seconds) {
    // Hours do not wrap into days: 90000 gives "25:00:00".
    if (seconds >= HOUR)
        return fmt::format("{:02}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
    if (seconds >= MINUTE) return fmt::format("{:02}:{:02}", seconds / MINUTE, seconds % MINUTE);
    return seconds > 0 ? fmt::format("{:02}s", seconds) : std::string();
}

bool CheckIsNewDay() {
    // With nothing stored, the day counts as new.
    if (const std::string stored = Preferences::GetString(LAST_DAY_KEY); !stored.empty()) {
        const auto lastDay = DateTime::Parse(stored);
        if (!lastDay || Clock::Now().DaysSince(*lastDay) < 1) return false;
    }
    // Written only when the answer is true, so asking uses the day up: a later call finds this
    // date and compares with it.
    Preferences::SetString(LAST_DAY_KEY, Clock::Now().ToDateString());
    return true;
}

}  // namespace Zeb::GameExtensions
