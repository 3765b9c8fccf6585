#include "ui/toast/SaveFailureToast.h"

#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "engine/system/Clock.h"
#include "engine/system/SaveFailures.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/panels/UIMgr.h"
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
    SaveFailures::onFolderInUse() += Bind(this, &SaveFailureToast::OnFolderInUse);
    SaveFailures::onDamaged() += Bind(this, &SaveFailureToast::OnDamaged);
    if (!SaveFailures::damaged().empty()) OnDamaged(SaveFailures::damaged().front());
}

void SaveFailureToast::OnSaveFailed(const std::filesystem::path& file) {
    Tell(m_NotSaved, file);
}

void SaveFailureToast::OnFolderInUse(const std::filesystem::path& folder) {
    Tell(m_InUse, folder);
}

void SaveFailureToast::Tell(Repeated& news, const std::filesystem::path& file) {
    const double now = Clock::realTime();
    if (news.lastShown && now - *news.lastShown < INTERVAL_SECONDS) return;
    // A save that fails while the game is still starting is told as soon as a toast can show.
    if (!CanShow(UIDataTable::Get(EngineUI::FloatMessagePanel) != nullptr)) {
        news.waiting = file;
        return;
    }
    Log::i("Telling the player that {0} {1}", file.string(), news.what);
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get(news.text));
    news.lastShown = now;
}

void SaveFailureToast::OnDamaged(const std::filesystem::path& file) {
    if (m_HasToldOfDamage) return;
    // Told on the home screen, where the player sees what was reset, once it has come in rather than as it does.
    const UIMgr* panels = UIMgr::Existing();
    const bool homeIsIn = panels && panels->FindPanel(UIID::HomePanel) && std::exchange(m_HasSeenHome, true);
    if (!CanShow(homeIsIn)) {
        m_WaitingDamage = file;
        return;
    }
    Log::i("Telling the player that {0} was damaged", file.string());
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get(DAMAGED_TEXT));
    m_HasToldOfDamage = true;
}

bool SaveFailureToast::CanShow(bool now) {
    if (now) return true;
    if (!m_IsWaiting) Timer::S()->Post2Really(Bind(this, &SaveFailureToast::OnWaited), WAIT_SECONDS);
    m_IsWaiting = true;
    return false;
}

void SaveFailureToast::OnWaited(int /*tick*/) {
    m_IsWaiting = false;
    if (const std::optional<std::filesystem::path> file = std::exchange(m_WaitingDamage, std::nullopt)) {
        OnDamaged(*file);
    }
    for (Repeated* news : {&m_NotSaved, &m_InUse}) {
        if (const std::optional<std::filesystem::path> file = std::exchange(news->waiting, std::nullopt)) {
            Tell(*news, *file);
        }
    }
}

}  // namespace Zeb
