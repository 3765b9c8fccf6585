#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Run.h"
#include "core/actor/AbstractCom.h"
#include "tables/TDTableMetaData.h"

namespace Zeb {

/// Loads the start-up tables when its actor wakes it. Nothing may read them before `isTableLoadFinish`.
class TableModule final : public AbstractModule {
public:
    /// Fills `TableConfig` with the game's start-up list. The language must have been chosen.
    static void InitPreLoadTableMetaData();
    static void InitDelayLoadTableMetaData();
    static std::string FormatTableName(std::string_view rawName, std::string_view key);

    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    /// Loads the texts of the language with that prefix, then sends `EventID::OnLanguageTableSwitchFinish`.
    void SwitchLanguage(std::string_view key);
    void SwitchGrassAreaTable(std::string name, const Run<>& OnDataLoadFinshed);
    void SwitchTrunckMoveTable(std::string name, const Run<>& OnDataLoadFinshed);

private:
    void OnComAwake() override;
    void OnTableLoadFinish();
    void OnLanguageSwitchLoadFinish();
    void OnSwitchLoadFinish(const Run<>& then);
    void Switch(TDTableMetaData table, const Run<>& then);

    bool m_IsTableLoadFinish = false;
};

}  // namespace Zeb
