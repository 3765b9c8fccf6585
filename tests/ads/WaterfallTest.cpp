/*
 * Checks in which order a slot's ad units are loaded, retried and shown, using a scripted network
 * that answers only when a test tells it to. Each test sets its table rows before Start, lets time
 * run, and compares the calls the network received. Taking the calls also clears them, so each
 * comparison covers what came since the last one.
 */
#include "ads/AdFixture.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WaterfallTest : public ScriptedAdFixture {
protected:
    void StartThreeInterstitials() {
        // The rows are out of order on purpose: the values 10, 100 and 50 must lead to a, b, c,
        // whatever the order of the rows.
        UseTables({"C|1|Inter0|admob|10|c", "A|1|Inter0|admob|100|a", "B|1|Inter0|admob|50|b"});
        Start();
    }

    // Also returns earlier calls that were not taken yet.
    Lines CallsDuring(double seconds) {
        RunFor(seconds);
        return m_Network.TakeCalls();
    }
};

TEST_F(WaterfallTest, AsksOneUnitATickFromTheBestDownAndShowsTheBestThatLoaded) {
    StartThreeInterstitials();
    AdsMgr::S()->PreloadAllAd();
    std::vector<bool> changes;
    Slot("Inter0").On_AdStateUpdateEvent = [&changes](bool isReady) { changes.push_back(isReady); };

    for (const char* call : {"load a", "load b", "load c"}) EXPECT_THAT(CallsDuring(TICK), ElementsAre(call));
    m_Network.Answer("c", {AdEvent::Loaded});
    m_Network.Answer("b", {AdEvent::Loaded});

    // Unit a never answered, and b (50) goes before c (10) although c loaded first.
    EXPECT_TRUE(Slot("Inter0").ShowAd({}));
    EXPECT_FALSE(Slot("Inter0").ShowAd({})) << "one at a time";
    EXPECT_THAT(m_Network.TakeCalls(), ElementsAre("show b"));
    // Two units loaded, but the slot became ready only once, so one change is reported.
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(WaterfallTest, StopsAtALoadedUnitAndReturnsToAFailedOneAfterItsBackOff) {
    StartThreeInterstitials();
    RunFor(TICK);
    m_Network.Answer("a", {AdEvent::FailedToLoad}, "No Fill");
    RunFor(TICK);
    m_Network.Answer("b", {AdEvent::Loaded});

    // Both loads date from the two ticks above. Unit c is not asked, because b has loaded; a is
    // asked again only within the 4 seconds that follow.
    EXPECT_THAT(CallsDuring(46), ElementsAre("load a", "load b"));
    EXPECT_THAT(CallsDuring(4), ElementsAre("load a"));
    EXPECT_TRUE(m_Log.Has("AD-AdLoadFailed:A-No Fill"));

    // An answer that comes after a failure outlasts the back-off.
    m_Network.Answer("a", {AdEvent::FailedToLoad, AdEvent::Loaded});
    EXPECT_THAT(CallsDuring(60), IsEmpty());
    EXPECT_EQ(Slot("Inter0").GetHandlerList().front()->adState(), AdState::Loaded);
}

TEST_F(WaterfallTest, OnlyASeriousFailurePausesTheNetworkAndASecondDoesNotExtendThat) {
    StartThreeInterstitials();
    RunFor(TICK);
    const AdHandler& sibling = *Slot("Inter0").GetHandlerList().back();

    for (const char* everyday : {"No FILL", "Network error"}) m_Network.Answer("a", {AdEvent::FailedToLoad}, everyday);
    EXPECT_TRUE(sibling.isAdPlatformEnable());
    // The serious failures come at 0 and 20 seconds, and the checks at 34 and 36. If the second
    // one restarted the pause, the network would still be off at 36.
    for (const double seconds : {20, 14}) {
        m_Network.Answer("a", {AdEvent::FailedToLoad}, "Internal error");
        RunFor(seconds);
    }
    EXPECT_FALSE(sibling.isAdPlatformEnable());
    RunFor(2);
    EXPECT_TRUE(sibling.isAdPlatformEnable());
}

TEST_F(WaterfallTest, RewardedUnitsTakeTurnsWithTheSharedVideo) {
    UseTables({"A|2|Reward0|admob|100|a", "B|2|Reward0|admob|50|b"});
    Start();

    // Unlike the interstitials, b has to wait until a has answered, so three ticks bring one call.
    EXPECT_THAT(CallsDuring(3 * TICK), ElementsAre("load a"));
    m_Network.Answer("a", {AdEvent::FailedToLoad}, "No fill");
    EXPECT_THAT(CallsDuring(TICK), ElementsAre("load b"));
    m_Network.Answer("b", {AdEvent::Loaded});
    EXPECT_THAT(CallsDuring(60), IsEmpty());

    EXPECT_TRUE(Slot("Reward0").ShowAd({}));
    m_Network.Answer("b", {AdEvent::Closed});
    // Closing b passes the turn back to a, which had failed before.
    EXPECT_THAT(CallsDuring(TICK), ElementsAre("show b", "load a"));
}

}  // namespace
}  // namespace Zeb::Testing
