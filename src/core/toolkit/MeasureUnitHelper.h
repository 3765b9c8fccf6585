#pragma once

#include <string>

/// A counter that lives in the preferences as billions, millions, thousands and units. Each part of an amount lies
/// between -1000 and 999.
namespace Zeb::MeasureUnitHelper {

/// False, and nothing changes, when the total would fall below zero.
bool AddCount(int BCount, int MCount, int KCount, int normal);
/// Whether the total is at least this amount.
bool CompareToTotal(int BCount, int MCount, int KCount, int normal);
/// In its largest unit: "1.5B", "12.345K", "7".
std::string GetTotalCount();

}  // namespace Zeb::MeasureUnitHelper
