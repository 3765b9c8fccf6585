/*
 * Plays tweens and timelines in simulated time and compares positions, callback order and the
 * number of live tweens with values worked out by hand. The fixture supplies one object to move
 * and a list in which callbacks leave their names. Most cases build a tween, run time to a chosen
 * moment and look at the object, while others run one very long frame to see that events inside it
 * are neither lost nor reordered.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

constexpr float CLOSE = 1e-3F;

class TweenTest : public testing::Test {
protected:
    // Linear easing makes the position proportional to the time, which is what the expected
    // numbers in the tests rely on.
    Tween Slide(float to, float seconds) { return Tweens::Move(m_Transform, Axis::X, to, seconds).Eased(Ease::Linear); }
    float x() const { return m_Transform.position().x; }
    // The returned callback holds a copy of the name but points to the fixture, whose list it
    // appends to when it fires.
    Callback<> Note(std::string event) {
        return [this, event] { m_Events.push_back(event); };
    }
    // Moves the clock by the largest step a frame may take, so that much of a short tween falls
    // into a single frame.
    static void RunLongFrame() {
        SimulatedTime::S().Advance(Clock::MAX_DELTA_TIME);
        RunFrames();
    }

    // Has to stay above m_Transform, which is initialized from it.
    SceneObject& m_Object = SceneObject::Create("Moved");
    Transform& m_Transform = m_Object.transform();
    std::vector<std::string> m_Events;
};

TEST(Ease, CurvesPassThroughKnownPointsWithoutJumps) {
    // Easing, time and expected share of the way. The first row is the default easing, which has
    // covered 0.75 at half time; tests that set no easing count on that. Shares above 1 are
    // overshoot.
    const std::tuple<Easing, double, double> points[] = {
        {{}, 0.5, 0.75},
        {{Ease::InCirc}, 0.6, 0.2},
        {{Ease::OutExpo}, 0.1, 0.5},
        {{Ease::OutSine}, 1.0 / 3, 0.5},
        {{Ease::InQuart}, 0.5, 0.0625},
        {{Ease::InOutCubic}, 0.75, 0.9375},
        {{Ease::OutBack}, 0.5, 1.0877},
        {{Ease::OutBounce}, 1.5 / 2.75, 0.75},
        {{Ease::OutElastic, 0.1F, 0.2F}, 0.1, 1.5},
    };
    for (const auto& [easing, time, share] : points) EXPECT_NEAR(easing(time), share, CLOSE) << EnumName(easing.ease);

    for (const Ease ease : EnumValues<Ease>()) {
        // Compares neighbouring samples, so a curve made of several pieces is caught if the pieces
        // do not meet.
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Easing{ease}(i / 1000.0), Easing{ease}((i + 1) / 1000.0), 0.05) << EnumName(ease) << i;
        }
    }
}

TEST_F(TweenTest, ReadsItsStartWhenItFirstRunsAndEndsExactly) {
    const Tween tween = Slide(0.3F, 1).Delayed(1).WhenStarted(Note("start")).WhenDone(Note("done"));
    RunFor(0.5);
    // Moved during the delay, so the slide starts from 10.3 and is at 5.3 halfway. Had it read its
    // start when it was made, it would be near 0.15.
    m_Transform.SetPosition({10.3F, 2, 0});
    RunFor(1);
    EXPECT_NEAR(x(), 5.3F, CLOSE);
    RunFor(1);
    EXPECT_EQ(m_Transform.position(), Vec3(0.3F, 2, 0));
    EXPECT_THAT(m_Events, ElementsAre("start", "done"));
    EXPECT_FALSE(tween.isAlive());
}

TEST_F(TweenTest, LoopsRestartTurnBackOrGoOnAloneAndInTimelines) {
    // Looping, x at 1.25 s and x at the end, for four loops from 0 to 4. A quarter into the second
    // loop Restart is at 1, Yoyo is on its way back at 3 and Incremental is at 4 + 1. Yoyo ends at
    // 0 because the number of loops is even.
    const std::tuple<Looping, float, float> cases[] = {
        {Looping::Restart, 1, 4}, {Looping::Yoyo, 3, 0}, {Looping::Incremental, 5, 16}};
    for (const bool inTimeline : {false, true}) {
        for (const auto& [looping, inSecondLoop, atEnd] : cases) {
            SCOPED_TRACE(EnumName(looping) + (inTimeline ? " timeline" : ""));
            m_Transform.SetPosition({});
            const Tween tween =
                inTimeline ? Tweens::NewTimeline().Then(Slide(2, 0.5F)).Then(Slide(4, 0.5F)) : Slide(4, 1);
            tween.Repeat(4, looping);
            RunFor(1.25);
            EXPECT_NEAR(x(), inSecondLoop, CLOSE);
            RunFor(3);
            EXPECT_EQ(x(), atEnd);
            EXPECT_EQ(Tweens::Count(), 0);
        }
    }
}

TEST_F(TweenTest, PausesKillsAndCompletes) {
    const Tween endless = Tweens::MoveBy(m_Transform, Axis::X, 1, 1).Eased(Ease::Linear).Forever(Looping::Incremental);
    endless.WhenDone(Note("endless"));
    RunFor(2.5);
    endless.Pause();
    RunFor(1);
    endless.Play();
    RunFor(1);
    endless.Kill();
    // Completing a killed tween does nothing: x stays at 2.5 + 1, without the paused second, and
    // "endless" is never noted.
    endless.Complete();
    RunFor(1);
    EXPECT_NEAR(x(), 3.5F, CLOSE);

    // Completing the timeline jumps through its parts in order, with their callbacks, before any
    // frame runs.
    Tweens::NewTimeline().Then(Slide(1, 5).WhenDone(Note("first"))).Then(Slide(9, 5)).WhenDone(Note("all")).Complete();
    EXPECT_EQ(x(), 9);
    EXPECT_THAT(m_Events, ElementsAre("first", "all"));
}

TEST_F(TweenTest, FollowsTheTimeScaleUnlessToldNotTo) {
    Clock::SetTimeScale(0);
    int count = 0;
    Slide(1, 1);
    Tweens::Between(nullptr, 20, 0, 1, [&](int value) { count = value; }).IgnoreTimeScale();
    RunFor(0.5);
    EXPECT_EQ(x(), 0);
    // Half the time at the default easing is 0.75 of the way from 20 to 0, which leaves 5.
    EXPECT_EQ(count, 5);
}

TEST_F(TweenTest, RotatesTheShortWayButKeepsExtraTurns) {
    // Start, target and expected turn in degrees. From 0 to 200 the short way is -160. The heading
    // of -780 equals -60, a turn of -90 from 30, and one whole extra turn makes it -450.
    const std::tuple<float, float, float> cases[] = {{0, 200, -160}, {-10, 10, 20}, {-50, 0, 50}, {30, -780, -450}};
    for (const auto& [from, to, turn] : cases) {
        m_Transform.SetLocalEulerAngles({0, 0, from});
        float last = from;
        float turned = 0;
        Tweens::RotateLocal(m_Transform, {0, 0, to}, 1).WhenStepped([&] {
            const float angle = m_Transform.localEulerAngles().z;
            // The remainder brings a step across the 360 degree seam back to its true small size,
            // for example from 359 to 1 as 2 instead of -358.
            turned += std::remainder(angle - std::exchange(last, angle), 360.0F);
        });
        // Runs past the end, so the tween is finished before the locals its callback refers to go
        // out of scope.
        RunFor(1.1);
        EXPECT_NEAR(turned, turn, 0.01F) << from << " to " << to;
    }
}

TEST_F(TweenTest, SpinsAboutTheObjectsOwnAxis) {
    m_Transform.SetLocalEulerAngles({0, 90, 0});
    Tweens::Spin(m_Transform, {0, 0, -360}, 1).Eased(Ease::Linear).Forever();
    RunFor(1.25);
    // The axis of the spin has to stay where it was, along world X, while the object's own X axis
    // has made a quarter turn beyond a full one.
    EXPECT_LT(glm::distance(m_Transform.TransformDirection(AXIS_Z), AXIS_X), CLOSE);
    EXPECT_LT(glm::distance(m_Transform.TransformDirection(AXIS_X), -AXIS_Y), CLOSE);
}

TEST_F(TweenTest, ATimelineAppendsJoinsAndInserts) {
    Color color;
    Tweens::NewTimeline()
        .Wait(1)
        .Then(Slide(2, 1).Delayed(1))
        .With(Tweens::Scale(m_Transform, 3, 2).Eased(Ease::Linear).Forever())
        .At(2, Tweens::Between(nullptr, Color::White(), Color::Clear(), 1, [&](Color value) { color = value; }))
        .Call(Note("end"))
        .Delayed(1);
    // The delay leaves 2.5 s of timeline. The slide runs from 2 to 3 and is halfway. The scale
    // joined at 1, where the slide's own delay begins, and has done 1.5 of 2 s. The fade began at
    // 2 and has covered 0.75 by the default easing.
    RunFor(3.5);
    EXPECT_NEAR(x(), 1, CLOSE);
    EXPECT_NEAR(m_Transform.localScale().y, 2.5F, CLOSE);
    EXPECT_NEAR(color.a, 0.25F, CLOSE);
    EXPECT_EQ(Tweens::Count(), 1);
    RunFor(0.6);
    // The timeline ends at 3 s, so a part set to go on forever counts for one pass in it.
    EXPECT_THAT(m_Events, ElementsAre("end"));
}

TEST_F(TweenTest, ALongFrameFiresEveryCallbackInOrderWithTheValuesOfItsMoment) {
    const auto noteX = [&] { m_Events.push_back(fmt::format("x={:.1f}", x())); };
    Tweens::NewTimeline()
        .Call(Note("begin"))
        .Then(Slide(1, 0.1F).WhenDone(noteX))
        .Then(Slide(0, 0.05F))
        .At(0.01F, Tweens::Wait(0.04F).WhenDone(noteX))
        .Forever()
        .WhenLooped(Note("loop"));
    RunLongFrame();
    // One round takes 0.15 s, with notes at 0, 0.05, 0.1 and 0.15, so this list needs a frame of
    // 0.3 to 0.35 s. The wait ends at 0.05, when x must read 0.5 and not its value at the end of
    // the frame.
    EXPECT_THAT(m_Events, ElementsAre("begin", "x=0.5", "x=1.0", "loop", "begin", "x=0.5", "x=1.0", "loop", "begin"));
}

TEST_F(TweenTest, ACallbackMayKillReplaceOrCompleteItsOwnTimeline) {
    Tween swing;
    const auto replace = [&] {
        swing.Kill();
        swing = Slide(5, 9).WhenStepped([&] { swing.Complete(); }).WhenDone(Note("second"));
    };
    swing = Tweens::NewTimeline().Then(Slide(1, 0.1F).WhenDone(replace)).Then(Slide(0, 0.1F)).WhenDone(Note("first"));
    RunLongFrame();
    // The killed timeline does not go on to its second slide, and the replacement does not move
    // before the next frame. Its first step then completes it, which puts x at 5.
    EXPECT_EQ(x(), 1);
    RunFrames();
    EXPECT_EQ(x(), 5);
    EXPECT_THAT(m_Events, ElementsAre("second"));
}

TEST_F(TweenTest, DiesQuietlyWithItsTargetEvenFromItsOwnCallback) {
    const LogCapture log;
    // From here on m_Object and m_Transform refer to destroyed things, so the checks below look at
    // counts, notes and the log instead of the position.
    Slide(1, 0.1F).Forever().WhenLooped([&] { DestroyNow(&m_Object); });
    Slide(1, 1).WhenDone(Note("later"));
    Slide(1, 1).Pause();
    Tweens::NewTimeline().Wait(5).Then(Slide(1, 1)).Forever();
    RunLongFrame();
    RunFor(2);
    EXPECT_EQ(Tweens::Count(), 0);
    EXPECT_THAT(m_Events, ElementsAre());
    EXPECT_THAT(log.errors(), ElementsAre());
}

TEST_F(TweenTest, KillAllOfFindsTimelinesAndSparesOtherTargets) {
    Slide(1, 1);
    Tweens::NewTimeline().Then(Slide(1, 1));
    const Tween other = Tweens::Scale(SceneObject::Create("Other").transform(), 2, 1);
    Tweens::KillAllOf(&m_Transform);
    EXPECT_EQ(Tweens::Count(), 1);
    EXPECT_TRUE(other.isPlaying());
}

TEST_F(TweenTest, ThrowingOrTimelessTweensDoNotHoldUpTheRest) {
    const LogCapture log;
    Tweens::Wait(1).WhenStepped([] { throw std::runtime_error("broken"); });
    Tweens::NewTimeline().Forever();
    Slide(1, 0).Forever();
    RunFrames(3);
    EXPECT_EQ(x(), 1);
    // Three frames ran but the message came once, so a tween that throws is dropped and not
    // stepped again.
    EXPECT_EQ(log.Count("broken"), 1);
    EXPECT_EQ(Tweens::Count(), 0);
}

}  // namespace
}  // namespace Zeb::Testing
