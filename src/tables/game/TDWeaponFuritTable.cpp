/*
 * Binds the columns of weapons, fruits and reward boxes to their fields, checks their prices and
 * splits the rows into lists by group. The three lists differ only in the group number they filter
 * on. Titles are looked up in the language table at each call, so they follow the texts loaded at
 * that moment.
 */
#include "tables/game/TDWeaponFuritTable.h"

#include <array>
#include <limits>

#include "core/numbers/Amount.h"
#include "tables/language/TDLanguageTable.h"

namespace Zeb {

std::string TDWeaponFurit::Title() const {
    std::string translated;
    // A failed TryGet leaves the text empty, so the fallback is titleName itself; the column may
    // therefore hold a plain title in place of a key.
    return TDLanguageTable::TryGet(titleName, translated) ? translated : titleName;
}

bool TDWeaponFurit::IsUsablePrice(bool inDiamonds, std::string_view price) {
    const std::optional<BigInteger> amount = ParseAmount(price);
    // The amount must be known to exist before it is dereferenced. The limit applies to diamonds
    // alone: with a 32-bit int, 2147483647 diamonds pass and 2147483648 do not, while that many
    // gold is fine.
    return amount && (!inDiamonds || *amount <= std::numeric_limits<int>::max());
}

std::string_view TDWeaponFurit::UnusableColumn() const {
    // An item unlocked by videos has no price to read.
    return needGold && !IsUsablePrice(needDiamond, goldCost) ? "GoldCost" : "";
}

bool TDWeaponFurit::IsComplete(const std::vector<std::shared_ptr<const TDWeaponFurit>>& rows) {
    // Reward boxes are not demanded, so a table without them still counts as complete.
    return EachHasARow(rows, &TDWeaponFurit::group, std::array{WEAPON_GROUP, FRUIT_GROUP});
}

TDWeaponFurit::ColumnList TDWeaponFurit::Columns() {
    return {
        {"ID", &TDWeaponFurit::iD},
        {"Index", &TDWeaponFurit::index},
        {"NeedGold", &TDWeaponFurit::needGold},
        {"GoldCost", &TDWeaponFurit::goldCost},
        {"NeedDiamond", &TDWeaponFurit::needDiamond},
        {"ADCost", &TDWeaponFurit::aDCost},
        {"Group", &TDWeaponFurit::group},
        {"PrefabName", &TDWeaponFurit::prefabName},
        {"JuiceEffect", &TDWeaponFurit::juiceEffect},
        {"SpargingEffect", &TDWeaponFurit::spargingEffect},
        {"ClasticEffect", &TDWeaponFurit::clasticEffect},
        {"UiName", &TDWeaponFurit::uiName},
        {"TitleName", &TDWeaponFurit::titleName},
        {"GetUiName", &TDWeaponFurit::getUiName},
    };
}

TDWeaponFuritTable::RowList TDWeaponFuritTable::GetWeaponDataList() {
    return Where(&TDWeaponFurit::group, TDWeaponFurit::WEAPON_GROUP);
}

TDWeaponFuritTable::RowList TDWeaponFuritTable::GetFruitDataList() {
    return Where(&TDWeaponFurit::group, TDWeaponFurit::FRUIT_GROUP);
}

TDWeaponFuritTable::RowList TDWeaponFuritTable::GetPropDataList() {
    return Where(&TDWeaponFurit::group, TDWeaponFurit::PROP_GROUP);
}

}  // namespace Zeb
