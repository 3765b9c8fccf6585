#include "ui/common/LogoPanel.h"

#include "core/time/Timer.h"
#include "resources/files/FileMgr.h"
#include "tables/language/TDLanguageTable.h"
#include "tables/loading/TableHelper.h"
#include "tables/reader/TxtReader.h"
#include "ui/tween/TweenHelper.h"

namespace Zeb {
namespace {

constexpr std::string_view LOADING_KEY = "Loading";
constexpr int COLUMN_NAMES_LINE = 2;

/// The logo shows before the tables are read, but once the language is chosen: its one word is looked up in the
/// packaged language file itself. The key stands in for a text that is not there.
std::string EarlyText(std::string_view key) {
    const std::string file = TableHelper::GetTableFilePath(TDLanguageTable::GetLanguageMetaData().tableName);
    const std::optional<Bytes> bytes = FileMgr::S()->ReadSyncInternal(file);
    TxtReader reader;
    // Every line is looked at, the three that head a table among them: none holds a key in its first cell.
    if (!bytes || !reader.ParseData(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), 0,
                                    COLUMN_NAMES_LINE)) {
        return std::string(key);
    }
    for (int row = 0; row < reader.GetRows(); ++row) {
        const TxtReader::Record& record = reader.GetARow(row);
        if (record.size() >= 2 && record[0] == key && !record[1].empty()) return record[1];
    }
    return std::string(key);
}

}  // namespace

void LogoPanel::Describe(Fields<LogoPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_ShowTime", &LogoPanel::m_ShowTime);
    fields.Add("m_LoadingLabel", &LogoPanel::m_LoadingLabel);
    fields.Add("m_LoadingText", &LogoPanel::m_LoadingText);
}

void LogoPanel::OnUIInit() {
    if (m_LoadingLabel) m_LoadingLabel->SetText(EarlyText(LOADING_KEY));
}

void LogoPanel::OnPanelOpen(const EventArgs& args) {
    if (!args.empty()) m_Listener = args.GetOr<Run<>>(0, nullptr);
    if (m_TimeID > 0) Timer::Cancel(m_TimeID);
    TweenHelper::DoText(m_LoadingText, "...  ", m_ShowTime);
    m_TimeID = Timer::S()->Post2Really(Bind(this, &LogoPanel::OnTimeReach), m_ShowTime);
}

void LogoPanel::OnTimeReach() {
    m_TimeID = -1;
    std::exchange(m_Listener, nullptr)();
}

}  // namespace Zeb
