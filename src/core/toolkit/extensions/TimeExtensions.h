#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/DateTime.h"

/// A time stamp is the milliseconds since 1970 on the local clock, as decimal text. One that is no such number raises
/// std::invalid_argument.
namespace Zeb::GameExtensions {

std::int64_t CurrentTimeMillis();
std::string GetTimeStamp();
DateTime GetTimeFromTimestamp(std::string_view stamp);
/// The whole seconds since that moment; negative for one to come.
std::int64_t GetSecFromTimestamps(std::string_view stamp);
std::string GetTimeStampAfterSec(std::string_view stamp, int seconds);

/// The largest unit alone: "2hours", "1minutes", and at most "12 hours".
std::string Second2NormalTime(std::int64_t seconds);
/// "01:01:01", "01:01" or "05s"; empty for no time.
std::string Second2NormalTimeDetial(std::int64_t seconds);

/// True once a day, across runs.
bool CheckIsNewDay();

}  // namespace Zeb::GameExtensions
