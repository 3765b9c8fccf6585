/*
 * Takes a paid click through price, level cap and veto, and a free grant through the veto alone;
 * both then announce the change.
 */
#include "gameplay/economy/UpgradeHandler.h"

#include "core/numbers/Amount.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

bool UpgradeHandler::isActionAble() const {
    return PlayerInfoMgr::data()->GetGoldCount() >= ReadAmount(m_Info->GetCost());
}

void UpgradeHandler::ProcessClickAction() {
    if (!isActionAble() || isMaxLevel() || !OnProcessClickAction()) return;
    // Pay before `AddLevel`, which replaces the cost with that of the row it reaches.
    PlayerInfoMgr::data()->AddGoldCount(-ReadAmount(m_Info->GetCost()), false);
    m_Info->AddLevel(1);
    const int freeLevels = m_Info->GetContinueLevelUpCount();
    if (freeLevels > 0) UIMgr::S()->OpenPanel(UIID::UpgradePromotePanel, EventArgs::Of(m_Info, freeLevels));
    AnnounceChange();
}

void UpgradeHandler::ProcessClickAction(bool /*force*/, int level) {
    if (!OnProcessClickAction()) return;
    m_Info->AddLevel(level);
    AnnounceChange();
}

}  // namespace Zeb
