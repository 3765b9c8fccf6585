/*
 * Runs guides inside the started game and checks what their triggers and commands do to the
 * screen. Steps fills the two guide tables, starts the tracking and lets two frames pass; the
 * tests then tap, wait or send events and look at the open panels, the hide mask, the log and
 * whether the guide has finished. In a step's cells `#0` stands for the first entry of its common
 * parameters, often a UINodeFinder with a panel and a path. Some tests open an overlay or create a
 * trigger directly, and the last one plays the game's own guide 1.
 */
#include <gmock/gmock.h>

#include "core/events/EventSystem.h"
#include "core/helpers/TextUtil.h"
#include "engine/render/Material.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/graphics/Image.h"
#include "gameplay/cutting/KnifeControl.h"
#include "gameplay/economy/UpgradeHandler.h"
#include "gameplay/economy/UpgradeInfoHelper.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "save/record/DataRecord.h"
#include "support/Game.h"
#include "support/Panels.h"
#include "support/Tables.h"
#include "support/Touch.h"
#include "tables/game/TDGuideStepTable.h"
#include "tables/game/TDGuideTable.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/directives/GuideFactory.h"
#include "tutorial/overlays/HighlightMaskPanel.h"
#include "tutorial/toolkit/ButtonActiveSkillCommand.h"
#include "tutorial/triggers/UINodeFinder.h"
#include "ui/lists/IUListView.h"
#include "ui/panels/UIMgr.h"

namespace Zeb::Testing {
namespace {

using testing::IsEmpty;

constexpr int GUIDE = 7;

/// The running game, whose own tutorial is over, with guides of the test's own.
class GuideCommands : public testing::Test {
protected:
    /// Guide 7 starts at once; its steps are "id|7|trigger|command|common parameters|requirement|key frame".
    static void Steps(std::initializer_list<std::string_view> steps) {
        // Both tables must be filled before StartGuideTrack, which works from their rows. The 0
        // means that guide 7 waits for no other guide, and the empty last cell that nothing skips
        // it.
        TDGuideTable::Parse(TableText("Id|Trigger|CommonParam|RequireGuideId|JumpTrigger", {"7|EmptyTrigger||0|"}));
        TDGuideStepTable::Parse(TableText("Id|GuideID|Trigger|Command|CommonParam|RequireStepId|KeyFrame", steps));
        GuideMgr::S()->StartGuideTrack();
        RunFrames(2);
    }

    static bool IsFinished() { return GuideMgr::IsGuideFinish(GUIDE); }
    static bool IsOpen(UIKey panel) { return UIMgr::S()->FindPanel(panel) != nullptr; }
    // The result of Find is dereferenced at once, so the path has to exist below the home panel.
    SceneObject& Node(std::string_view path) const { return *home.object().Find(path); }

    LogCapture log;
    // The comma operator fixes the order: the tutorial is skipped before the game starts, and the
    // member then binds to the panel that StartGame returns. The log is declared above, so it
    // already captures during the start.
    AbstractPanel& home = (SkipTutorial(), StartGame());
};

TEST_F(GuideCommands, OnlyATouchThatGoesDownAndUpOnTheLiftedWidgetEndsTheStepAndClicksIt) {
    Steps({"701|7|EmptyTrigger|HighlightUICommand:#0,1;ButtonHackCommand:#0|UINodeFinder:HomePanel,SettingButton|0|0"});
    SceneObject& button = Node("SettingButton");
    ASSERT_TRUE(IsOpen(EngineUI::HighlightMaskPanel));
    const Canvas* lifted = button.GetComponent<Canvas>();
    ASSERT_NE(lifted, nullptr);
    // The highlighted button gets a canvas of its own, sorted one above the mask, which lifts it
    // over the overlay.
    EXPECT_EQ(lifted->sortingOrder(),
              UIMgr::S()->FindPanel(EngineUI::HighlightMaskPanel)->GetComponent<Canvas>()->sortingOrder() + 1);

    const Vec2 onNode = CenterOf(button);
    const Vec2 elsewhere = CenterOf(Node("Diamonds"));
    // Three touches that must not count: one that goes down on the button and up elsewhere, one
    // that goes down elsewhere and up on the button, and a full tap on another widget.
    PressAt(onNode);
    MovePointerTo(elsewhere);
    ReleasePointer();
    PressAt(elsewhere);
    MovePointerTo(onNode);
    ReleasePointer();
    Tap(Node("Diamonds"));
    RunFrames(2);
    EXPECT_FALSE(IsFinished());
    EXPECT_FALSE(IsOpen(UIID::SettingPanel));

    TapAt(onNode);
    RunFrames(2);
    EXPECT_TRUE(IsFinished());
    EXPECT_TRUE(IsOpen(UIID::SettingPanel));
    EXPECT_FALSE(IsOpen(EngineUI::HighlightMaskPanel));
    EXPECT_EQ(UIMgr::S()->topPanelHideMask(), PanelHideMask::None);
    // The canvas was added for the highlight alone, so it has to be gone once the step ends.
    EXPECT_EQ(button.GetComponent<Canvas>(), nullptr);
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(GuideCommands, TheSkillVariantOfAButtonCommandKeepsItsKeyAndEndsItsStepOnAClick) {
    // No table can name it, so the test registers it itself.
    Handle<ButtonActiveSkillCommand> made;
    // The creator keeps a handle to the command before giving up ownership, which lets the test
    // look at an object that the guide owns. The registration has to come before Steps, since
    // loading the step creates the command by this name.
    GuideCommandFactory::S()->RegisterCreator("ButtonActiveSkillCommand", [&made] {
        auto command = std::make_unique<ButtonActiveSkillCommand>();
        made = command.get();
        return command;
    });
    Steps({"701|7|EmptyTrigger|ButtonActiveSkillCommand:#0,skill_7|UINodeFinder:HomePanel,SettingButton|0|0"});
    ASSERT_TRUE(made);
    EXPECT_EQ(made->key(), "skill_7");
    EXPECT_FALSE(IsFinished());

    Tap(Node("SettingButton"));
    RunFrames(2);
    EXPECT_TRUE(IsFinished());
    EXPECT_TRUE(IsOpen(UIID::SettingPanel));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(GuideCommands, AStepThatLosesItsTopPanelLetsGoOfTheScreenAndItsDelayStartsAfresh) {
    Steps(
        {"701|7|TopPanelTrigger:HomePanel|HighlightUICommand:#0,0;GuideHandCommand:#0,0;ButtonHackCommand:#0;"
         "DelayCommand:2|UINodeFinder:HomePanel,SettingButton|0|0"});
    // This uses up 1.5 of the 2 seconds of the delay, so a delay that merely paused would have 0.5
    // left after the interruption.
    RunFor(1.5);
    EXPECT_TRUE(IsOpen(EngineUI::GuideHandPanel));
    EXPECT_EQ(UIMgr::S()->topPanelHideMask(), PanelHideMask::UnInteractive);

    // The overlays go even though their commands keep them between steps.
    UIMgr::S()->OpenPanel(UIID::SettingPanel);
    RunFrames(2);
    EXPECT_FALSE(IsOpen(EngineUI::GuideHandPanel));
    EXPECT_FALSE(IsOpen(EngineUI::HighlightMaskPanel));
    EXPECT_EQ(UIMgr::S()->topPanelHideMask(), PanelHideMask::None);
    UIMgr::S()->ClosePanelAsUIID(UIID::SettingPanel);
    // The step starts again once the home panel is back on top, and the hand shows that it has.
    ASSERT_TRUE(RunUntil([] { return IsOpen(EngineUI::GuideHandPanel); }, 2));
    // A delay that had gone on from before would be over by now, with 1.5 + 1.5 seconds. Started
    // afresh it ends in the next wait, at 1.5 + 0.6 = 2.1 seconds.
    RunFor(1.5);
    EXPECT_FALSE(IsFinished());
    RunFor(0.6);
    EXPECT_TRUE(IsFinished());
}

TEST_F(GuideCommands, OpeningAPanelEndsTheStepAndTheGuideFromWithinItsOwnStart) {
    // The first step names a panel that Zeb.UIID lacks. That is logged once and the step still
    // ends, so the guide goes on to the two real panels. All three steps are over within the two
    // frames that Steps runs.
    Steps({"701|7|EmptyTrigger|OpenPanelCommand:Zeb.UIID,Nothing||0|0",
           "702|7|EmptyTrigger|OpenPanelCommand:Zeb.UIID,SettingPanel||0|0",
           "703|7|EmptyTrigger|OpenPanelCommand:Zeb.UIID,RotaryPanel||0|0"});
    EXPECT_TRUE(IsFinished());
    EXPECT_TRUE(IsOpen(UIID::SettingPanel));
    EXPECT_TRUE(IsOpen(UIID::RotaryPanel));
    EXPECT_EQ(log.Count("Zeb.UIID has no value Nothing"), 1);
}

TEST_F(GuideCommands, AMethodCallReachesOnlyMethodsRegisteredForIt) {
    const std::string list = "UINodeFinder:HomePanel,Shop/PropertyList";
    // A call names its target, a class, a method and then the arguments. The first three calls of
    // step 701 fail in different ways: a method that is not registered, an unknown class, and a
    // SettingButton without the list component. The other two still run, so a failed call does not
    // stop those after it. In step 702 the same kind of call stands among the common parameters,
    // where its result, the root of row 4, becomes `#1` for the trigger and the button command.
    Steps(
        {"701|7|EmptyTrigger|MonoFuncCall:#0,Zeb.IUListView,SetDataCount,0;MonoFuncCall:#0,Zeb.Nowhere,Nothing;"
         "MonoFuncCall:#1,Zeb.IUListView,ForceUpdateList;MonoFuncCall:#0,Zeb.Engine.ScrollView,"
         "SetVerticalNormalizedPosition,0;MonoFuncCall:#0,Zeb.IUListView,ForceUpdateList|" +
             list + ";UINodeFinder:HomePanel,SettingButton|0|0",
         "702|7|UINodeVisibleTrigger:#1|ButtonHackCommand:#1|" + list +
             ";MonoFuncCall:#0,Zeb.IUListView,GetCellRootByIndex,4|0|0"});
    const auto* rows = Node("Shop/PropertyList").GetComponent<IUListView>();
    // The refused SetDataCount would have set 0, so the list still has its 5 rows.
    EXPECT_EQ(rows->GetDataCount(), 5);
    EXPECT_EQ(log.Count("Not Find Method Info:SetDataCount"), 1);
    EXPECT_EQ(log.Count("Not Find Type Class:Zeb.Nowhere"), 1);
    EXPECT_EQ(log.Count("Not Find Componment:Zeb.IUListView"), 1);
    // Scrolled to its end, the list has a row for the last upgrade, which the second step finds and holds.
    EXPECT_FLOAT_EQ(rows->normalizedPosition().y, 0);
    EXPECT_EQ(UIMgr::S()->topPanelHideMask(), PanelHideMask::UnInteractive);
    TapAt(CenterOf(rows->GetCellRootByIndex(4)->object()));
    EXPECT_TRUE(IsFinished());
}

TEST_F(GuideCommands, TheTopPanelLeavesOutTheOverlaysAndAnEventStaysHeard) {
    // Step 700 names an event that does not exist, which is logged once. It cannot hold up the
    // guide, because step 701 is the higher one and ends the lower steps when it finishes.
    Steps({"700|7|EventTrigger:Zeb.EventID,Nothing|DelayCommand:0||0|0",
           "701|7|TopPanelTrigger:HomePanel;EventTrigger:Zeb.EventID,Test|GuideHandCommand:#0,1;"
           "HighlightUICommand:#0,1;ButtonHackCommand:#0|UINodeFinder:HomePanel,SettingButton|0|0"});
    // The home panel is already on top, but a step needs each of its triggers ready and the event
    // has not been sent.
    EXPECT_FALSE(IsOpen(EngineUI::GuideHandPanel));
    EventSystem::S()->Send(EventID::Test);
    RunFrames(2);
    EXPECT_TRUE(IsOpen(EngineUI::GuideHandPanel));
    // The overlays on top do not take the home panel's place, and the event need not come again.
    RunFor(1);
    EXPECT_TRUE(IsOpen(EngineUI::GuideHandPanel));
    EXPECT_EQ(log.Count("Zeb.EventID has no value Nothing"), 1);
    Tap(Node("SettingButton"));
    EXPECT_TRUE(IsFinished());
}

TEST_F(GuideCommands, ACommandOrTriggerWithoutAUsableParameterSaysSoAndStaysIdle) {
    // Four entries lack a finder: the trigger of 701 has no parameter, ButtonHackCommand has a
    // plain text, HighlightUICommand has nothing, and the `#0` of GuideHandCommand leads to an
    // empty common cell. "lots" is no upgrade kind and "soon" no number of seconds, which gives
    // one message each.
    Steps({"701|7|UINodeVisibleTrigger|DelayCommand:0||0|0",
           "702|7|EmptyTrigger|ButtonHackCommand:SettingButton;HighlightUICommand;GuideHandCommand:#0||0|0",
           "703|7|EmptyTrigger;MoneyTrigger:lots|DelayCommand:1||0|0", "704|7|EmptyTrigger|DelayCommand:soon||0|0"});
    RunFor(2);
    EXPECT_EQ(log.Count("has no UI node finder"), 4);
    EXPECT_EQ(log.Count("MoneyTrigger needs an upgrade kind"), 1);
    EXPECT_EQ(log.Count("DelayCommand needs its seconds"), 1);
    EXPECT_FALSE(IsOpen(EngineUI::GuideHandPanel));
    EXPECT_FALSE(IsOpen(EngineUI::HighlightMaskPanel));
    EXPECT_EQ(UIMgr::S()->topPanelHideMask(), PanelHideMask::None);
    // What is idle does not count as done, so the guide stays open.
    EXPECT_FALSE(IsFinished());
}

TEST_F(GuideCommands, TheHandFollowsItsTargetAcrossTheScreenButNotInDepth) {
    SceneObject& target = SceneObject::Create<RectTransform>("Target", &home.object());
    target.transform().SetLocalPosition(Vec3(100, 200, 0));
    // The panel is opened without a guide here, with the target passed as the first of its event
    // arguments.
    UIMgr::S()->OpenTopPanel(EngineUI::GuideHandPanel, nullptr,
                             EventArgs::Of(Handle(RectTransform::Of(&target)), Vec3(0), Vec3(0), Vec3(0), ""));
    RunFrames(2);
    const Transform& hand = UIMgr::S()->FindPanel(EngineUI::GuideHandPanel)->object().Find("Hand")->transform();
    EXPECT_EQ(hand.position(), target.transform().position());
    const Vec3 placed = hand.position();

    // A move in depth alone leaves the hand where it was. The next move, along x, makes it take
    // over the whole position, including the depth it had ignored until then.
    target.transform().SetPosition(target.transform().position() + Vec3(0, 0, 3));
    RunFrames(1);
    EXPECT_EQ(hand.position(), placed);
    target.transform().SetPosition(target.transform().position() + Vec3(1, 0, 0));
    RunFrames(1);
    EXPECT_EQ(hand.position(), target.transform().position());
}

TEST_F(GuideCommands, TheMaskKeepsTheHoleOfAWidgetInAListWithinTheList) {
    UIMgr::S()->OpenTopPanel(EngineUI::HighlightMaskPanel);
    RunFrames(2);
    auto& mask = *UIMgr::S()->FindPanel(EngineUI::HighlightMaskPanel)->GetComponent<GuideHighlightMask>();
    const Material& material =
        *UIMgr::S()->FindPanel(EngineUI::HighlightMaskPanel)->GetComponent<RawImage>()->material();
    mask.setTarget(RectTransform::Of(&Node("Shop/PropertyList/Content/0")));
    RunFrames(1);
    // The row lies in a list, so the edge check is switched on with 1, and `_Edge` has to span
    // some width. SettingButton is in no list, which turns the check off with -1.
    EXPECT_EQ(material.GetFloat("_CheckEdge"), 1);
    const Vec4 edge = material.GetVector("_Edge");
    EXPECT_GT(edge.z, edge.x);
    EXPECT_GT(material.GetFloat("_Width"), 0);
    mask.setTarget(RectTransform::Of(&Node("SettingButton")));
    RunFrames(1);
    EXPECT_EQ(material.GetFloat("_CheckEdge"), -1);
}

TEST_F(GuideCommands, AFinderTakesAWidgetWhoseOwnFlagIsOnWhateverItsParents) {
    // GoldText is found although Flyers above it is switched off, while Flyers itself is not. An
    // empty path means the root of the panel, and a panel that is not open gives null just like an
    // unknown name.
    EXPECT_NE(UINodeFinder::FindTransformInPanel("HomePanel", "Flyers/GoldText"), nullptr);
    EXPECT_EQ(UINodeFinder::FindTransformInPanel("HomePanel", "Flyers"), nullptr);
    EXPECT_EQ(UINodeFinder::FindTransformInPanel("HomePanel", "Nothing"), nullptr);
    EXPECT_EQ(UINodeFinder::FindTransformInPanel("HomePanel", ""), RectTransform::Of(&home.object()));
    EXPECT_EQ(UINodeFinder::FindTransformInPanel("SettingPanel", ""), nullptr);
    EXPECT_EQ(UINodeFinder::FindTransformInPanel("NoPanel", "Gold"), nullptr);
}

TEST_F(GuideCommands, TheGoldThatAnUpgradeWaitsForIsItsPriceWhenTheTriggerWasMade) {
    PlayerInfo& player = *PlayerInfoMgr::data();
    // Adding the difference sets the gold to an exact amount, whatever the player had before.
    const auto setGold = [&player](int gold) { player.AddGoldCount(BigInteger(gold) - player.GetGoldCount(), false); };
    setGold(0);
    const auto money = GuideTriggerFactory::S()->Create("MoneyTrigger");
    money->SetParam(GuideParams({std::string("0")}));
    const auto cuts = GuideTriggerFactory::S()->Create("CutCountTrigger");
    EXPECT_FALSE(money->isReady());
    setGold(10);
    EXPECT_TRUE(money->isReady());
    // Buying the upgrade changes the gold, so it is set back to 10. The trigger is still ready,
    // since it keeps the price from before the purchase.
    player.GetUpgradeInfoHelper()->GetUpgradeHandlerByType(UpgradeType::CutPrice)->ProcessClickAction();
    setGold(10);
    EXPECT_TRUE(money->isReady());
    // Without its parameters a cut count has nothing to wait for.
    player.AddCutCount(1000);
    EXPECT_FALSE(cuts->isReady());
}

TEST_F(GuideCommands, AFirstStartHidesTheHomeScreensExtrasAndEndsWithThePlayerNoLongerNew) {
    const auto first = GuideTriggerFactory::S()->Create("FirstStartTrigger");
    int reports = 0;
    // Start reports at once, and the event brings the second report.
    first->Start([&reports](bool, ITrigger*) { ++reports; });
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(first->isReady());
    EventSystem::S()->Send(EventID::OnFirstStart);
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(Node("RebornButton").activeSelf());
    EXPECT_FALSE(Node("CutSlider").activeSelf());
    // Stop is what ends the player's time as a new one, and with that the trigger is no longer
    // ready.
    first->Stop();
    EXPECT_FALSE(PlayerInfoMgr::data()->GetIsNewPlayer());
    EXPECT_FALSE(first->isReady());
}

TEST_F(GuideCommands, PausesHoldTheScreenAndTheRoadUntilASoundEndsTheirStep) {
    std::vector<bool> roadStops;
    // Registered before the guide starts, because the pause sends its first stop while Steps is
    // still running.
    EventSystem::S()->Register(EventID::RoadFruitStop,
                               [&roadStops](int, const EventArgs& args) { roadStops.push_back(args.GetOr(0, false)); });
    Steps({"701|7|EmptyTrigger|EventPauseCommand;RoadPauseCommand;PlayAudioCommand:buttonSound,1||0|0"});
    EXPECT_EQ(UIMgr::S()->topPanelHideMask(), PanelHideMask::UnInteractive);
    EXPECT_EQ(KnifeControl::S()->currentType(), CutType::GuideStop);
    EXPECT_FALSE(IsFinished());

    RunFor(1);
    EXPECT_TRUE(IsFinished());
    EXPECT_EQ(UIMgr::S()->topPanelHideMask(), PanelHideMask::None);
    EXPECT_NE(KnifeControl::S()->currentType(), CutType::GuideStop);
    // The road is told to stop once and to go on once, so the end of the step undoes the pause.
    EXPECT_THAT(roadStops, testing::ElementsAre(true, false));
}

// Does without the fixture, which skips the tutorial, because here the game's own guide has to
// run.
TEST(TapHandPanel, TwoTapsAreGuidedCutsAndTheThirdHandsTheKnifeOver) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return UIMgr::S()->FindPanel(UIID::TapHandPanel) != nullptr; }, 20));
    RunFor(1);
    KnifeControl& knife = *KnifeControl::S();
    EXPECT_EQ(knife.currentType(), CutType::GuideStop);
    for (int tap = 0; tap < 2; ++tap) {
        TapAt(Vec2(10, 10));
        // A guided tap lasts less than a second: the knife goes to GuideTap at once and is back at
        // GuideStop after the wait.
        EXPECT_EQ(knife.currentType(), CutType::GuideTap);
        RunFor(1);
        EXPECT_EQ(knife.currentType(), CutType::GuideStop);
    }
    EXPECT_FALSE(GuideMgr::IsGuideFinish(1));
    TapAt(Vec2(10, 10));
    // The third tap goes straight to TapCut, the ordinary cutting, and does not return to
    // GuideStop.
    EXPECT_EQ(knife.currentType(), CutType::TapCut);
    RunFrames(2);
    EXPECT_EQ(UIMgr::S()->FindPanel(UIID::TapHandPanel), nullptr);
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
}

}  // namespace
}  // namespace Zeb::Testing
