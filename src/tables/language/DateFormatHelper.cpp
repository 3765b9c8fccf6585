/*
 * Turns seconds and day counts into display text. Duration splits the seconds into four amounts
 * and finds the largest unit in use; the functions for durations of varying length then choose
 * which units to print and in what format. FormatTime does its own arithmetic, since its three
 * fields are fixed. Day counts take a separate path, which builds number words from language keys.
 */
#include "tables/language/DateFormatHelper.h"

#include <algorithm>
#include <array>

#include "core/text/Format.h"
#include "tables/language/TDLanguageTable.h"

namespace Zeb::DateFormatHelper {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

// The values index both the amounts and the word keys, so all three must keep this order from
// largest to smallest.
enum Unit : std::size_t { Days, Hours, Minutes, Seconds };

struct Duration {
    // Each remainder drops the larger units before the division: 93784 seconds give 1 day, 2
    // hours, 3 minutes and 4 seconds.
    explicit Duration(std::int64_t seconds)
        : amounts{seconds / DAY, seconds % DAY / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE} {
        // Stops at Seconds even if that amount is 0 too, so a zero or negative duration still
        // leaves a valid index.
        while (largest < Seconds && amounts[largest] <= 0) {
            ++largest;
        }
    }

    /// The larger unit of a two-unit text.
    std::size_t firstOfTwo() const { return std::min<std::size_t>(largest, Minutes); }

    /// Units `first` to `last`, each as `format` of its number and its word.
    std::string Words(std::size_t first, std::size_t last, std::string_view hoursKey,
                      std::string_view format = "{0}{1}") const {
        const std::array<std::string_view, 4> keys{"Day", hoursKey, "Minute", "Second"};
        std::string text;
        for (std::size_t unit = first; unit <= last; ++unit) {
            // Zero amounts inside the range are printed as well: 7200 seconds from hours to
            // seconds give 2, 0 and 0.
            text += Format(format, amounts[unit], TDLanguageTable::Get(keys[unit]));
        }
        return text;
    }

    std::string TwoWords(std::string_view hoursKey, std::string_view format = "{0}{1}") const {
        // The first unit is at most Minutes, so the second always exists: 45 seconds become 0
        // minutes and 45 seconds.
        return Words(firstOfTwo(), firstOfTwo() + 1, hoursKey, format);
    }

    std::array<std::int64_t, 4> amounts;
    std::size_t largest = Days;
};

}  // namespace

std::string FormatMaxUnitTimeOutTwo(std::int64_t timestamp) {
    const Duration duration(timestamp);
    const std::size_t first = duration.firstOfTwo();
    // Days are not padded, the other fields are: 90000 seconds give "1:01", but 65 seconds give
    // "01:05".
    return Format(first == Days ? "{0}:{1:D2}" : "{0:D2}:{1:D2}", duration.amounts[first], duration.amounts[first + 1]);
}

std::string FormatTime(int seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

std::string FormatMaxUnitDayOutOne(std::int64_t timestamp) {
    const Duration duration(timestamp);
    return duration.Words(duration.largest, duration.largest, "Hours");
}

std::string FormatMaxUnitDayOutTwo(std::int64_t timestamp) {
    return Duration(timestamp).TwoWords("Hours");
}

std::string FormatColorMaxUnitDayOutTwo(std::int64_t timestamp) {
    return Duration(timestamp).TwoWords("Hours", "[a1ee3e]{0}[-]{1}");
}

std::string FormatColorMaxUnitDayOutTwoEx(std::int64_t timestamp) {
    // The tag goes around the finished text here, so it colours the words along with the numbers.
    return Format("[a1ee3e]{0}[-]", Duration(timestamp).TwoWords("HoursEx"));
}

std::string FormatRemainTime(std::int64_t timestamp) {
    const Duration duration(timestamp);
    return duration.Words(duration.largest, Seconds, "HoursEx");
}

std::string FormatDateDayNum(int dayNum) {
    if (dayNum == 1 || dayNum == 2) {
        return TDLanguageTable::Get(dayNum == 1 ? "UI_Summon_Today" : "UI_Summon_Tomorrow");
    }
    // Day 5 is worded as a count of 4. A day below 1 ends up as a count of 0, whose word is empty.
    return TDLanguageTable::GetFormat("UI_Summon_Days", FormatCaseDayNum(std::max(dayNum, 1) - 1));
}

std::string FormatCaseDayNum(int dayNum) {
    if (dayNum <= 10) {
        return FormatCaseOneToTen(dayNum);
    }
    const int tens = dayNum / 10;
    const int ones = dayNum % 10;
    // Ten serves both as the leading word and as the closing one: 14 is Ten then Four, 20 is Two
    // then Ten.
    return FormatCaseOneToTen(tens == 1 ? 10 : tens) + FormatCaseOneToTen(ones == 0 ? 10 : ones);
}

std::string FormatCaseOneToTen(int dayNum) {
    constexpr std::string_view KEYS[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    return dayNum < 1 || dayNum > 10 ? std::string() : TDLanguageTable::Get(KEYS[dayNum - 1]);
}

}  // namespace Zeb::DateFormatHelper
