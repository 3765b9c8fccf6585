/*
 * Decides from the player's data when tutorial steps may begin. The new-player trigger listens for
 * its own event, while the others take a target from the player or read a flag, and their base
 * class is told which event to recheck on. Player data may not exist yet, so each readiness test
 * checks for it.
 */
#include "gameplay/guide/GameGuideTriggers.h"

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "core/numbers/Amount.h"
#include "gameplay/economy/UpgradeInfo.h"
#include "gameplay/economy/UpgradeInfoHelper.h"
#include "gameplay/player/PlayerInfoMgr.h"

namespace Zeb {

bool FirstStartTrigger::isReady() const {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player && player->GetIsNewPlayer();
}

void FirstStartTrigger::OnStartWatching() {
    EventSystem::S()->Register(EventID::OnFirstStart, Bind(this, &FirstStartTrigger::OnFirstStart));
    // Report at once too, as the player may already be new before any `OnFirstStart` arrives.
    Report(isReady());
}

void FirstStartTrigger::OnFirstStart() {
    if (!isListening()) return;
    if (!isReady()) {
        Report(false);
        return;
    }
    Report(true);
    EventSystem::S()->Send(EventID::OnHideHomePaneADUI, true);
    EventSystem::S()->Send(EventID::OnHideHomePanelSliderUI, true);
}

void FirstStartTrigger::OnStopWatching() {
    EventSystem::S()->UnRegister(EventID::OnFirstStart, Bind(this, &FirstStartTrigger::OnFirstStart));
    if (PlayerInfo* player = PlayerInfoMgr::data()) player->SetPlayerState();
}

void MoneyTrigger::SetParam(const GuideParams& params) {
    const std::string* kind = params.Text(0);
    m_Index = kind ? TextUtil::TryParse<int>(*kind).value_or(-1) : -1;
    if (m_Index < 0) Log::e("MoneyTrigger needs an upgrade kind as a number, and is never ready without one.");
    const PlayerInfo* player = PlayerInfoMgr::data();
    const UpgradeInfo* upgrade =
        player && m_Index >= 0 ? player->GetUpgradeInfoHelper()->GetUpgradeInfoByType(UpgradeType(m_Index)) : nullptr;
    m_TriggerMoney = upgrade ? ReadAmount(upgrade->GetCost()) : BigInteger();
}

bool MoneyTrigger::isReady() const {
    const PlayerInfo* player = PlayerInfoMgr::data();
    // A target of zero means that none was found; without the first test, 0 gold would already
    // reach it.
    return m_TriggerMoney > BigInteger() && player && player->GetGoldCount() >= m_TriggerMoney;
}

void CutCountTrigger::SetParam(const GuideParams& /*params*/) {
    const PlayerInfo* player = PlayerInfoMgr::data();
    // The target is fixed here: `SetLevelUp` later loads another requirement and sets the cuts
    // back to 0.
    m_TriggerCutCount = player ? player->GetLevelUpCutCount() : 0;
}

bool CutCountTrigger::isReady() const {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return m_TriggerCutCount > 0 && player && player->GetCutCount() >= m_TriggerCutCount;
}

bool CutCountRewardTrigger::isReady() const {
    const PlayerInfo* player = PlayerInfoMgr::data();
    return player && player->GetCutCountReward();
}

}  // namespace Zeb
