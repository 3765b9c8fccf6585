#include "gameplay/player/PlayerInfoMgr.h"

#include <stdexcept>

#include "core/text/Format.h"
#include "tables/game/TDLevelTable.h"

namespace Zeb {
namespace {

// A save is matched against the tables, so with rows missing a good one would be emptied or taken for a broken one.
void RequireTables() {
    const auto require = [](bool hasRows, const auto& subject) {
        if (!hasRows) throw std::runtime_error(Format("The game's tables have no rows for {0}", subject));
    };
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        require(!TDUpgradeItemTable::GetDataListByGroup(static_cast<int>(type)).empty(), type);
    }
    require(!TDWeaponFuritTable::GetFruitDataList().empty(), "fruit");
    require(!TDWeaponFuritTable::GetWeaponDataList().empty(), "weapons");
    require(TDLevelTable::count() > 0, "levels");
}

}  // namespace

PlayerInfoMgr::PlayerInfoMgr() {
    RequireTables();
    Load();
    EnableAutoSave();
}

}  // namespace Zeb
