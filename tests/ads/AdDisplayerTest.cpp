/*
 * Follows an ad request from AdDisplayer to the result its caller gets. StartWith fills the tables
 * and lets the units start loading, Request asks for a placement, and Answer plays the network's
 * part: load, open, reward, close. A result reads as shown, rewarded and id, so "True False id" is
 * a video closed before its reward. The last column of a placement, MaxWaitTime, says how many
 * seconds a request may wait for an ad.
 */
#include "ads/AdFixture.h"

namespace Zeb::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AdDisplayerThreadTest : public ScriptedAdFixture {
protected:
    /// Starts with the video "v" and the interstitials "i" and "j" loading.
    void StartWith(Rows placements) {
        UseTables({"V|2|Reward0|admob|20|v", "I|1|Inter0|admob|0|i", "J|1|Inter1|admob|1|j"}, placements);
        Start();
        RunFor(TICK + 1.1);
        // Drops the first loads, so that a test sees just the calls it causes.
        m_Network.TakeCalls();
    }

    static bool IsMasked() { return UIMgr::S()->FindPanel(EngineUI::MaskPanel) != nullptr; }
    // Call this only while the displayer's panel is open, because the result of the lookup is
    // dereferenced.
    static SceneObject& Spinner() { return FieldObject(*UIMgr::S()->FindPanel(SDKUI::AdDisplayer), "m_LoadingRoot"); }
};

TEST_F(AdDisplayerThreadTest, ARewardAndACloseInOneFramePayOnceAndASkippedVideoDoesNot) {
    StartWith({"Video|Reward0||1|0|0|-1|0"});
    m_Network.Answer("v", {AdEvent::Loaded});
    TakeEvents();

    Request("Video");
    EXPECT_TRUE(IsMasked());
    // The reward and the close both arrive before the displayer gets a frame, and still give a
    // single result with the reward in it.
    m_Network.Answer("v", {AdEvent::Opening, AdEvent::Started, AdEvent::Rewarded, AdEvent::Closed});
    EXPECT_THAT(TakeResults(), ElementsAre("True True id"));
    EXPECT_FALSE(IsMasked());
    EXPECT_THAT(TakeEvents(), ElementsAre("ShowAD Tag-request", "w_ad_trigger null", "ShowAD Tag-0",
                                          "Ad_Show_Count 0_0", "RewardVideoState impression", "RewardVideoState reward",
                                          "ad_show_count_unitid V", "IPU_RewardVideo IPU_0", "ad_ipu_key IPU_1",
                                          "Impression_Video admob", "Ad_Show_Count 1_0"));

    // The same panel serves again, and has forgotten the reward.
    RunFor(TICK);
    m_Network.Answer("v", {AdEvent::Loaded});
    // An empty tag leaves the ShowAD events out, which the check below relies on.
    Request("Video", "");
    m_Network.Answer("v", {AdEvent::Opening, AdEvent::Closed});
    EXPECT_THAT(TakeResults(), ElementsAre("True False id"));
    const Lines events = TakeEvents();
    EXPECT_THAT(events, Contains("RewardVideoState abandon"));
    EXPECT_THAT(events, Not(Contains(HasSubstr("ShowAD"))));
    // Two videos were shown but one was rewarded: the skipped one raises neither count.
    EXPECT_EQ(Preferences::GetInt("Reward0"), 1);
    EXPECT_EQ(Preferences::GetInt("Reward_Show_Count"), 1);
}

TEST_F(AdDisplayerThreadTest, APlacementThatCannotShowAnswersAtOnce) {
    StartWith({"Free|Reward0||0|1|0|-1|5", "Off|Reward0||0|0|0|-1|5", "Impatient|Reward0||1|1|0|-1|0",
               "Lost|Nowhere||1|1|0|-1|5", "Slotless|||1|1|0|-1|5"});

    for (const char* placement : {"Free", "Off", "Impatient", "Lost", "Slotless", "Unknown"}) Request(placement);

    // Six requests bring four results, so a caller cannot count on its callback for a placement
    // without a valid slot. RewardWhenDisable pays a disabled placement only: Free gets its
    // reward, while Impatient, enabled but with no ad and no time to wait, gets nothing.
    EXPECT_THAT(TakeResults(), ElementsAre("True True id", "False False id", "False False id", "False False id"));
    EXPECT_EQ(m_Log.Count("Not Find ADInterface:Nowhere"), 1);
    EXPECT_EQ(m_Log.Count("Invalid First AD PlacementID."), 2);
    EXPECT_FALSE(IsMasked());
}

TEST_F(AdDisplayerThreadTest, PlacementsOfAGroupShareTheirInterval) {
    StartWith({"One|Inter0||1|0|30|7|0", "Two|Inter1||1|0|30|7|0", "Own|Inter1||1|0|30|-1|0"});
    for (const char* unit : {"i", "j"}) m_Network.Answer(unit, {AdEvent::Loaded});
    Request("One");
    EXPECT_THAT(TakeResults(), ElementsAre("False False id")) << "too soon after the start";

    RunFor(30);
    Request("One");
    // An interstitial needs no reward event: its close alone gives "True True".
    m_Network.Answer("i", {AdEvent::Closed});
    RunFor(10);
    // Ten seconds after One, Two is refused although its ad is loaded, because both are in group 7
    // with an interval of 30. Own has group -1 and keeps its own time, so the same slot serves it.
    Request("Two");
    Request("Own");
    m_Network.Answer("j", {AdEvent::Closed});
    EXPECT_THAT(TakeResults(), ElementsAre("True True id", "False False id", "True True id"));
}

TEST_F(AdDisplayerThreadTest, WaitsOnceInAllAndShowsAnAdThatLoadsMeanwhile) {
    StartWith({"Video|Reward0||1|0|0|-1|5"});
    Request("Video");
    RunFor(3);
    // The failure neither ends the wait nor starts it anew. The answer still comes about 5 seconds
    // after the request, here between 4.5 and 5.1.
    m_Network.Answer("v", {AdEvent::FailedToLoad}, "No fill");
    RunFor(1.5);
    EXPECT_TRUE(IsMasked() && Spinner().activeInHierarchy());
    EXPECT_NE(Spinner().transform().localEulerAngles().z, 0);
    RunFor(0.6);
    EXPECT_THAT(TakeResults(), ElementsAre("False False id"));

    RunFor(52);
    Request("Video");
    m_Network.Answer("v", {AdEvent::Loaded});
    EXPECT_THAT(m_Network.TakeCalls(), ElementsAre("load v", "show v"));
    EXPECT_FALSE(Spinner().activeInHierarchy());

    // Neither the end of the wait nor a second request may take the running video's result away.
    Request("Video");
    RunFor(20);
    m_Network.Answer("v", {AdEvent::Rewarded, AdEvent::Closed});
    // Three requests but two results: the one made while the video runs gets none of its own.
    EXPECT_THAT(TakeResults(), ElementsAre("False False id", "True True id"));
}

TEST_F(AdDisplayerThreadTest, ASecondInterstitialFollowsOnlyForAnInstallThatAnAdBrought) {
    StartWith({"Pair|Inter0|Inter1|1|0|0|-1|0"});
    m_Network.Answer("j", {AdEvent::Loaded});
    const auto showFirst = [this](const char* attribution) {
        Preferences::SetString("AppsFlyerAttr", attribution);
        m_Network.Answer("i", {AdEvent::Loaded});
        Request("Pair");
        m_Network.Answer("i", {AdEvent::Closed});
        return m_Network.TakeCalls();
    };

    EXPECT_THAT(showFirst("Organic"), ElementsAre("show i"));
    EXPECT_THAT(TakeResults(), ElementsAre("True True id"));
    // Neither case nor outer spaces matter in the stored attribution.
    EXPECT_THAT(showFirst(" NON-organic "), ElementsAre("show i", "show j"));
    // While the second ad runs the caller hears nothing; the one result comes when that ad closes.
    EXPECT_THAT(TakeResults(), IsEmpty());
    m_Network.Answer("j", {AdEvent::Closed});
    EXPECT_THAT(TakeResults(), ElementsAre("True True id"));
    EXPECT_EQ(Preferences::GetInt("Inter_Show_Count"), 3);
}

}  // namespace
}  // namespace Zeb::Testing
