/*
 * Binds the upgrade columns to their fields and judges whether rows are fit for use.
 * UnusableColumn checks one row: kind turns its group into an upgrade type, which decides how
 * IsUsableValue reads the text. IsComplete looks at the whole set instead.
 */
#include "tables/game/TDUpgradeItemTable.h"

#include <cmath>
#include <ranges>

#include "core/helpers/TextUtil.h"
#include "core/numbers/Amount.h"

namespace Zeb {

TDUpgradeItem::ColumnList TDUpgradeItem::Columns() {
    return {
        {"ID", &TDUpgradeItem::iD},
        {"Level", &TDUpgradeItem::level},
        {"Value", &TDUpgradeItem::value},
        {"Cost", &TDUpgradeItem::cost},
        {"ContinuousUpgrading", &TDUpgradeItem::continuousUpgrading},
        {"Group", &TDUpgradeItem::group},
    };
}

std::optional<UpgradeType> TDUpgradeItem::kind() const {
    // Comparing with each known type, rather than casting the group, keeps a number without a type
    // from becoming an invalid UpgradeType.
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        if (static_cast<int>(type) == group) return type;
    }
    return std::nullopt;
}

bool TDUpgradeItem::IsUsableValue(UpgradeType kind, std::string_view value) {
    if (kind == UpgradeType::CutPrice) return ParseAmount(value).has_value();
    // Unreadable text becomes -1 and so fails the same test as a negative number, while 0 passes.
    if (kind == UpgradeType::OfflineTime) return TextUtil::TryParse<int>(value).value_or(-1) >= 0;
    const float number = TextUtil::TryParse<float>(value).value_or(-1);
    // Infinity would pass the comparison alone.
    return std::isfinite(number) && number >= 0;
}

bool TDUpgradeItem::IsComplete(const std::vector<std::shared_ptr<const TDUpgradeItem>>& rows) {
    const auto groups =
        EnumValues<UpgradeType>() | std::views::transform([](UpgradeType type) { return static_cast<int>(type); });
    return EachHasARow(rows, &TDUpgradeItem::group, groups);
}

std::string_view TDUpgradeItem::UnusableColumn() const {
    const std::optional<UpgradeType> type = kind();
    // A row of an unknown group is accepted unchecked, because without a type there is no rule for
    // its value.
    if (!type) return {};
    if (!IsUsableValue(*type, value)) return "Value";
    if (!ParseAmount(cost)) return "Cost";
    return {};
}

TDUpgradeItemTable::RowList TDUpgradeItemTable::GetDataListByGroup(int group) {
    return Where(&TDUpgradeItem::group, group);
}

}  // namespace Zeb
