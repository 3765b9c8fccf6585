/*
 * Checks what the ad layer reports to analytics and how it spaces interstitials. Stored
 * preferences and table rows set the scene before start-up, then play time and counted ads move
 * the numbers, and the tests read events, outgoing calls and preferences back. Taking the events
 * or calls also empties their log, so an expected list holds just what came since the last take.
 */
#include "ads/AdFixture.h"
#include "ads/analysis/AdAnalysisMgr.h"
#include "ads/analysis/AdsAnalysisMgr.h"

namespace Zeb::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using AdAnalysisTest = ScriptedAdFixture;

TEST_F(AdAnalysisTest, TheShowCountGoesOnFromTheLastRunAndReportsItsMilestones) {
    // The 8 is stored before launch, as an earlier run would have left it, so the first show here
    // is the ninth. Events come at 9, 10 and 15; show 16 just moves the stored count.
    Preferences::SetInt("Reward0", 8);
    LaunchAndSettle();

    for (int show = 9; show <= 16; ++show) AdAnalysisMgr::S()->RecordAdReward("Reward0");

    EXPECT_THAT(TakeEvents(),
                ElementsAre("ad_ipu_key IPU_9", "Reward0-10 null", "ad_ipu_key IPU_10", "ad_ipu_key IPU_15"));
    EXPECT_EQ(Preferences::GetInt("Reward0"), 16);
}

TEST_F(AdAnalysisTest, ValueEventsCarryTheUnitsParameters) {
    UseTables({"I|1|Inter0|admob|0|i", "V|2|Reward0|admob|500|v"});
    Start();
    RunFor(TICK);
    // An eCPM of 0 goes out as 1, while the revenue stays 0.
    EXPECT_THAT(TakeCalls("appsflyer"), Contains("ADRequest {revenue:0,pid:i,sdk_name:2,ecpm:1,type:1}"));

    m_Network.Answer("v", {AdEvent::Loaded});
    Slot("Reward0").ShowAd({});
    m_Network.Answer("v", {AdEvent::Opening, AdEvent::Rewarded, AdEvent::Closed});

    Lines events = TakeCalls("appsflyer");
    std::erase_if(events, [](const std::string& event) { return event.find("revenue") == std::string::npos; });
    // Revenue is the eCPM over 1000, so 500 gives 0.5. The text starts after the brace because one
    // event puts af_ before the first key.
    const std::string unit = "revenue:0.5,pid:v,sdk_name:2,ecpm:500,type:2}";
    EXPECT_THAT(events, ElementsAre("w_ad_fill {" + unit, "AD-Value {revenue:0.5}", "w_ad_show {" + unit,
                                    "w_ad_imp {af_" + unit, "w_ad_reward {" + unit, "w_ad_close {" + unit));
}

TEST_F(AdAnalysisTest, AStoredIntervalHoldsInterstitialsBackWithoutReportingTheQuestion) {
    Preferences::SetInt("Inter_Interval", 10);
    UseTables({"I|1|Inter0|admob|10|i"});
    Start();
    const AdInterface& slot = Slot("Inter0");
    EXPECT_FALSE(slot.isAdReady());
    RunFor(TICK);
    m_Network.Answer("i", {AdEvent::Loaded});
    RunFor(7.5);
    TakeEvents();

    EXPECT_FALSE(slot.isAdReady());
    EXPECT_THAT(TakeEvents(), IsEmpty());
    RunFor(1);
    EXPECT_TRUE(slot.isAdReady());
    EXPECT_THAT(TakeEvents(), ElementsAre("ad_get_state_key True"));

    AdsAnalysisMgr::S()->AddInterShowCount();
    // With an interval of 10, 10.5 seconds are still too few and 11.5 are enough. The same holds
    // above, where the time counts from the start.
    RunFor(10.5);
    EXPECT_FALSE(slot.isAdReady());
    RunFor(1);
    EXPECT_TRUE(slot.isAdReady());
}

TEST_F(AdAnalysisTest, TheIntervalShrinksWithPlayAndVideosDownToZero) {
    ReplaceTableFile("remote_config", TableText("Id|Value", {"playtime_weight|0.5", "reward_weight|0.5",
                                                             "show_inter_time|100#10", "secinter_time|60"}));
    Preferences::SetInt("Play_MinTime", 4);
    Preferences::SetInt("Reward_Show_Count", 2);
    StartPanels();
    LaunchAndSettle();
    AdsAnalysisMgr& pacing = *AdsAnalysisMgr::S();
    EXPECT_THAT(TakeEvents(), ElementsAre("User_Grade User_Grade10_0"));

    pacing.ParseWeightData();
    // 100 - 10 * (0.5 * 4 minutes + 0.5 * 2 videos) = 70. A fifth minute and a third video make it
    // 60 below, and 33 videos would take it under zero, where it stops.
    EXPECT_EQ(Preferences::GetInt("Inter_Interval"), 70);
    EXPECT_FALSE(pacing.IsSecInterAvaliable());
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "the grade has not changed";

    pacing.AddRewardShowCount();
    RunFor(61);
    EXPECT_EQ(Preferences::GetInt("Inter_Interval"), 60);
    EXPECT_EQ(pacing.lastShowVideoPassTime(), 1);
    EXPECT_TRUE(pacing.IsSecInterAvaliable());

    for (int video = 0; video < 30; ++video) pacing.AddRewardShowCount();
    EXPECT_EQ(Preferences::GetInt("Inter_Interval"), 0);
}

}  // namespace
}  // namespace Zeb::Testing
