/*
 * Tests widgets that change a label or a bar over time. The label tests share one pattern: put the
 * widget on a fresh Text, give it a target, let time pass and read the text.
 */
#include "ui/UIFixture.h"
#include "ui/toolkit/labels/NumberUpdateAnim.h"
#include "ui/toolkit/labels/ProgressWidgets.h"
#include "ui/toolkit/labels/TextCountChanger.h"
#include "ui/toolkit/labels/TimeLabel.h"

namespace Zeb::Testing {
namespace {

class LabelTest : public UIFixture {
protected:
    template <class T>
    T& MakeLabel() {
        Build(R"({"name": "Label", "components": {"Text": {}}})");
        return At("Label").AddComponent<T>();
    }
    // The comma runs the frames first and only then reads the text.
    std::string TextAfter(double seconds) const { return RunFor(seconds), Get<Text>("Label").text(); }
};

TEST_F(LabelTest, ANumberCountsEvenlyAndEndsOnItsLatestTarget) {
    auto& counter = MakeLabel<NumberUpdateAnim>();
    counter.InitLabel(0, "$");
    counter.SetTargetValue(600, 1.01F);
    EXPECT_EQ(TextAfter(0.5), "$300");
    // A new target during a count changes neither pace nor end time, so the 9 seconds have no
    // effect. At 600 a second, another 0.25 seconds lead from 300 to 450, and when the first
    // count's time is up the label lands on 300.
    counter.SetTargetValue(300, 9);
    EXPECT_EQ(TextAfter(0.25), "$450");
    EXPECT_EQ(TextAfter(0.3), "$300");

    counter.SetTargetValue(7, 0.001F);
    // With time stopped even a count of a millisecond makes no progress; one frame at normal speed
    // then finishes it.
    Clock::SetTimeScale(0);
    EXPECT_EQ(TextAfter(0.1), "$300");
    Clock::SetTimeScale(1);
    EXPECT_EQ(TextAfter(1.0 / FRAMES_PER_SECOND), "$7");
}

TEST_F(LabelTest, ACountPopsOnlyFromAboveZero) {
    auto& label = MakeLabel<TextCountChanger>();
    // Going from 0 to 4 leaves the scale at 1, as the old count was not above zero. Going from 4
    // to 5 pops to 1.2.
    for (const auto& [count, scale] : {std::pair(0, 1.0), std::pair(4, 1.0), std::pair(5, 1.2)}) {
        label.SetCount(count, true);
        EXPECT_EQ(TextAfter(0.3), std::to_string(count));
        EXPECT_NEAR(label.transform().localScale().x, scale, 0.01);
    }
}

TEST_F(LabelTest, ACountDownReportsOnceAsItPassesZero) {
    auto& label = MakeLabel<TimeLabel>();
    int reached = 0;
    label.OnTimeReach = [&] { ++reached; };
    label.setZeroPretect(true);
    label.SetTime(2);
    // Seconds are rounded down: 1.5 left reads 00:01 and 0.5 left reads 00:00. The report waits
    // until the time has really run out, and does not come again.
    EXPECT_EQ(TextAfter(0.5), "00:01");
    EXPECT_EQ(TextAfter(1), "00:00");
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(TextAfter(3), "00:00");
    EXPECT_EQ(reached, 1);
}

TEST_F(LabelTest, BarsFillInTurnAndTogglesSwapTheirPictures) {
    Build(R"({"name": "Bar", "rect": {"size": [400, 40]},
        "components": {"MultiStepProgressBar": {"m_AutoBiild": true, "m_TargetImages": ["A", "B"]},
                       "Toggle": {}, "ToggleExtend": {"m_EnableStateRoot": "A", "m_DisableStateRoot": "B"}},
        "children": [{"name": "A", "rect": {"width": 100}, "components": {"Image": {}}},
                     {"name": "B", "rect": {"width": 300}, "components": {"Image": {}}}]})");
    // The bars share the progress by width: 0.625 of 400 is 250, of which A takes 100 and B the
    // other 150 of its 300.
    Get<MultiStepProgressBar>("Bar").setProgress(0.625F);
    EXPECT_EQ(Get<Image>("Bar/A").fillAmount(), 1);
    EXPECT_EQ(Get<Image>("Bar/B").fillAmount(), 0.5F);

    // The toggle starts off and shows B; the tap at the end of the first round turns it on for the
    // second.
    for (const bool on : {false, true}) {
        EXPECT_EQ(At("Bar/A").activeSelf(), on);
        EXPECT_EQ(At("Bar/B").activeSelf(), !on);
        Tap(At("Bar"));
    }
}

}  // namespace
}  // namespace Zeb::Testing
