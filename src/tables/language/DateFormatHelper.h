#pragma once

#include <cstdint>
#include <string>

/// Durations, given in seconds, and day counts as display text. Unit words come from the language table.
namespace Zeb::DateFormatHelper {

/// The two largest clock fields: "1:01" (days and hours), "23:59" (hours and minutes) or "59:59".
std::string FormatMaxUnitTimeOutTwo(std::int64_t timestamp);
/// "01:02:05"; hours go past 24.
std::string FormatTime(int seconds);

/// "2h"
std::string FormatMaxUnitDayOutOne(std::int64_t timestamp);
/// "2h5m"
std::string FormatMaxUnitDayOutTwo(std::int64_t timestamp);
/// Two units, each number in a colour tag.
std::string FormatColorMaxUnitDayOutTwo(std::int64_t timestamp);
/// Two units with the short word for hours, all in one colour tag.
std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t timestamp);
/// Every unit from the largest down to seconds: "2h5m0s".
std::string FormatRemainTime(std::int64_t timestamp);

/// Day 1 is today, day 2 tomorrow, day n "in n - 1 days".
std::string FormatDateDayNum(int dayNum);
/// A count in number words, put together the Chinese way.
std::string FormatCaseDayNum(int dayNum);
/// Empty outside 1 to 10.
std::string FormatCaseOneToTen(int dayNum);

}  // namespace Zeb::DateFormatHelper
