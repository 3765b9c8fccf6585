/*
 * Derives the wait between interstitials from stored play counts and keeps a timer that opens the
 * gate once that wait is over. Each count goes through Count, which saves it, recomputes the
 * interval and then regrades the player. The grade in turn sets the odds of a second interstitial.
 * An interstitial show restarts the timer, while the interval and grade are stored so that the
 * next run starts from them.
 */
#include "ads/analysis/AdsAnalysisMgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/helpers/RandomHelper.h"
#include "core/time/Timer.h"
#include "engine/system/Preferences.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "tables/service/TDRemoteConfigTable.h"

namespace Zeb {

using namespace AdsAnalysisDefine;

void AdsAnalysisMgr::OnSingletonInit() {
    constexpr float SECONDS_PER_PLAY_MINUTE = 60;
    m_PlayMinTime = Preferences::GetInt(PLAY_MINTIME);
    m_RewardShowCount = Preferences::GetInt(REWARD_SHOW_COUNT);
    m_InterShowCount = Preferences::GetInt(INTER_SHOW_COUNT);
    m_GameProcess = Preferences::GetInt(GAME_PROCESS);
    m_ShowInter_Interval = Preferences::GetInt(INTER_INTERVAL, defaultInterVal);
    m_UserGradeIndex = Preferences::GetInt(USER_GRADE);
    m_LastShowVideoTime = Preferences::GetInt(LAST_VIDEO_SHOW_TIME);
    // The stored interval and grade must be loaded by now: grading compares the interval with the
    // bands, and falls back on the loaded grade when no band fits.
    InitUserGrade();
    Timer::S()->Post2Really(Bind(this, &AdsAnalysisMgr::StartPassTimeCount), SECONDS_PER_PLAY_MINUTE, Timer::FOREVER);
    StartIntervalTimer();
}

bool AdsAnalysisMgr::IsSecInterAvaliable() const {
    return m_SecInterTime >= m_ShowInter_Interval && m_UserGradeIndex >= RandomHelper::Range(0, userGradeCount);
}

void AdsAnalysisMgr::AddRewardShowCount() {
    // The play minute is stored as it stands now, so lastShowVideoPassTime starts again from 0.
    setLastVideoShowTime(m_PlayMinTime);
    Count(m_RewardShowCount, REWARD_SHOW_COUNT);
}

void AdsAnalysisMgr::AddInterShowCount() {
    Count(m_InterShowCount, INTER_SHOW_COUNT);
    StartIntervalTimer();
}

void AdsAnalysisMgr::SetGameProcess() {
    Count(m_GameProcess, GAME_PROCESS);
}

void AdsAnalysisMgr::StartPassTimeCount() {
    Count(m_PlayMinTime, PLAY_MINTIME);
}

// The new count is stored before the interval is derived from it, so the two agree in the next
// run.
void AdsAnalysisMgr::Count(int& count, const char* key) {
    Preferences::SetInt(key, ++count);
    CalInterval();
}

void AdsAnalysisMgr::setLastVideoShowTime(int minute) {
    m_LastShowVideoTime = minute;
    Preferences::SetInt(LAST_VIDEO_SHOW_TIME, minute);
}

void AdsAnalysisMgr::ParseWeightData() {
    constexpr int NO_SECOND_INTERSTITIAL = -99;
    m_TimeWeight = TDRemoteConfigTable::QueryFloat(TIME_WEIGHT, 0);
    m_RewardWeight = TDRemoteConfigTable::QueryFloat(REWARD_WEIGHT, 0);
    m_InterWeight = TDRemoteConfigTable::QueryFloat(INTER_WEIGHT, 0);
    m_ProcessWeight = TDRemoteConfigTable::QueryFloat(PROCESS_WEIGHT, 0);
    m_ShowInterTime = TDRemoteConfigTable::QueryIntList(SHOW_INTER_TIME, {});
    // The fallback lies below the default interval of -1 and below any computed one, which is at
    // least 0. Without a row, IsSecInterAvaliable therefore returns false before it draws.
    m_SecInterTime = TDRemoteConfigTable::QueryInt(SEC_INTER_TIME, NO_SECOND_INTERSTITIAL);
    CalInterval();
}

void AdsAnalysisMgr::CalInterval() {
    // The formula needs both the longest interval and the step. With a shorter list the interval
    // stays as it was, but the grade is still worked out.
    if (m_ShowInterTime.size() >= 2) {
        const auto weigh = [](float weight, int count) { return weight * static_cast<float>(count); };
        // Only whole steps shorten the interval. With a list of 60 and 5, a weighted sum of 3.7
        // counts as 3 steps and gives 60 - 15 = 45; a sum of 20 would give -40, which is raised to
        // 0.
        const double steps = std::trunc(weigh(m_TimeWeight, m_PlayMinTime) + weigh(m_RewardWeight, m_RewardShowCount) +
                                        weigh(m_InterWeight, m_InterShowCount) + weigh(m_ProcessWeight, m_GameProcess));
        // The numbers come from a server, and may give anything, even no number at all.
        const double interval = std::fmax(m_ShowInterTime[0] - m_ShowInterTime[1] * steps, 0);
        // Converting a double beyond the range of int is undefined, so it is capped first. A NaN
        // has already become 0, because fmax returns its other argument.
        m_ShowInter_Interval = static_cast<int>(std::fmin(interval, std::numeric_limits<int>::max()));
        Preferences::SetInt(INTER_INTERVAL, m_ShowInter_Interval);
    }
    SetUserGrade();
}

void AdsAnalysisMgr::InitUserGrade() {
    const int step = m_ShowInterTime.empty() ? 0 : m_ShowInterTime[0] / userGradeCount;
    for (int index = 0; index < userGradeCount; ++index) m_UserGradeValue[index] = index * step;
    SetUserGrade();
}

void AdsAnalysisMgr::SetUserGrade() {
    // The tops never fall from one index to the next, so the first one at or above the interval
    // marks the band, and a shorter interval gives a higher grade. With no list every top is 0: an
    // interval of 0 or less gives grade 10, and a longer one finds no band and keeps the grade it
    // had.
    const auto band = std::ranges::find_if(m_UserGradeValue, [this](int top) { return top >= m_ShowInter_Interval; });
    if (band != m_UserGradeValue.end()) m_UserGradeIndex = static_cast<int>(m_UserGradeValue.end() - band);
    // This runs after every count, so the comparison with the stored grade limits the event to
    // real changes.
    if (m_UserGradeIndex == Preferences::GetInt(USER_GRADE)) return;
    Preferences::SetInt(USER_GRADE, m_UserGradeIndex);
    DataAnalysisMgr::S()->CustomEventWithDate(USER_GRADE, USER_GRADE + std::to_string(m_UserGradeIndex), true);
}

int AdsAnalysisMgr::StartIntervalTimer() {
    // The old timer goes first, or two checks with different second counts would both set the
    // gate.
    Timer::Cancel(m_IntTimerCheck);
    m_IntTimerCheck = Timer::S()->Post2Really(Bind(this, &AdsAnalysisMgr::StartIntervalCheck), 1, Timer::FOREVER);
    return m_IntTimerCheck;
}

void AdsAnalysisMgr::StartIntervalCheck(int seconds) {
    // The comparison is strict: an interval of 30 opens the gate at 31 seconds, and the default of
    // -1 opens it at the first check.
    m_InterIsReady = m_ShowInter_Interval < seconds;
    // An open gate needs no further checks. The id is reset so that the next restart does not
    // cancel a timer that is already gone.
    if (m_InterIsReady) Timer::Cancel(std::exchange(m_IntTimerCheck, -1));
}

}  // namespace Zeb
