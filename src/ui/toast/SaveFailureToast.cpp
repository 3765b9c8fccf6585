#include "ui/toast/SaveFailureToast.h"

#include "core/log/Log.h"
#include "core/time/Timer.h"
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
    // A save that fails while the game is still starting is told as soon as a toast can show.
    if (!UIDataTable::Get(EngineUI::FloatMessagePanel)) {
        if (!m_Waiting) Timer::S()->Post2Really(Bind(this, &SaveFailureToast::OnWaited), WAIT_SECONDS);
        m_Waiting = file;
        return;
    }
    Log::i("Telling the player that {0} could not be saved", file.string());
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get(TEXT));
    m_LastShown = now;
}

void SaveFailureToast::OnWaited(int /*tick*/) {
    if (const std::optional<std::filesystem::path> file = std::exchange(m_Waiting, std::nullopt)) OnSaveFailed(*file);
}

}  // namespace Zeb
