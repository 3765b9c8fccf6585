#include "ui/toast/SaveFailureToast.h"

#include "core/log/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/SaveFailures.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/registry/UIDataTable.h"
#include "ui/registry/UIID.h"
#include "ui/toast/FloatMessage.h"

namespace Zeb {

void SaveFailureToast::Enable() {
    // Listens from the moment it is made, which is once.
    static SaveFailureToast toast;
}

SaveFailureToast::SaveFailureToast() {
    SaveFailures::onFailed() += Bind(this, &SaveFailureToast::OnSaveFailed);
}

void SaveFailureToast::OnSaveFailed(const std::filesystem::path& file) {
    const double now = Clock::realTime();
    if (m_LastShown && now - *m_LastShown < INTERVAL_SECONDS) return;
    // Before the panels are known a toast could not be shown, so the next failure tells instead: the saves that
    // failed are tried again.
    if (!UIDataTable::Get(EngineUI::FloatMessagePanel)) return;
    Log::i("Telling the player that {0} could not be saved", file.string());
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get(TEXT));
    m_LastShown = now;
}

}  // namespace Zeb
