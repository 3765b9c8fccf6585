#include "tables/loading/TableModule.h"

#include "core/actor/AbstractActor.h"
#include "core/events/EventSystem.h"
#include "tables/game/TDConstTable.h"
#include "tables/game/TDGuideStepTable.h"
#include "tables/game/TDGuideTable.h"
#include "tables/game/TDLevelTable.h"
#include "tables/game/TDRebornTable.h"
#include "tables/game/TDUpgradeItemTable.h"
#include "tables/game/TDWeaponFuritTable.h"
#include "tables/language/TDLanguageTable.h"
#include "tables/loading/TableMgr.h"
#include "tables/service/TDAdConfigTable.h"
#include "tables/service/TDAdPlacementTable.h"
#include "tables/service/TDAppConfigTable.h"
#include "tables/service/TDRemoteConfigTable.h"
#include "tables/service/TDSocialAdapterTable.h"
#include "tables/toolkit/LandTables.h"

namespace Zeb {

void TableModule::InitPreLoadTableMetaData() {
    TableConfig::preLoadTableArray = {
        TDConstTable::metaData(),       TDLanguageTable::GetLanguageMetaData(), TDGuideTable::metaData(),
        TDGuideStepTable::metaData(),   TDSocialAdapterTable::metaData(),       TDAdConfigTable::metaData(),
        TDAdPlacementTable::metaData(), TDUpgradeItemTable::metaData(),         TDRemoteConfigTable::metaData(),
        TDAppConfigTable::metaData(),   TDWeaponFuritTable::metaData(),         TDRebornTable::metaData(),
        TDLevelTable::metaData(),
    };
}

void TableModule::InitDelayLoadTableMetaData() {
    TableConfig::delayLoadTableArray.clear();
}

std::string TableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return TDLanguageTable::FormatTableName(rawName, key);
}

void TableModule::OnComAwake() {
    InitPreLoadTableMetaData();
    InitDelayLoadTableMetaData();
    m_IsTableLoadFinish = false;
    actor()->StartTask(TableMgr::S()->PreReadAll(Bind(this, &TableModule::OnTableLoadFinish)));
}

void TableModule::OnTableLoadFinish() {
    TDConstTable::InitArrays<ConstType>();
    m_IsTableLoadFinish = true;
}

void TableModule::SwitchLanguage(std::string_view key) {
    Switch({&TDLanguageTable::ParseAside, FormatTableName("language", key)},
           Bind(this, &TableModule::OnLanguageSwitchLoadFinish));
}

void TableModule::OnLanguageSwitchLoadFinish() {
    Log::i("OnLanguageSwitchLoadFinish.");
    EventSystem::S()->Send(EventID::OnLanguageTableSwitchFinish);
}

void TableModule::SwitchGrassAreaTable(std::string name, const Run<>& OnDataLoadFinshed) {
    Switch({&TDGrassAreaTable::ParseAside, std::move(name)}, OnDataLoadFinshed);
}

void TableModule::SwitchTrunckMoveTable(std::string name, const Run<>& OnDataLoadFinshed) {
    Switch({&TDTrunckTable::ParseAside, std::move(name)}, OnDataLoadFinshed);
}

void TableModule::Switch(TDTableMetaData table, const Run<>& then) {
    m_IsTableLoadFinish = false;
    actor()->StartTask(TableMgr::S()->ReadAll({std::move(table)}, Bind(this, &TableModule::OnSwitchLoadFinish, then)));
}

void TableModule::OnSwitchLoadFinish(const Run<>& then) {
    m_IsTableLoadFinish = true;
    then();
}

}  // namespace Zeb
