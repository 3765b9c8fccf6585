/*
 * Turns timers, focus changes and stored counters into engagement events, which go out through
 * m_Hub. The constructor sets up a delayed batch of start events, a focus listener and a 30-second
 * tick that measures play time. Launch and minute counters live in Preferences, so they carry over
 * from run to run, and a new day is noticed only when the start batch runs. EndRun cancels the
 * tick and sends the closing times.
 */
#include "services/analytics/EngagementCounters.h"

#include <algorithm>

#include "core/events/EventSystem.h"
#include "core/text/Format.h"
#include "core/time/Timer.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Zeb {
namespace {

using namespace DataAnalysisDefine;

constexpr std::string_view APP_START = "w_app_start";
constexpr float START_EVENTS_DELAY = 15;

constexpr int TICK_SECONDS = 30;
constexpr int TICKS_PER_MINUTE = 60 / TICK_SECONDS;
/// Play time is reported for the first hour of a run.
constexpr int REPORTED_TICKS = 60 * TICKS_PER_MINUTE;
constexpr int ENGAGED_TICK = 10 * TICKS_PER_MINUTE;
// Must stay in ascending order, because CountPlayMinute looks a minute up by binary search.
constexpr int MINUTE_MARKS[] = {1, 2, 3, 5, 10, 20, 30, 60, 120};

constexpr int EARLY_DAYS = 5;
constexpr std::string_view EARLY_LAUNCHES_KEY = "Login_Count_InDay_Launches";
constexpr int RETURN_DAY = 7;
constexpr int BUSY_DAY_LAUNCHES = 5;
constexpr int BUSY_DAY_MINUTES = 10;
constexpr int NO_DAY = -1;

std::string Numbered(std::string_view name, int number) {
    return Format("{0}{1}", name, number);
}

}  // namespace

EngagementCounters::EngagementCounters(DataAnalysisMgr& hub) : m_Hub(hub) {
    Timer::S()->Post2Really(Bind(this, &EngagementCounters::SendStartEvents), START_EVENTS_DELAY);
    EventSystem::S()->Register(EngineEventID::OnApplicationFocusChange, Bind(this, &EngagementCounters::OnFocusChange));
    m_AnalysisTimer =
        Timer::S()->Post2Really(Bind(this, &EngagementCounters::OnPlayTimeTick), TICK_SECONDS, REPORTED_TICKS);
}

void EngagementCounters::EndRun() {
    Timer::Cancel(m_AnalysisTimer);
    const auto seconds = static_cast<int>(Clock::realTime());
    // A run of 95 seconds sends 5 here, the remainder after three full ticks, and 95 as
    // engagement.
    SendSeconds(PLAY_TIME, seconds % TICK_SECONDS);
    SendSeconds(W_ENGAGEMENT, seconds);
}

void EngagementCounters::OnFocusChange(int /*key*/, const EventArgs& args) {
    if (args.Get<bool>(0)) m_Hub.CustomEventWithAppsflyer(APP_START, "hotLa");
}

void EngagementCounters::SendStartEvents() {
    m_Hub.CustomEventWithAppsflyer(APP_START, "coldLa");
    m_Hub.CustomEventDailySingle("Retain", {}, false);
    m_Hub.CustomEventDailySingle("RetainDaily", "Retain_" + m_Hub.installDaysText(true), true);
    m_Hub.CustomEventLifeCircleSingle("w_first_install");
    CountEarlyLaunches();
    if (m_Hub.installDays() > RETURN_DAY) m_Hub.CustomEventLifeCircleSingle(Numbered(LOGIN_OUTDAY, RETURN_DAY));
    CountDailyLaunches();
    CloseDailyMinutes();
    // One write for all three counters, since each costs a disk sync in the middle of play.
    Preferences::Save();
}

void EngagementCounters::CountEarlyLaunches() {
    const int launches = Preferences::GetInt(EARLY_LAUNCHES_KEY);
    // The count grows while installDays() is below 5, then stands still and goes out as the label.
    if (m_Hub.installDays() < EARLY_DAYS) {
        Preferences::SetInt(EARLY_LAUNCHES_KEY, launches + 1);
    } else {
        m_Hub.CustomEventLifeCircleSingle(Numbered(LOGIN_COUNT_INDAY, EARLY_DAYS), std::to_string(launches));
    }
}

// Five launches in a day leave 4 in the store, so the next day's first launch reads 4 + 1 = 5 and
// reports the day before. That launch then opens its own day at 0.
void EngagementCounters::CountDailyLaunches() {
    const std::string eventID = Numbered(LOGIN_DAILY_COUNT, BUSY_DAY_LAUNCHES);
    const std::string counterKey = Numbered("Log__Daily_Times", BUSY_DAY_LAUNCHES);
    // A day's first launch is stored as 0, so this is the number of launches before the present one.
    int count = Preferences::GetInt(counterKey, -1) + 1;
    if (TurnDay(eventID)) {
        if (count >= BUSY_DAY_LAUNCHES) m_Hub.CustomEventWithDate(eventID, {}, true);
        count = 0;
    }
    Preferences::SetInt(counterKey, count);
}

void EngagementCounters::CloseDailyMinutes() {
    const std::string eventID = Numbered(LOGIN_DAILY_TIMES, BUSY_DAY_MINUTES);
    // Without a new day the minutes stay, so several runs in one day add up.
    if (!TurnDay(eventID)) return;
    if (Preferences::GetInt(LOGIN_DAILY_TIMES) > BUSY_DAY_MINUTES) m_Hub.CustomEventWithDate(eventID, {}, true);
    Preferences::SetInt(LOGIN_DAILY_TIMES, 0);
}

// The old day is read before today overwrites it, so a second call with the same key on one day
// gives false. The first call for a key finds NO_DAY and gives false too. Each counter needs its
// own key, or the first one to ask would use up the change of day.
bool EngagementCounters::TurnDay(const std::string& key) const {
    const int lastDay = Preferences::GetInt(key, NO_DAY);
    Preferences::SetInt(key, m_Hub.installDays());
    return lastDay != NO_DAY && lastDay != m_Hub.installDays();
}

void EngagementCounters::OnPlayTimeTick(int tick) {
    SendSeconds(PLAY_TIME, TICK_SECONDS);
    if (tick % TICKS_PER_MINUTE == 0) CountPlayMinute();
    if (tick == ENGAGED_TICK) SendSeconds(W_ENGAGEMENT, ENGAGED_TICK * TICK_SECONDS);
}

void EngagementCounters::CountPlayMinute() {
    const int minutes = Preferences::GetInt(LOGIN_DAILY_TIMES) + 1;
    if (std::ranges::binary_search(MINUTE_MARKS, minutes)) {
        m_Hub.CustomEventLifeCircleSingle(Numbered("life_time_minute_", minutes));
    }
    Preferences::SetInt(LOGIN_DAILY_TIMES, minutes);
    // Written out each minute, so that a run cut short keeps its full minutes.
    Preferences::Save();
}

void EngagementCounters::SendSeconds(std::string_view eventID, int seconds) {
    m_Hub.CustomEventWithAppsflyer(eventID, {}, EventParams{{"time", std::to_string(seconds)}});
}

}  // namespace Zeb
