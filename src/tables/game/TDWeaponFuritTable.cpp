#include "tables/game/TDWeaponFuritTable.h"

#include "tables/language/TDLanguageTable.h"

namespace Zeb {

std::string TDWeaponFurit::Title() const {
    std::string translated;
    return TDLanguageTable::TryGet(titleName, translated) ? translated : titleName;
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
    return Where(&TDWeaponFurit::group, WEAPON_GROUP);
}

TDWeaponFuritTable::RowList TDWeaponFuritTable::GetFruitDataList() {
    return Where(&TDWeaponFurit::group, FRUIT_GROUP);
}

TDWeaponFuritTable::RowList TDWeaponFuritTable::GetPropDataList() {
    return Where(&TDWeaponFurit::group, PROP_GROUP);
}

}  // namespace Zeb
