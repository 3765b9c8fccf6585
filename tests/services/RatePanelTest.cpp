#include "engine/widgets/controls/Toggle.h"
#include "services/ServiceFixture.h"
#include "services/rating/RateMgr.h"
#include "support/Panels.h"
#include "support/Touch.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatePanelTest : public ServiceFixture {
protected:
    RatePanelTest() {
        LaunchAndSettle();
        StartPanels();
        m_Panel = &OpenAndSettle(EngineUI::RatePanel);
    }
    void TearDown() override { EXPECT_THAT(m_Log.errors(), IsEmpty()); }

    SceneObject& Star(std::size_t index) const { return FieldObject(*m_Panel, "m_StarToggles", index); }

    std::string Stars() const {
        std::string row;
        for (std::size_t index = 0; index < 5; ++index) row += Star(index).GetComponent<Toggle>()->isOn() ? '*' : '-';
        return row;
    }

    static bool IsGone() {
        return !UIMgr::S()->FindPanel(EngineUI::RatePanel) && !UIMgr::S()->FindPanel(EngineUI::MaskPanel);
    }

    Handle<AbstractPanel> m_Panel;
};

TEST_F(RatePanelTest, ThreeStarsAreShownAndReportedWithoutTheStoreAndEndThePrompts) {
    Tap(Star(2));
    RunFor(0.2);
    EXPECT_EQ(Stars(), "***--");
    EXPECT_FALSE(IsGone());
    RunFor(0.2);
    RateMgr::OpenPanelUnlessRated();
    RunFrames();
    EXPECT_TRUE(IsGone());
    EXPECT_EQ(Preferences::GetInt("HasRate"), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("RateStar 2"));
    EXPECT_THAT(OpenedUrls(), IsEmpty());

    m_Panel = &OpenAndSettle(EngineUI::RatePanel);
    EXPECT_EQ(Stars(), "-----");
}

TEST_F(RatePanelTest, FiveStarsOpenTheStoreOnceHoweverFastTheTaps) {
    Tap(Star(4));
    RunFor(0.4);
    EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=com.zeb.game"));
    EXPECT_THAT(TakeEvents(), ElementsAre("RateStar 4", "OpenMarketRatePage null"));

    m_Panel = &OpenAndSettle(EngineUI::RatePanel);
    Tap(Star(3));
    Tap(Star(4));
    Tap(FieldObject(*m_Panel, "m_SubmitButton"));
    RunFor(1);
    EXPECT_EQ(OpenedUrls().size(), 2U);
    EXPECT_TRUE(IsGone());
}

TEST_F(RatePanelTest, LeavingWithoutAStarKeepsThePromptComing) {
    EXPECT_EQ(m_Panel->OnBackKeyDown(), BackKeyCodeResult::PROCESS_AND_BLOCK);
    EXPECT_TRUE(UIMgr::S()->FindPanel(EngineUI::MaskPanel));
    RunFor(0.5);
    EXPECT_TRUE(IsGone());

    RateMgr::OpenPanelUnlessRated();
    RunFor(0.5);
    Tap(FieldObject(*m_Panel, "m_SubmitButton"));
    RunFor(0.5);
    EXPECT_TRUE(IsGone());
    EXPECT_FALSE(RateMgr::HasRated());
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(RatePanelTest, ACountedRequestAsksEverySoOften) {
    m_Panel->CloseSelfPanel();
    std::string asked;
    for (const int frequency : {3, 3, 3, 3, 3, 3, 0, -1})
        asked += RateMgr::S()->RequestReviewCount(frequency) ? 'y' : '-';
    EXPECT_EQ(asked, "--y--y-y");
    RunFrames();
    EXPECT_FALSE(IsGone());
}

}  // namespace
}  // namespace Zeb::Testing
