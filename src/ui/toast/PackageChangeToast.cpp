#include "ui/toast/PackageChangeToast.h"

#include "core/log/Log.h"
#include "core/thread/MainThreadHandler.h"
#include "core/time/Timer.h"
#include "engine/assets/Package.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/panels/UIMgr.h"
#include "ui/registry/UIDataTable.h"
#include "ui/registry/UIID.h"
#include "ui/toast/FloatMessage.h"

namespace Zeb {

void PackageChangeToast::Enable() {
    // Listens from the moment it is made, which is once.
    static PackageChangeToast toast;
}

PackageChangeToast::PackageChangeToast() {
    // The package says so from whichever thread was reading.
    Package::onChanged() = [this](const std::filesystem::path& /*path*/) {
        MainThreadHandler::Queue().PostAction(Bind(this, &PackageChangeToast::Show));
    };
    LoadPanel();
}

bool PackageChangeToast::IsPanelKnown(void (PackageChangeToast::*retry)()) {
    if (UIDataTable::Get(EngineUI::FloatMessagePanel)) return true;
    Timer::S()->Post2Really(Bind(this, retry), WAIT_SECONDS);
    return false;
}

void PackageChangeToast::LoadPanel() {
    if (!IsPanelKnown(&PackageChangeToast::LoadPanel)) return;
    // Opened empty, it closes at once and is kept: the toast must not need the package that it speaks of.
    UIMgr::S()->OpenPanel(EngineUI::FloatMessagePanel);
}

void PackageChangeToast::Show() {
    // A change found while the game is still starting is told as soon as a toast can show.
    if (!IsPanelKnown(&PackageChangeToast::Show)) return;
    Log::i("Telling the player that the package changed under the game");
    FloatMessage::S()->ShowMsg(TDLanguageTable::Get(TEXT));
}

}  // namespace Zeb
