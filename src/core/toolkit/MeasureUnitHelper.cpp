#include "core/toolkit/MeasureUnitHelper.h"

#include <array>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "core/Prelude.h"
#include "engine/system/Preferences.h"

namespace Zeb::MeasureUnitHelper {
namespace {

/// From the billions down.
using Counts = std::array<std::int64_t, 4>;

constexpr std::array KEYS{"Bill_count_key", "mill_count_key", "thousand_count_key", "normal_count_key"};
constexpr std::string_view UNIT_LETTERS = "BMK";
constexpr int SCALE = 1000;

Counts Load() {
    Counts counts{};
    for (std::size_t unit = 0; unit < counts.size(); ++unit) counts[unit] = Preferences::GetInt(KEYS[unit]);
    return counts;
}

std::int64_t Total(const Counts& counts) {
    std::int64_t total = 0;
    for (const std::int64_t count : counts) total = total * SCALE + count;
    return total;
}

}  // namespace

bool AddCount(int BCount, int MCount, int KCount, int normal) {
    std::int64_t total = Total(Load()) + Total({BCount, MCount, KCount, normal});
    if (total < 0 || !std::in_range<int>(total / Total({1, 0, 0, 0}))) return false;
    for (std::size_t unit = KEYS.size() - 1; unit > 0; --unit, total /= SCALE) {
        Preferences::SetInt(KEYS[unit], static_cast<int>(total % SCALE));
    }
    Preferences::SetInt(KEYS.front(), static_cast<int>(total));
    return true;
}

bool CompareToTotal(int BCount, int MCount, int KCount, int normal) {
    return Load() >= Counts{BCount, MCount, KCount, normal};
}

std::string GetTotalCount() {
    const Counts counts = Load();
    for (std::size_t unit = 0; unit < UNIT_LETTERS.size(); ++unit) {
        if (counts[unit] == 0) continue;
        return fmt::format("{}{}", static_cast<double>(counts[unit] * SCALE + counts[unit + 1]) / SCALE,
                           UNIT_LETTERS[unit]);
    }
    return std::to_string(counts.back());
}

}  // namespace Zeb::MeasureUnitHelper
