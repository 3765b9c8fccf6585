/*
 * Tests message boxes, tips, the exit panel, panel chains and screen transitions through the real
 * panel system. Panels are opened, given time to come in, tapped or sent events, and then looked
 * up by their ID to see which are still open. The message box doubles as the sample panel for
 * tips, chains and the colour fade.
 */
#include "core/events/KeyCodeEventInfo.h"
#include "engine/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/Images.h"
#include "ui/UIFixture.h"
#include "ui/registry/UIDataTable.h"
#include "ui/toolkit/panels/MsgBox.h"
#include "ui/toolkit/panels/PanelChain.h"
#include "ui/toolkit/panels/TipsPanel.h"
#include "ui/toolkit/panels/TransitionHelper.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

class PanelKitTest : public UIFixture {
protected:
    AbstractPanel& box() const { return *Handle(ui.FindPanel(EngineUI::MsgBoxPanel)); }
    bool IsOpen(UIKey uiID) const { return ui.FindPanel(uiID) != nullptr; }

    /// What can be read on the message box, once it has come in.
    std::vector<std::string> BoxTexts() const {
        RunFor(0.5);
        std::vector<std::string> texts;
        for (const Text* label : box().object().GetComponentsInChildren<Text>()) texts.push_back(label->text());
        return texts;
    }
};

TEST_F(PanelKitTest, AMessageBoxShowsItsStyleAndForgetsEarlierListeners) {
    std::string answers;
    // Makes a listener that adds its letter to `answers`, so the string records who was called and
    // in what order.
    const auto note = [&](char answer) { return [&answers, answer] { answers += answer; }; };
    MsgBox::S()->Show("Title", "Body", true, MsgBoxUIStyle::S_Context_OK, note('a'), note('b'));
    EXPECT_THAT(BoxTexts(), ElementsAre("Body", "OK"));
    Tap(FieldObject(box(), "m_CenterButton"));
    EXPECT_FALSE(IsOpen(EngineUI::MsgBoxPanel));

    MsgBox::S()->Show("Title", "Body", true, MsgBoxUIStyle::S_Title_YesNo, note('c'), nullptr, "", "No");
    EXPECT_THAT(BoxTexts(), ElementsAre("No", "OK", "Title"));
    // The second box has no cancel listener. Had 'b' survived from the first box, this tap would
    // make the answers "ab".
    Tap(FieldObject(box(), "m_CancelButton"));
    EXPECT_FALSE(IsOpen(EngineUI::MsgBoxPanel));
    EXPECT_EQ(answers, "a");
}

TEST_F(PanelKitTest, AnAnswerMayAskTheNextQuestion) {
    // The listener opens the box again while its own tap is still being handled, and closing the
    // first question must not take the second one with it.
    MsgBox::S()->Show("", "First", true, MsgBoxUIStyle::S_Context_OK,
                      [] { MsgBox::S()->Show("", "Second", true, MsgBoxUIStyle::S_Context_OK); });
    RunFor(0.5);
    Tap(FieldObject(box(), "m_CenterButton"));
    EXPECT_THAT(BoxTexts(), ElementsAre("Second", "OK"));
}

TEST_F(PanelKitTest, OnlyAModalBoxTakesTheInputOfPanelsBelow) {
    const SceneObject& below = OpenAndSettle(EngineUI::MaskPanel).object();
    for (const bool modal : {true, false}) {
        MsgBox::S()->CreateBuilder().SetModal(modal).Show();
        RunFor(0.5);
        // The point (20, 20) lies outside the box, so the panel below is hit there unless the
        // modal box takes the input.
        EXPECT_EQ(GraphicRaycaster::TopmostAt({20, 20}) == &below, !modal);
    }
}

TEST_F(PanelKitTest, ATipClosesOnlyAtATapWhollyOutsideItWhileItIsOnTop) {
    MsgBox::S()->CreateBuilder().Show();
    RunFor(0.5);
    box().object().AddComponent<TipsPanel>();
    const Vec2 inside(360, 700), outside(20, 20);
    // One drag leaves the tip and the other enters it. Neither is wholly outside, so neither may
    // close it.
    for (const auto& [from, to] : {std::pair(inside, outside), std::pair(outside, inside)}) {
        PressAt(from);
        MovePointerTo(to);
        ReleasePointer();
    }
    // With another panel on top, a tap outside the tip must leave the tip open as well.
    ui.OpenTopPanel(EngineUI::MaskPanel);
    TapAt(outside);
    ui.ClosePanelAsUIID(EngineUI::MaskPanel);
    EXPECT_TRUE(IsOpen(EngineUI::MsgBoxPanel));

    // TipsPanel was added just once, so the second round shows that a closed box is used again
    // with the component still on it and still working.
    for (int showing = 0; showing < 2; ++showing) {
        TapAt(outside);
        EXPECT_FALSE(IsOpen(EngineUI::MsgBoxPanel));
        MsgBox::S()->CreateBuilder().Show();
        RunFor(0.5);
    }
}

TEST_F(PanelKitTest, TheExitPanelBringsItsMaskAndAnswersTheBackKey) {
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(EngineUI::ExitPanel, std::nullopt, "Common/ExitPanel");
    OpenAndSettle(EngineUI::ExitPanel);
    EXPECT_TRUE(IsOpen(EngineUI::MaskPanel));
    KeyCodeEventInfo key;
    // The back key is marked as handled and closes the exit panel together with its mask, so no
    // panel is left on top. The panel has to be opened again for the OK button.
    EventSystem::S()->Send(EngineEventID::BackKeyDown, &key);
    EXPECT_TRUE(key.IsProcess());
    EXPECT_EQ(ui.FindTopPanel(), NO_PANEL);

    EXPECT_FALSE(Application::isQuitRequested());
    Tap(FieldObject(OpenAndSettle(EngineUI::ExitPanel), "m_OkButton"));
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(PanelKitTest, AChainShowsItsNewestPanelOnly) {
    PanelChain chain;
    chain.Open(EngineUI::MaskPanel);
    RunFrames();
    AbstractPanel& first = *Handle(ui.FindPanel(EngineUI::MaskPanel));
    // Naming the panel it comes from makes the chain hide that panel; closing the new one shows it
    // again.
    chain.Open(EngineUI::MsgBoxPanel, &first);
    RunFrames();
    EXPECT_FALSE(first.customVisibleFlag());

    chain.CloseTopPanel();
    EXPECT_FALSE(IsOpen(EngineUI::MsgBoxPanel));
    EXPECT_TRUE(first.customVisibleFlag());
    chain.CloseTopPanel();
    // Two panels were opened and this is the third close, so an empty chain must put up with the
    // call.
    chain.CloseTopPanel();
    EXPECT_EQ(ui.FindTopPanel(), NO_PANEL);
}

TEST_F(PanelKitTest, TheColourFadeChangesPanelsWhileTheScreenIsCovered) {
    auto request = TransitionHelper::CreateBuilder();
    request.SetPrePanel(&OpenAndSettle(EngineUI::MaskPanel)).SetNeedClosePrePanel(true);
    // No transition panel has been chosen, so opening the request only logs an error. That error
    // is expected and cleared, and the same request is then handed to the fade as its argument.
    request.SetNextPanelUIID(EngineUI::MsgBoxPanel).Open();
    EXPECT_TRUE(log.Has("Not Find UIData for UIID:100004"));
    log.Clear();

    ui.OpenTopPanel(EngineUI::ColorFadeTransition, nullptr, EventArgs::Of(request));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(EngineUI::MsgBoxPanel); }, 1));
    // At the first frame with the next panel open, the centre shows the plain fade colour, (247,
    // 129, 65), and the previous panel is already closed. The change of panels is thus hidden from
    // the player.
    EXPECT_EQ(glm::ivec3(Images::PixelAt(Graphics::CaptureScreen(), 360, 640)), glm::ivec3(0xF7, 0x81, 0x41));
    EXPECT_FALSE(IsOpen(EngineUI::MaskPanel));
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(EngineUI::ColorFadeTransition); }, 1));
}

}  // namespace
}  // namespace Zeb::Testing
