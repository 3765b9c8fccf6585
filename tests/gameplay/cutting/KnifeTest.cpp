#include "engine/system/Clock.h"
#include "gameplay/cutting/CuttingLine.h"
#include "support/Touch.h"
#include "ui/registry/UIID.h"

namespace Zeb::Testing {
namespace {

constexpr Vec2 ON_THE_SCENE{360, 700};

class KnifeTest : public CuttingLine {
protected:
    static KnifeControl& knife() { return *KnifeControl::S(); }

    static void StartCutting() {
        StartLine();
        RideToTheBlade();
        knife().InitMgr();
    }

    std::size_t CutsWithin(double seconds) const {
        const std::size_t before = m_Cuts.size();
        RunFor(seconds);
        return m_Cuts.size() - before;
    }

    const std::vector<EventArgs>& m_Cuts = Hear(EventID::GoldFly);
};

TEST_F(KnifeTest, CutsByItselfAtThePaceOfTheUpgrade) {
    StartCutting();
    const double stroke = player().GetUpgradeInfoHelper()->AutoCutSpeed() + 0.4;
    EXPECT_EQ(CutsWithin(10 * stroke), 10U);

    player().GetUpgradeInfoHelper()->GetUpgradeInfoByType(UpgradeType::AutoCutSpeed)->SetValue("0.1");
    knife().ChangeState(CutType::AutoSlowCut);
    EXPECT_EQ(CutsWithin(5), 10U);
}

TEST_F(KnifeTest, ATapCutsWithinATenthOfASecondAndOnceMore) {
    StartCutting();
    TapAt(ON_THE_SCENE);
    EXPECT_EQ(CutsWithin(0.1), 1U);
    EXPECT_EQ(CutsWithin(1), 1U);
    EXPECT_EQ(knife().currentType(), CutType::AutoSlowCut);
}

TEST_F(KnifeTest, FiveTapsASecondEachCutWhateverFruitIsOnTheRoad) {
    StartCutting();
    for (const auto& fruit : player().m_FruitInfoList) player().AddUsedFruitInfo(*fruit);
    for (int tap = 0; tap < 400; ++tap) {
        TapAt(ON_THE_SCENE);
        ASSERT_EQ(CutsWithin(10.0 / FRAMES_PER_SECOND), 1U) << "tap " << tap;
    }
}

TEST_F(KnifeTest, TheFastBuffIgnoresTapsAndEndsInSlowCuttingFromAnyAngle) {
    StartCutting();
    for (int frames = 0; frames < 12; ++frames) {
        EventSystem::S()->Send(EventID::AutoSpeedBuff, true);
        TapAt(ON_THE_SCENE);
        EXPECT_EQ(knife().currentType(), CutType::AutoFastCut);
        EXPECT_GE(CutsWithin(1), 4U);

        RunFrames(frames);
        EventSystem::S()->Send(EventID::AutoSpeedBuff, false);
        EXPECT_EQ(CutsWithin(0.12), 0U);
        EXPECT_EQ(knife().currentType(), CutType::AutoSlowCut);
    }
}

TEST_F(KnifeTest, TheEndOfABuffAsksForARatingAndTapsOnThatPanelDoNotCut) {
    StartCutting();
    Preferences::SetInt("HasRate", 0);
    for (const EventID buff : {EventID::AutoSpeedBuff, EventID::CriticalState, EventID::RoadFastMode}) {
        EventSystem::S()->Send(buff, true);
        RunFor(0.5);
        EXPECT_EQ(UIMgr::S()->FindPanel(EngineUI::RatePanel), nullptr);
        EventSystem::S()->Send(buff, false);
        RunFor(0.5);
        ASSERT_NE(UIMgr::S()->FindPanel(EngineUI::RatePanel), nullptr);

        TapAt({360, 1200});
        EXPECT_EQ(knife().currentType(), CutType::AutoSlowCut);
        UIMgr::S()->ClosePanelAsUIID(EngineUI::RatePanel);
        RunFor(0.5);
    }
}

TEST_F(KnifeTest, ANewPlayersKnifeWaitsForTheTutorial) {
    const auto& arrivals = Hear(EventID::FirstGuideFruitReach);
    StartLine("");
    knife().InitMgr();
    ASSERT_TRUE(RunUntil([&] { return !arrivals.empty(); }, 4));
    TapAt(ON_THE_SCENE);
    EXPECT_EQ(CutsWithin(4), 0U);
    EXPECT_EQ(arrivals.size(), 1U);

    knife().GuideTap();
    EXPECT_EQ(CutsWithin(4), 2U);

    // However often it was handed over, one stop makes it deaf again.
    knife().GuideFinish();
    knife().GuideFinish();
    EXPECT_EQ(CutsWithin(2.2), 3U);
    knife().GuideStop();
    TapAt(ON_THE_SCENE);
    EXPECT_EQ(CutsWithin(4), 0U);
}

TEST_F(KnifeTest, ShowsOnlyTheWeaponInUse) {
    StartCutting();
    for (const auto& weapon : player().m_WeaponInfoList) {
        player().SetUseWeaponId(weapon->m_Id);
        EventSystem::S()->Send(EventID::UseWeapon);
        std::vector<std::string> shown;
        for (const auto& child : Scene::Find("Weapons")->children()) {
            if (child->activeSelf()) shown.push_back(child->name());
        }
        EXPECT_EQ(shown, std::vector{weapon->GetData()->prefabName});
    }
}

TEST_F(KnifeTest, AFullTapMeterCutsFastUntilItHasDrained) {
    StartCutting();
    for (int tap = 0; tap < 20; ++tap) knife().AddTouchTime();
    EXPECT_EQ(knife().currentType(), CutType::AutoFastCut);

    const double start = Clock::time();
    ASSERT_TRUE(RunUntil([] {
        knife().ReduceTouchTime();
        return knife().currentType() == CutType::AutoSlowCut;
    }));
    EXPECT_NEAR(Clock::time() - start, 10, 0.2);
}

TEST_F(KnifeTest, WithoutASceneEveryCallIsHarmless) {
    knife().GuideTap();
    knife().GuideFinish();
    knife().StopAutoFastCut();
    knife().UseWeapon(1);
    TapAt(ON_THE_SCENE);
    EXPECT_EQ(CutsWithin(3), 0U);
}

}  // namespace
}  // namespace Zeb::Testing
