/*
 * Loads the start-up tables in a task of the owning actor, and reads the language table again when
 * the language changes.
 */
#include "tables/toolkit/AbstractTableModule.h"

#include "core/actor/AbstractActor.h"
#include "core/events/EventSystem.h"
#include "tables/language/TDLanguageTable.h"
#include "tables/loading/TableMgr.h"

namespace Zeb {

std::string AbstractTableModule::FormatTableName(std::string_view rawName, std::string_view key) {
    return TDLanguageTable::FormatTableName(rawName, key);
}

void AbstractTableModule::OnComAwake() {
    // Must come first: the read started below is given no list of its own.
    InitPreLoadTableMetaData();
    m_IsTableLoadFinish = false;
    actor()->StartTask(TableMgr::S()->PreReadAll(Bind(this, &AbstractTableModule::HandleTableLoadFinish)));
    EventSystem::S()->Register(EngineEventID::OnLanguageChange, Bind(this, &AbstractTableModule::SwitchLanguage));
}

void AbstractTableModule::HandleTableLoadFinish() {
    // The hook runs while the flag is still false, so code in it that asks isTableLoadFinish()
    // gets false.
    OnTableLoadFinish();
    m_IsTableLoadFinish = true;
}

void AbstractTableModule::SwitchLanguage() {
    m_IsTableLoadFinish = false;
    ReloadTable({TDLanguageTable::GetLanguageMetaData()}, Bind(this, &AbstractTableModule::OnLanguageSwitchLoadFinish));
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
    m_IsTableLoadFinish = true;
    Log::i("OnLanguageSwitchLoadFinish.");
    // Texts are refreshed before the event goes out, so its listeners run after that.
    s_ReTranslationAll();
    EventSystem::S()->Send(EngineEventID::OnLanguageTableSwitchFinish);
}

// Leaves the finished flag alone; SwitchLanguage lowers it itself.
void AbstractTableModule::ReloadTable(std::vector<TDTableMetaData> tables, Run<> callback) {
    actor()->StartTask(TableMgr::S()->ReadAll(std::move(tables), std::move(callback)));
}

}  // namespace Zeb
