/*
 * Plays through launches on chosen days and checks which retention, login and play-time events
 * follow. LaunchAt sets the calendar, starts the services and returns the start events; Play then
 * moves the clock on. Preferences carry the install date and the counts from one launch to the
 * next, so the order of the launches in a test is part of what it checks.
 */
#include "core/events/EventSystem.h"
#include "engine/scene/Scene.h"
#include "services/ServiceFixture.h"

namespace Zeb::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class EngagementTest : public ServiceFixture {
protected:
    /// Lets real time pass at a frame a second.
    static void Play(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            // Skips all of the second but the length of one frame, which RunFrames then adds. At
            // 50 frames a second that would be 0.98 + 0.02.
            SimulatedTime::S().Advance(1 - 1.0 / FRAMES_PER_SECOND);
            RunFrames();
        }
    }

    /// The start events of a launch at that time, less the one that every launch sends.
    Lines LaunchAt(DateTime time) {
        SimulatedTime::S().SetCalendar(time);
        LaunchAndSettle();
        // Nothing may be sent in the first 14 seconds; the start events fall in the 2 after them.
        // Every LaunchAt therefore adds 16 seconds of play, which the sums below include.
        Play(14);
        EXPECT_THAT(TakeEvents(), IsEmpty());
        Play(2);
        Lines events = TakeEvents();
        EXPECT_EQ(std::erase(events, "w_app_start coldLa"), 1U);
        return events;
    }

    static DateTime Day(int day) { return DateTime(2026, 3, 14, 9).AddDays(day); }
};

TEST_F(EngagementTest, RetentionIsReportedOnceADayAcrossRestartsAndMidnight) {
    EXPECT_THAT(LaunchAt({2026, 3, 14, 23, 58}),
                ElementsAre("Retain 0", "RetainDaily Retain_0_0", "w_first_install null"));
    EXPECT_THAT(LaunchAt({2026, 3, 14, 23, 59}), IsEmpty());
    // Calendar days count, not hours: two minutes after the launch before, it is already day 1.
    EXPECT_THAT(LaunchAt({2026, 3, 15, 0, 1}), ElementsAre("Retain 1", "RetainDaily Retain_1_1"));
    EXPECT_THAT(LaunchAt(Day(1)), IsEmpty());
    // The 4 are the launches before this one: two on the 14th and two on the 15th.
    EXPECT_THAT(LaunchAt(Day(5)), ElementsAre("Retain 5", "RetainDaily Retain_5_5", "Login_Count_InDay5 4"));
    EXPECT_THAT(LaunchAt(Day(7)), ElementsAre("Retain 7", "RetainDaily Retain_7_7"));
    EXPECT_THAT(LaunchAt(Day(8)), ElementsAre("Retain 8", "RetainDaily Retain_8_8", "Login_Count_OutDay7 null"));
    // Retain gives the true day, 35, while RetainDaily reports it under 30.
    EXPECT_THAT(LaunchAt(Day(35)), ElementsAre("Retain 35", "RetainDaily Retain_30_30"));
}

TEST_F(EngagementTest, InstallDaysCountLeapDaysAndStartAgainFromADamagedDate) {
    // 2028 is a leap year, so 31 December is its day 366. Subtracting days of the year with a
    // fixed 365 would give 0 here instead of 1.
    Preferences::SetString("key_install1027", "2028-12-31");
    EXPECT_THAT(LaunchAt({2029, 1, 1}), Contains("Retain 1"));
    Preferences::SetString("key_install1027", "some day");
    EXPECT_THAT(LaunchAt({2029, 5, 5}), Contains("Retain 0"));
    Preferences::Reload();
    // The reload keeps only what was stored, so the damaged date has really been replaced by the
    // day of the launch.
    EXPECT_EQ(Preferences::GetString("key_install1027"), "2029-05-05");
}

TEST_F(EngagementTest, ABusyDayIsReportedAtTheNextDaysFirstLaunch) {
    // Four launches, the last lasting 16 + 630 = 646 seconds, are not enough for a busy day: the
    // next launch reports retention only.
    for (int launch = 0; launch < 4; ++launch) LaunchAt(Day(0));
    Play(10 * 60 + 30);
    TakeEvents();
    EXPECT_THAT(LaunchAt(Day(1)), ElementsAre("Retain 1", "RetainDaily Retain_1_1"));
    // Starts at 1 because the launch just checked was the first of this day; with these four it
    // makes five.
    for (int launch = 1; launch < 5; ++launch) LaunchAt(Day(1));
    Play(11 * 60 + 30);
    TakeEvents();
    EXPECT_THAT(LaunchAt(Day(2)), IsSupersetOf({"Login_Daily_Count5 2", "Login_Daily_Times10 2"}));
    EXPECT_THAT(LaunchAt(Day(3)), ElementsAre("Retain 3", "RetainDaily Retain_3_3"));
}

TEST_F(EngagementTest, PlayTimeIsReportedForTheFirstHour) {
    LaunchAt(Day(0));
    Play(70 * 60);
    Lines events = TakeCalls("appsflyer");
    // One report every 30 seconds for an hour makes 3600 / 30 = 120. The ten minutes played beyond
    // that add none.
    EXPECT_EQ(std::erase(events, "w_play_time {time:30}"), 120U);
    EXPECT_THAT(events, ElementsAre("life_time_minute_1 {}", "life_time_minute_2 {}", "life_time_minute_3 {}",
                                    "life_time_minute_5 {}", "life_time_minute_10 {}", "w_engagement {time:600}",
                                    "life_time_minute_20 {}", "life_time_minute_30 {}", "life_time_minute_60 {}"));
}

TEST_F(EngagementTest, ComingBackAndQuittingAreReported) {
    LaunchAt(Day(0));
    Play(43);
    TakeCalls();
    for (const bool focused : {false, true}) EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, focused);
    Scene::NotifyQuit();
    // The run has lasted 16 + 43 = 59 seconds. The first 30 were reported and discarded above, so
    // quitting sends the remaining 29 as play time and all 59 as engagement. Losing and regaining
    // the focus gives a single hot start.
    EXPECT_THAT(TakeCalls("appsflyer"),
                ElementsAre("w_app_start {description:hotLa}", "w_play_time {time:29}", "w_engagement {time:59}"));
}

}  // namespace
}  // namespace Zeb::Testing
