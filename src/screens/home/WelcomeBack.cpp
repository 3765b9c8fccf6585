/*
 * Greets a returning player with two independent polling timers, one for an interstitial and one
 * for the offline earnings. The player's data measures the absence first, because both paths read
 * its result. Each timer stops once its ad is ready or its checks run out, and the earnings panel
 * then opens even without a video.
 */
#include "screens/home/WelcomeBack.h"

#include "ads/AdDefine.h"
#include "ads/display/AdDisplayer.h"
#include "ads/display/VideoOffer.h"
#include "core/time/Timer.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "tables/game/GuideId.h"
#include "tutorial/GuideMgr.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

constexpr float CHECK_PERIOD = 0.5F;
// At half a second a check, the wait for a video lasts a little over five seconds.
constexpr int CHECKS_FOR_VIDEO = 10;
constexpr int CHECKS_FOR_INTERSTITIAL = 4;
constexpr int UNPAID_SECONDS_AWAY = 120;
constexpr int SECONDS_AWAY_FOR_INTERSTITIAL = 90;

// An absence of 89 seconds ends here unreported; from 90 on, the event is sent whether or not an
// ad was ready.
void ShowInter() {
    if (PlayerInfoMgr::data()->m_OfflineTime < SECONDS_AWAY_FOR_INTERSTITIAL) return;
    const bool ready = IsAdReady(Define::INTER_SLOT);
    if (ready) AdDisplayer::Builder().SetPlacementID("MainInter").Show("OfflineInter");
    DataAnalysisMgr::S()->CustomEvent("LoadOfflineInterState", ready ? "Success" : "Fail");
}

}  // namespace

void WelcomeBack::OnResume() {
    PlayerInfoMgr::data()->CheckLeaveTime();
    DoCheckShowOfflineInter();
    DoCheck();
}

void WelcomeBack::DoCheck() {
    if (!GuideMgr::IsGuideFinish(GuideId::FIRST_LEVEL_UP)) return;
    // Noted now, since the next pause, be it only for an ad, measures the time away afresh.
    PlayerInfo& player = *PlayerInfoMgr::data();
    // The whole absence is owed, not just the excess: 120 seconds add nothing, 121 add 121.
    if (player.m_OfflineTime > UNPAID_SECONDS_AWAY) player.AddOwedOfflineTime(player.m_OfflineTime);
    // Without this, a second resume would leave two timers running.
    Timer::Cancel(m_TimerID);
    m_TimerID = Timer::S()->Post2Scale(Bind(this, &WelcomeBack::Check4ShowOfflineBouns), CHECK_PERIOD, Timer::FOREVER);
}

void WelcomeBack::Check4ShowOfflineBouns(int tick) {
    // An earlier absence is paid first.
    if (UIMgr::S()->FindPanel(UIID::OfflinePanel)) return;
    if (!IsAdReady(Define::REWARD_SLOT) && tick <= CHECKS_FOR_VIDEO) return;
    // Resetting the id keeps a later DoCheck from cancelling with a spent one.
    Timer::Cancel(std::exchange(m_TimerID, -1));
    const int owed = PlayerInfoMgr::data()->GetOwedOfflineTime();
    if (owed > 0) UIMgr::S()->OpenPanel(UIID::OfflinePanel, EventArgs::Of(owed));
}

void WelcomeBack::DoCheckShowOfflineInter() {
    Timer::Cancel(m_OfflineInterTimerID);
    m_OfflineInterTimerID =
        Timer::S()->Post2Really(Bind(this, &WelcomeBack::Check4ShowOfflineInterAD), CHECK_PERIOD, Timer::FOREVER);
}

void WelcomeBack::Check4ShowOfflineInterAD(int tick) {
    if (!IsAdReady(Define::INTER_SLOT) && tick <= CHECKS_FOR_INTERSTITIAL) return;
    Timer::Cancel(std::exchange(m_OfflineInterTimerID, -1));
    ShowInter();
}

}  // namespace Zeb
