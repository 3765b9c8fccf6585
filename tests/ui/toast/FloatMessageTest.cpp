/*
 * Drives the floating messages through real frames and reads back which toasts hang under the
 * panel's root. ShowMsg brings up the panel by itself, toasts start one after another, and the
 * panel goes away once the last has ended.
 */
#include "engine/render/Screen.h"
#include "engine/widgets/events/Pointer.h"
#include "ui/UIFixture.h"
#include "ui/toast/FloatMessage.h"
#include "ui/toast/FloatMessagePanel.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

class FloatMessageTest : public UIFixture {
protected:
    FloatMessageTest() { RunFor(0.2); }

    AbstractPanel* panel() const { return ui.FindPanel(EngineUI::FloatMessagePanel); }
    SceneObject& toasts() const { return FieldObject(*Handle(panel()), "m_Root"); }
    std::vector<std::string> Flying() const {
        std::vector<std::string> texts;
        for (const Text* label : toasts().GetComponentsInChildren<Text>()) texts.push_back(label->text());
        return texts;
    }
};

TEST_F(FloatMessageTest, ToastsStartApartNewestFirstAndThePanelClosesAfterTheLast) {
    FloatMessage::S()->ShowMsg("A");
    RunFrames(2);
    FloatMessage::S()->ShowMsg("B");
    FloatMessage::S()->ShowMsg("C");
    RunFrames(3);
    EXPECT_THAT(Flying(), ElementsAre("A"));
    RunFrames(5);
    // B and C waited together, yet C starts first: the newest waiting message is taken next. B has
    // joined them 17 frames after A was shown.
    EXPECT_THAT(Flying(), ElementsAre("A", "C"));
    RunFrames(7);
    EXPECT_THAT(Flying(), ElementsAre("A", "C", "B"));

    ASSERT_TRUE(RunUntil([&] { return Flying().empty(); }, 2));
    RunFrames(2);
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(FloatMessageTest, AReusedToastIsSolidAboveThePlayAndLetsTapsThrough) {
    FloatMessage::S()->ShowMsg("First");
    RunFor(2);
    // "First" has ended by now, so "Again" is the only text found. The toast is measured on this
    // smaller screen, where 480 is three quarters of the height.
    Screen::SetSize(360, 640);
    FloatMessage::S()->ShowMsg("Again");
    RunFor(0.5);
    SceneObject& toast = toasts().child(0);
    EXPECT_THAT(Flying(), ElementsAre("Again"));
    EXPECT_GE(toast.GetComponent<Graphic>()->alpha(), 1);
    EXPECT_THAT(RectTransform::Of(&toast)->screenRect().size(), IsAt(230, 36));
    EXPECT_GT(CenterOf(toast).y, 480);
    EXPECT_FALSE(Pointer::IsOverUI(CenterOf(toast)));
}

TEST_F(FloatMessageTest, SurvivesItsPanelBeingDestroyedAndFallsSilentAtQuit) {
    FloatMessage::S()->ShowMsg("Lost");
    RunFor(0.3);
    // The panel is destroyed while "Lost" is still flying. Opened again directly, it takes its
    // message from the event arguments and shows nothing of the old one.
    ui.DestroyAllPanel();
    RunFrames();
    ui.OpenPanel(EngineUI::FloatMessagePanel, EventArgs::Of("Argument"));
    RunFor(0.3);
    MonoSingleton::setIsApplicationQuit(true);
    // With the quit flag set this call adds no toast, so "Argument" stays alone.
    FloatMessage::S()->ShowMsg("Late");
    EXPECT_THAT(Flying(), ElementsAre("Argument"));
}

}  // namespace
}  // namespace Zeb::Testing
