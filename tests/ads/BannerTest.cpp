/*
 * Checks how a banner slot moves between its units and how a banner keeps to its place on the
 * screen. The slot tests use the scripted network and read the order of show, load and hide calls
 * as time passes. The view test uses the sample network and looks for the banner by asking what
 * lies on top at a point.
 */
#include "ads/AdFixture.h"
#include "ads/banners/AdBannerView.h"
#include "engine/scene/Template.h"
#include "engine/widgets/events/GraphicRaycaster.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BannerSlotTest : public ScriptedAdFixture {
protected:
    BannerSlotTest() {
        // B is listed first, but A has the higher eCPM and is shown first.
        UseTables({"B|0|Banner0|admob|50|b", "A|0|Banner0|admob|100|a"}, {"Main|Banner0||1|0|0|-1|0"});
        Start();
        RunFor(TICK);
        AdsMgr::S()->ShowBannerAd("Main", AdSize::Banner, AdPosition::Bottom);
    }
};

TEST_F(BannerSlotTest, AStalledUnitGivesWayAndReturnsAtTheFirstRefreshAfterItsBackOff) {
    // A banner slot refuses the plain ShowAd; its banner was shown through ShowBannerAd.
    EXPECT_FALSE(Slot("Banner0").ShowAd({}));
    // After about 5 seconds without an answer, a is hidden and b takes over.
    RunFor(5.1);
    EXPECT_THAT(m_Network.TakeCalls(), ElementsAre("show a", "load a", "hide a", "show b", "load b"));

    m_Network.Answer("b", {AdEvent::Loaded});
    RunFor(30);
    EXPECT_THAT(m_Network.TakeCalls(), IsEmpty());
    // A loaded banner is refreshed after some 31 seconds. At this first refresh a is still backing
    // off, so b loads again; at the next one a returns.
    RunFor(1.1);
    EXPECT_THAT(m_Network.TakeCalls(), ElementsAre("load b"));

    m_Network.Answer("b", {AdEvent::Loaded});
    RunFor(31.1);
    EXPECT_THAT(m_Network.TakeCalls(), ElementsAre("hide b", "show a", "load a"));
}

TEST_F(BannerSlotTest, AFailedUnitGivesWayAtOnceAndAHiddenSlotAsksForNothing) {
    m_Network.Answer("a", {AdEvent::FailedToLoad}, "No fill");
    AdsMgr::S()->HideBannerAd("Main");
    m_Network.Answer("b", {AdEvent::FailedToLoad}, "No fill");
    // Well past both the refresh and the back-off seen above, so a slot that was still at work
    // would have made a call.
    RunFor(120);
    EXPECT_THAT(m_Network.TakeCalls(), ElementsAre("show a", "load a", "hide a", "show b", "load b", "hide b"));
}

using BannerViewThreadTest = AdFixture;

TEST_F(BannerViewThreadTest, TheSampleBannerLiesOnTheViewFollowsItAndGoesWithIt) {
    Start();
    const Template original("View", Json::Parse(R"({"layer": 5, "rect": {"size": [10, 10], "y": -200},
        "components": {"AdBannerView": {"m_AdPlacementName": "MainBanner", "m_IsDynamicPosition": true}}})"),
                            nullptr);
    SceneObject& view = Instantiate(original, &UIMgr::S()->uiRoot()->panelRoot()->object());
    RectTransform& widget = *RectTransform::Of(&view);
    const auto bannerAt = [](Vec2 point) { return RectTransform::Of(GraphicRaycaster::TopmostAt(point)); };
    const auto expectBannerAround = [&](Vec2 center) {
        // ASSERT leaves just this lambda when it fails; the test itself goes on.
        ASSERT_NE(bannerAt(center), nullptr);
        // Banners are placed by whole density-independent units, of two pixels here.
        EXPECT_LT(glm::distance(bannerAt(center)->screenRect().center(), center), 3);
        EXPECT_LT(glm::distance(bannerAt(center)->size(), Vec2(600, 500)), 0.1F);
    };

    // The root's centre is at (360, 640), and y = -200 puts the view at 440. The move to (40, 300)
    // below makes it (400, 940).
    EXPECT_EQ(bannerAt({360, 440}), nullptr) << "nothing shows before the ad has loaded";
    RunFor(1);
    // The view started at 10 by 10 and takes on the banner's size, 300 by 250 units at two pixels
    // each.
    EXPECT_LT(glm::distance(widget.size(), Vec2(600, 500)), 0.1F);
    expectBannerAround({360, 440});

    widget.SetAnchoredPosition({40, 300});
    RunFrames();
    expectBannerAround({400, 940});

    Destroy(&view);
    RunFrames(2);
    EXPECT_EQ(bannerAt({400, 940}), nullptr);
    // The slot must let go of the view as well, or its next event would go to a destroyed
    // listener.
    EXPECT_EQ(Slot("Banner0").adEventListener(), nullptr);
}

}  // namespace
}  // namespace Zeb::Testing
