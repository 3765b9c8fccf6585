#pragma once

#include <string>
#include <string_view>

namespace Zeb {

/// A counter that lives in the preferences as billions, millions, thousands and units, each of the smaller three
/// between 0 and 999. The preferences are the truth: every operation but `Save` reads them first.
class MeasureUnitHelper {
public:
    static constexpr std::string_view BILL_COUNT_KEY = "Bill_count_key";
    static constexpr std::string_view MILLL_COUNT_KEY = "mill_count_key";
    static constexpr std::string_view THOUSAND_COUNT_KEY = "thousand_count_key";
    static constexpr std::string_view NORAML_COUNT_KEY = "normal_count_key";

    static constexpr std::string_view m_Billion = "B";
    static constexpr std::string_view m_Millsion = "M";
    static constexpr std::string_view m_Thousand = "K";
    static constexpr int m_Scale = 1000;

    /// Reads the four counts from the preferences.
    static void Init();
    /// Writes the four counts to the preferences.
    static void Save();

    /// Adds an amount unit by unit, from the units up, each part between -1000 and 999 and carrying into or
    /// borrowing from the next unit. False, and nothing is stored, as soon as a unit would borrow where every larger
    /// one is 0, or the billions would fall below 0: so (1, 0, 0, -1) fails on an empty counter.
    static bool AddCount(int BCount, int MCount, int KCount, int normal);
    /// Whether the total is at least this amount.
    static bool CompareToTotal(int BCount, int MCount, int KCount, int normal);
    /// In its largest unit: "1.5B", "12.345K", "7".
    static std::string GetTotalCount();

private:
    /// The adders of the units, the thousands, the millions and the billions.
    static bool AddCount(int index);
    static bool AddThousonudCount(int index);
    static bool AddMillCount(int index);
    static bool AddBillCount(int index);
    /// Adds to one of the three smaller units, and hands what goes over or under it to the next.
    static bool AddToUnit(int& count, int index, bool largerAreZero, bool (*next)(int));

    static inline int m_BillCount = 0;
    static inline int m_MillCount = 0;
    static inline int m_KillCount = 0;
    static inline int m_NormalCount = 0;
};

}  // namespace Zeb
