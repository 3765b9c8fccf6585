#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Run.h"
#include "core/actor/AbstractCom.h"
#include "tables/TDTableMetaData.h"

namespace Zeb {

/// Base of a module that loads a start-up list of its own choosing and follows changes of language.
class AbstractTableModule : public AbstractModule {
public:
    /// How to refresh the texts on screen after a change of language; the UI layer supplies it.
    static void SetReTranslation(Run<> reTranslateAll) { s_ReTranslationAll = std::move(reTranslateAll); }
    static std::string FormatTableName(std::string_view rawName, std::string_view key);

    bool isTableLoadFinish() const { return m_IsTableLoadFinish; }

    /// Loads the texts of the language that `I18Mgr` has now, then sends `EngineEventID::OnLanguageTableSwitchFinish`.
    void SwitchLanguage();
    void ReloadTable(std::vector<TDTableMetaData> tables, Run<> callback);

protected:
    void OnComAwake() override;
    /// Fills `TableConfig::preLoadTableArray`.
    virtual void InitPreLoadTableMetaData() {}
    virtual void OnTableLoadFinish() {}

private:
    void HandleTableLoadFinish();
    void OnLanguageSwitchLoadFinish();

    static inline Run<> s_ReTranslationAll;
    bool m_IsTableLoadFinish = false;
};

}  // namespace Zeb
