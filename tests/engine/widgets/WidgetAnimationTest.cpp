/*
 * Plays show, hide, looping and typing animations on widgets built from JSON and checks what can
 * be seen of them: scale, position, text and the order of events. The dialog tests share one list,
 * to which the dialog's callbacks add a word as they fire, so a missing, doubled or misplaced
 * event fails the comparison at the end. Time moves on through the frames that a test runs, so
 * values are read after a chosen number of frames or seconds.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/animation/AnimatedElement.h"
#include "engine/widgets/animation/LoopingTween.h"
#include "engine/widgets/animation/WidgetTweens.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

class WidgetAnimationTest : public WidgetFixture {
protected:
    AnimatedElement& BuildDialog() {
        Build(R"({"name": "Dialog", "components": {"AnimatedElement": {"startHidden": true, "target": "Frame"}},
                  "children": [{"name": "Frame", "rect": {"size": 300}, "components": {"Image": {}, "Button": {}}}]})");
        auto& dialog = Get<AnimatedElement>("Dialog");
        const auto note = [this](const char* event) { return [this, event] { m_Events.emplace_back(event); }; };
        dialog.onShowStart += note("show");
        dialog.onShowFinish += note("shown");
        dialog.onHideStart += note("hide");
        dialog.onHideFinish += note("hidden");
        Get<Button>("Dialog/Frame").onClick += note("click");
        return dialog;
    }

    std::vector<std::string> m_Events;
};

TEST_F(WidgetAnimationTest, AnElementPopsInByNameAndTakesNoClickOnItsWayOut) {
    BuildDialog();
    SceneObject& frame = At("Dialog/Frame");
    EXPECT_FALSE(IsReachable(frame));
    // With the time scale at 0 the dialog must still reach full size below, so its animation
    // cannot depend on scaled time.
    Clock::SetTimeScale(0);

    AnimatedElement::ShowNamed("Dialog", "Another category");
    AnimatedElement::ShowNamed("Dialog");
    RunFrames(2);
    EXPECT_LT(frame.transform().localScale().x, 0.95F);
    RunFor(0.25);
    EXPECT_EQ(frame.transform().localScale(), Vec3(1));
    Tap(frame);

    AnimatedElement::HideNamed("Dialog");
    AnimatedElement::HideNamed("Dialog");
    Tap(frame);
    // The frame still counts as reachable while it hides, so the tap above reached for a widget
    // that was there. That "click" stands only once in the list shows the button ignored it.
    EXPECT_TRUE(IsReachable(frame));
    RunFor(0.25);
    EXPECT_THAT(m_Events, ElementsAre("show", "shown", "click", "hide", "hidden"));
    EXPECT_EQ(Get<CanvasGroup>("Dialog").alpha(), 0);
    EXPECT_FALSE(IsReachable(frame));
}

TEST_F(WidgetAnimationTest, AnAnimationThatIsCutShortNeverFinishes) {
    auto& dialog = BuildDialog();
    dialog.Show(true);
    dialog.Hide();
    RunFrames(3);
    dialog.Show();
    // Far longer than an animation takes, so that a hide still running underneath would have time
    // to add "hidden" to the list.
    RunFor(1);
    EXPECT_THAT(m_Events, ElementsAre("show", "shown", "hide", "show", "shown"));
    EXPECT_EQ(At("Dialog/Frame").transform().localScale(), Vec3(1));
}

TEST_F(WidgetAnimationTest, ALoopingTweenRunsOnlyWhilePlayingAndActive) {
    Build(R"({"name": "Hand", "rect": {"size": 50, "y": 100},
              "components": {"LoopingTween": {"move": [0, 60, 0], "ease": "Linear", "playing": false}}})");
    const auto heightAfter = [&](double seconds) {
        RunFor(seconds);
        return Get<RectTransform>("Hand").anchoredPosition().y;
    };
    EXPECT_EQ(heightAfter(0.5), 100);
    Get<LoopingTween>("Hand").Play();
    // The hand rises 60 units in a second and then turns back: after 1.25 seconds it stands at 100
    // + 60 - 15 = 145. Starting over from the bottom would give 115.
    EXPECT_NEAR(heightAfter(1.25), 145, 1.1);
    At("Hand").SetActive(false);
    EXPECT_NEAR(heightAfter(0.5), 145, 1.1);
    At("Hand").SetActive(true);
    // Goes on from where it stopped, still downwards: 145 - 60 * 0.25 = 130. The half second spent
    // inactive is not made up.
    EXPECT_NEAR(heightAfter(0.25), 130, 1.1);
    Get<LoopingTween>("Hand").Pause();
    EXPECT_NEAR(heightAfter(0.5), 130, 1.1);
}

TEST_F(WidgetAnimationTest, TypingShowsWholeCharacters) {
    Build(R"({"name": "Label", "components": {"Text": {}}})");
    auto& label = Get<Text>("Label");
    std::vector<std::string> shown;
    Tweens::Type(label, "水果", 1).WhenStepped([&] {
        // Notes a text only when it differs from the last one, as many steps show the same text.
        // Each of the two characters takes three bytes in UTF-8, so a cut between bytes would add
        // a broken string to the list.
        if (shown.empty() || shown.back() != label.text()) shown.push_back(label.text());
    });
    RunFor(1.1);
    EXPECT_THAT(shown, ElementsAre("", "水", "水果"));
}

}  // namespace
}  // namespace Zeb::Testing
