/*
 * Plays rewarded videos and interstitials from offer to close in simulated time, and checks what
 * the rest of the game notices. Each test starts with a video already awaited by the fixture's
 * constructor. Offer counts the outcome in m_Rewards and m_Refusals, while Bystander lists notices
 * in the order they came, so exact comparisons also catch extra ones. A test that offers a second
 * video waits for it with AwaitVideo first.
 */
#include "ads/AdFixture.h"
#include "ads/display/VideoOffer.h"
#include "engine/Frame.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/text/Text.h"
#include "support/Touch.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

/// Stands for the game: notes the pause notices and any back key that gets through.
class Bystander final : public Component {
public:
    std::vector<std::string> notices;

private:
    void OnApplicationPause(bool paused) override { notices.emplace_back(paused ? "pause" : "resume"); }
    void LateUpdate() override {
        if (Input::WasKeyPressed(Key::Escape)) notices.emplace_back("back");
    }
};

class SampleAdThreadTest : public AdFixture {
protected:
    SampleAdThreadTest() {
        Start();
        AwaitVideo();
    }

    bool Offer() {
        // The first callback counts a reward and the second a refusal. When the offer is turned
        // down, neither may run.
        const bool offered = OfferVideo(
            "Tag", FINISH_THE_VIDEO, [this] { ++m_Rewards; }, [this] { ++m_Refusals; });
        RunFrames(2);
        return offered;
    }

    static std::string Toast() {
        const AbstractPanel* toasts = UIMgr::S()->FindPanel(EngineUI::FloatMessagePanel);
        // A missing panel or label gives an empty string, so a test fails on the text instead of
        // dereferencing null.
        const Text* label = toasts ? FieldObject(*toasts, "m_Root").GetComponentInChildren<Text>() : nullptr;
        return label ? label->text() : "";
    }

    int m_Rewards = 0;
    int m_Refusals = 0;
};

TEST_F(SampleAdThreadTest, PausesTheGameAndPaysForWatchingToTheEnd) {
    const auto& game = SceneObject::Create("Game").AddComponent<Bystander>();
    ASSERT_TRUE(Offer());
    // Taken after Offer has run its two frames, so the pause already holds and the two times must
    // be exactly equal.
    const double gameTime = Clock::time();
    RunFor(2.5);
    EXPECT_EQ(FieldObject(*AdOnScreen(), "m_Countdown").GetComponent<Text>()->text(), "3");
    EXPECT_EQ(Clock::time(), gameTime);
    // Two opposite corners and the middle of a 720 by 1280 area: the ad has to cover the game at
    // each.
    for (const Vec2 point : {Vec2(1, 1), Vec2(360, 640), Vec2(719, 1279)}) {
        EXPECT_TRUE(GraphicRaycaster::TopmostAt(point)->IsWithin(AdOnScreen()->object()));
    }

    RunFor(2.6);
    // By now 2.5 + 2.6 = 5.1 seconds were watched, which earns the reward without any more
    // watching at the close.
    ASSERT_TRUE(CloseAd(Watch::NotAtAll));
    EXPECT_EQ(m_Rewards, 1);
    EXPECT_THAT(game.notices, ElementsAre("pause", "resume"));
    EXPECT_EQ(UIMgr::S()->FindTopPanel(), NO_PANEL);

    AwaitVideo();
    ASSERT_TRUE(Offer() && CloseAd(Watch::ToTheEnd));
    EXPECT_EQ(m_Rewards, 2);
    EXPECT_EQ(m_Refusals, 0);
    EXPECT_THAT(m_Log.lines(Severity::Warning), testing::IsEmpty());
}

TEST_F(SampleAdThreadTest, TheBackKeyClosesItEarlyAndTimeAwayIsNotTimeWatched) {
    const auto& game = SceneObject::Create("Game").AddComponent<Bystander>();
    ASSERT_TRUE(Offer());
    // The clock jumps 60 seconds in one step and only 4 more are run in frames. Were the jump
    // counted as watching, the 64 seconds would earn the reward.
    SimulatedTime::S().Advance(60);
    RunFor(4);
    // A key that reached the game would add "back" to the notices compared below.
    TapKey(Key::Escape);
    RunFor(0.2);

    EXPECT_EQ(AdOnScreen(), nullptr);
    EXPECT_EQ(m_Rewards, 0);
    EXPECT_EQ(m_Refusals, 1);
    EXPECT_EQ(Toast(), "Please Finish The Video");
    EXPECT_THAT(game.notices, ElementsAre("pause", "resume"));
}

TEST_F(SampleAdThreadTest, AVideoIsNotOfferedBeforeItsUnitHasHeardOfIt) {
    ASSERT_TRUE(Offer() && CloseAd(Watch::NotAtAll));
    AwaitVideo();
    // Asks the slot directly, so the new video must be ready there as soon as AwaitVideo returns.
    EXPECT_TRUE(Slot(Define::REWARD_SLOT).ShowAd({}));
}

TEST_F(SampleAdThreadTest, WithoutAnAdTheOfferOnlyToasts) {
    SetAdSupply(AdSupply::Broken);
    EXPECT_FALSE(Offer());
    RunFor(0.2);
    EXPECT_EQ(Toast(), "AD Is Not Ready");
    // Both counts only go up, so a sum of zero means that neither callback ran.
    EXPECT_EQ(m_Rewards + m_Refusals, 0);
}

TEST_F(SampleAdThreadTest, AnInterstitialCountsWhenClosedAtOnceAndTheGameCanQuitBehindAnAd) {
    RunFor(1);
    Request(Define::AD_MAIN_INTER);
    ASSERT_TRUE(CloseAd(Watch::NotAtAll));
    EXPECT_THAT(TakeResults(), ElementsAre("True True id"));

    ASSERT_TRUE(Offer());
    // The ad is still open here; quitting behind it must log no error.
    MonoSingleton::setIsApplicationQuit(true);
    Frame::Quit();
    EXPECT_THAT(m_Log.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Zeb::Testing
