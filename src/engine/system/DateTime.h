#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zeb::Engine {

inline constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
inline constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 24 * 60 * 60;

/// A date and time of day in no particular zone, as 100-nanosecond ticks since 0001-01-01 00:00.
class DateTime {
public:
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : m_Ticks(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime UnixEpoch() { return {1970, 1, 1}; }
    /// Reads what ToDateString or ToString wrote; a space may stand for the "T".
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr std::int64_t ticks() const { return m_Ticks; }
    int year() const;
    int month() const;
    int day() const;
    /// 1 for the first of January.
    int dayOfYear() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// The midnight at which this day began.
    constexpr DateTime date() const { return DateTime(m_Ticks - m_Ticks % TICKS_PER_DAY); }

    DateTime AddSeconds(double seconds) const;
    constexpr DateTime AddDays(int days) const { return DateTime(m_Ticks + days * TICKS_PER_DAY); }
    double SecondsSince(DateTime earlier) const;
    /// The number of midnights since `earlier`.
    int DaysSince(DateTime earlier) const;

    /// "2026-03-14": the one form in which dates are stored.
    std::string ToDateString() const;
    /// "2026-03-14T09:00:00".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t m_Ticks = 0;
};

}  // namespace Zeb::Engine
