/*
 * Turns calendar dates and times into one count of ticks and back, and reads and writes them as
 * text. The constructor folds the fields into the count, and the getters work them out again at
 * each call. Parse checks its text in full before it calls the constructor, which checks nothing
 * itself.
 */
#include "engine/system/DateTime.h"

#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Zeb::Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

// Counts whole days on from day 0, so 1970-01-01 is day 719162; the library's calendar sees to
// leap years.
chrono::year_month_day CalendarOf(DateTime time) {
    return FIRST_DAY + chrono::days(time.ticks() / TICKS_PER_DAY);
}

int SecondOfDay(DateTime time) {
    return static_cast<int>(time.ticks() % TICKS_PER_DAY / TICKS_PER_SECOND);
}

}  // namespace

// Month must be a real one. Times past the end of a day carry over: hour 24 gives the next
// midnight.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    m_Ticks = (date - FIRST_DAY).count() * TICKS_PER_DAY + ((hour * 60 + minute) * 60 + second) * TICKS_PER_SECOND;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view FORM = "0000-00-00T00:00:00";
    constexpr std::size_t DATE_LENGTH = FORM.find('T');
    if (text.size() != DATE_LENGTH && text.size() != FORM.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        const bool fits = FORM[i] == '0' ? isDigit : text[i] == FORM[i] || (i == DATE_LENGTH && text[i] == ' ');
        if (!fits) return std::nullopt;
    }
    // A text of the date alone gives 0 for hour, minute and second, and so midnight. The loop
    // above has already made sure of the digits.
    const auto number = [text](std::size_t at, std::size_t digits) {
        int value = 0;
        if (at < text.size()) std::from_chars(text.data() + at, text.data() + at + digits, value);
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    // Year 0 would fall before the first tick, and ok() turns down days such as 2023-02-29.
    if (year < 1 || !(chrono::year(year) / month / day).ok()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::year() const {
    return static_cast<int>(CalendarOf(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day()));
}

int DateTime::dayOfYear() const {
    return DaysSince(DateTime(year(), 1, 1)) + 1;
}

int DateTime::hour() const {
    return SecondOfDay(*this) / 3600;
}

// 09:05:07 is second 32707 of its day: 545 whole minutes, of which 9 hours take 540 and leave 5.
int DateTime::minute() const {
    return SecondOfDay(*this) / 60 % 60;
}

int DateTime::second() const {
    return SecondOfDay(*this) % 60;
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(m_Ticks + std::llround(seconds * TICKS_PER_SECOND));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(m_Ticks - earlier.m_Ticks) / TICKS_PER_SECOND;
}

// Each side is cut to whole days before the subtraction, so from 23:59 to 00:01 the next day is 1,
// though only two minutes pass.
int DateTime::DaysSince(DateTime earlier) const {
    return static_cast<int>(m_Ticks / TICKS_PER_DAY - earlier.m_Ticks / TICKS_PER_DAY);
}

std::string DateTime::ToDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", year(), month(), day());
}

std::string DateTime::ToString() const {
    return fmt::format("{}T{:02}:{:02}:{:02}", ToDateString(), hour(), minute(), second());
}

}  // namespace Zeb::Engine
