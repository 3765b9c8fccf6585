#include "core/toolkit/MeasureUnitHelper.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "core/Prelude.h"
#include "engine/system/Preferences.h"

namespace Zeb {
namespace {

/// Rounds towards minus infinity, so that a unit keeps a count from 0 to 999 whichever way it goes over.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

}  // namespace

void MeasureUnitHelper::Init() {
    m_BillCount = Preferences::GetInt(BILL_COUNT_KEY);
    m_MillCount = Preferences::GetInt(MILLL_COUNT_KEY);
    m_KillCount = Preferences::GetInt(THOUSAND_COUNT_KEY);
    m_NormalCount = Preferences::GetInt(NORAML_COUNT_KEY);
}

void MeasureUnitHelper::Save() {
    Preferences::SetInt(BILL_COUNT_KEY, m_BillCount);
    Preferences::SetInt(MILLL_COUNT_KEY, m_MillCount);
    Preferences::SetInt(THOUSAND_COUNT_KEY, m_KillCount);
    Preferences::SetInt(NORAML_COUNT_KEY, m_NormalCount);
}

bool MeasureUnitHelper::AddCount(int BCount, int MCount, int KCount, int normal) {
    Init();
    // A failure leaves the counts in memory half changed, which the next operation reads over.
    if (!AddCount(normal) || !AddThousonudCount(KCount) || !AddMillCount(MCount) || !AddBillCount(BCount)) return false;
    Save();
    return true;
}

bool MeasureUnitHelper::CompareToTotal(int BCount, int MCount, int KCount, int normal) {
    Init();
    return std::tie(m_BillCount, m_MillCount, m_KillCount, m_NormalCount) >= std::tie(BCount, MCount, KCount, normal);
}

std::string MeasureUnitHelper::GetTotalCount() {
    Init();
    const std::array<std::pair<int, std::string_view>, 3> units{
        {{m_BillCount, m_Billion}, {m_MillCount, m_Millsion}, {m_KillCount, m_Thousand}}};
    const std::array smaller{m_MillCount, m_KillCount, m_NormalCount};
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        const auto [count, letter] = units[unit];
        if (count != 0) return fmt::format("{}{}", count + static_cast<double>(smaller[unit]) / m_Scale, letter);
    }
    return std::to_string(m_NormalCount);
}

bool MeasureUnitHelper::AddCount(int index) {
    return AddToUnit(m_NormalCount, index, m_KillCount == 0 && m_MillCount == 0 && m_BillCount == 0, AddThousonudCount);
}

bool MeasureUnitHelper::AddThousonudCount(int index) {
    return AddToUnit(m_KillCount, index, m_MillCount == 0 && m_BillCount == 0, AddMillCount);
}

bool MeasureUnitHelper::AddMillCount(int index) {
    return AddToUnit(m_MillCount, index, m_BillCount == 0, AddBillCount);
}

bool MeasureUnitHelper::AddBillCount(int index) {
    const std::int64_t sum = std::int64_t{m_BillCount} + index;
    if (sum < 0 || !std::in_range<int>(sum)) return false;
    m_BillCount = static_cast<int>(sum);
    return true;
}

bool MeasureUnitHelper::AddToUnit(int& count, int index, bool largerAreZero, bool (*next)(int)) {
    const std::int64_t sum = std::int64_t{count} + index;
    if (sum < 0 && largerAreZero) return false;
    // Within the parts' range this is one unit carried or borrowed; a part beyond it (or a count that the
    // preferences file was edited to) moves as many as it takes.
    const std::int64_t carry = FloorDivide(sum, m_Scale);
    count = static_cast<int>(sum - carry * m_Scale);
    return carry == 0 || next(static_cast<int>(carry));
}

}  // namespace Zeb
