/*
 * Runs scene objects, transforms and tasks through simulated frames and checks the order of the
 * hooks and the state that is left. Probe components note their hooks in one shared list, s_Calls,
 * and TakeCalls empties it, so an expectation sees the calls made since the last take. A test
 * whose set-up makes calls of its own takes and drops them first. The task tests count steps in a
 * local variable that their coroutines hold by reference, so it must outlive them.
 */
#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/scene/Scene.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> s_Calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(s_Calls, {});
}

/// Notes each hook as "name.hook", and does what a test has planned for it.
class Probe : public Component {
public:
    // Keyed by the hook alone, without the object's name. A plan is not removed once it has run,
    // so it runs again at each later call of its hook.
    std::map<std::string, std::function<void()>> plans;

private:
    void Note(const std::string& hook) {
        // Asking first keeps the lookup from adding an empty function, whose call would throw. A
        // plan that throws leaves its hook out of the list, since the note comes after it.
        if (plans.contains(hook)) plans[hook]();
        // After the plan, so that the sanitizer sees an object that was freed under its own hook.
        s_Calls.push_back(object().name() + "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Behaves as Probe does; only its type differs, so that typeid can single it out in the quit
// order.
class LastProbe : public Probe {};

Probe& MakeProbe(const std::string& name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent).AddComponent<Probe>();
}

// Compares the three numbers as a distance, also for angles: 359.9999 and 0 would not match,
// though they are nearly the same turn.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3F) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Scene, HooksFollowActivationAndDestruction) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    const Handle<Probe> probe = &MakeProbe("a", &parent);
    RunFrames();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    // Awake and OnEnable run inside SetActive, before it returns, while Start waits for the next
    // frame.
    parent.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.Enable"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Start", "a.Update", "a.Late"));

    // The frame spent disabled adds no Update or Late, and enabling again does not repeat Awake or
    // Start.
    probe->SetEnabled(false);
    RunFrames();
    probe->SetEnabled(true);
    // Destroy only marks the object: the handle still holds, and one more Update and Late come
    // before Disable and Destroy, though two frames are run.
    Destroy(&parent);
    EXPECT_TRUE(probe);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Disable", "a.Enable", "a.Update", "a.Late", "a.Disable", "a.Destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->enabled(), NullHandleError);
}

TEST(Scene, AnObjectMayDestroyItselfFromAnyHook) {
    for (const std::string hook : {"Awake", "Enable", "Start", "Update", "Late", "Disable", "Destroy"}) {
        SceneObject& parent = SceneObject::Create("parent");
        parent.SetActive(false);
        const Handle<Probe> probe = &MakeProbe("a", &parent);
        MakeProbe("sibling", &parent);
        // Set while the parent is inactive, so that even a plan for Awake is in place before that
        // hook runs. The plan destroys the parent, and the probe with it, from inside the probe's
        // own hook.
        probe->plans[hook] = [&parent] { DestroyNow(&parent); };
        parent.SetActive(true);
        RunFrames();
        // For "Disable" and "Destroy" this call is what sets off the plan, so the parent is
        // destroyed while its child is already on its way out.
        DestroyNow(probe);
        RunFrames();
        EXPECT_EQ(Scene::CountObjects(), 0U) << hook;
        EXPECT_EQ(std::ranges::count(TakeCalls(), "a.Destroy"), 1) << hook;
    }
}

TEST(Scene, TheFrameGoesOnAfterAnExceptionAndAChangeToTheList) {
    const LogCapture log;
    Probe& a = MakeProbe("a");
    Probe& b = MakeProbe("b");
    MakeProbe("c");
    RunFrames();
    TakeCalls();
    // b loses its turn in the very round that is under way, so "b.Update" is missing. "a.Update"
    // is missing because the throw skips the note, yet a still gets its LateUpdate.
    a.plans["Update"] = [&b] {
        b.SetEnabled(false);
        throw std::runtime_error("spilt juice");
    };
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b.Disable", "c.Update", "a.Late", "c.Late"));
    EXPECT_THAT(log.errors(), ElementsAre("runtime_error: spilt juice"));
}

TEST(Scene, DelayedDestructionAndStallsUseGameTime) {
    const Handle<SceneObject> object = &SceneObject::Create("a");
    Destroy(object, 1);
    // A stall of 100 seconds counts as one step of MAX_DELTA_TIME, so the delay of one second is
    // not used up by it.
    SimulatedTime::S().Advance(100);
    RunFrames();
    EXPECT_FLOAT_EQ(Clock::deltaTime(), Clock::MAX_DELTA_TIME);
    Clock::SetTimeScale(0);
    RunFor(5);
    EXPECT_TRUE(object);
    Clock::SetTimeScale(1);
    // 0.7 seconds are less than the delay; the shortened step of the stalled frame makes up the
    // rest. The five seconds at time scale 0 add nothing.
    RunFor(0.7);
    EXPECT_FALSE(object);
}

TEST(Scene, QuitNoticesKeepTheOrderThatWasFixed) {
    // Created first, so the order of creation cannot be what puts it last.
    SceneObject::Create("last").AddComponent<LastProbe>();
    MakeProbe("other");
    Scene::SetQuitOrder({typeid(LastProbe)});
    TakeCalls();
    Frame::Quit();
    // Both objects hear of the quit before either is taken down; then each is disabled and
    // destroyed in turn, in the same order.
    EXPECT_THAT(TakeCalls(), ElementsAre("other.Quit", "last.Quit", "other.Disable", "other.Destroy", "last.Disable",
                                         "last.Destroy"));
}

TEST(Scene, FindsAndOrdersObjects) {
    SceneObject& top = SceneObject::Create("top");
    SceneObject& a = SceneObject::Create("a", &top);
    SceneObject& b = SceneObject::Create("b", &top);
    Probe& deep = MakeProbe("deep", &b);
    EXPECT_EQ(Scene::Find("b/deep"), &deep.object());
    EXPECT_EQ(Scene::FindComponent<Probe>(), &deep);
    // Hides deep as well, though only its parent is inactive. The search from the scene passes it
    // over, while the search from top still finds it.
    b.SetActive(false);
    EXPECT_EQ(Scene::Find("deep"), nullptr);
    EXPECT_EQ(Scene::FindComponent<Probe>(), nullptr);
    EXPECT_EQ(top.Find("b/deep"), &deep.object());

    b.SetSiblingIndex(0);
    EXPECT_EQ(a.siblingIndex(), 1);
    b.SetAsLastSibling();
    EXPECT_EQ(&top.child(0), &a);
    // deep lies below top, so this would close a ring; the call leaves top without a parent.
    top.SetParent(&deep.object());
    EXPECT_EQ(top.parent(), nullptr);
}

TEST(Transform, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale(Vec3(2));
    SceneObject& child = SceneObject::Create("child");
    child.transform().SetPosition({1, 0, 0});

    // The local (1, 0, 0) stays: scaled by 2 it is (2, 0, 0), turned by 90 degrees about z (0, 2,
    // 0), and moved by the parent (10, 2, 0).
    child.SetParent(&parent, Keep::Local);
    ExpectNear(child.transform().position(), {10, 2, 0});
    parent.transform().SetLocalPosition({20, 0, 0});
    child.SetParent(nullptr, Keep::World);
    ExpectNear(child.transform().localPosition(), {20, 2, 0});
    ExpectNear(child.transform().localEulerAngles(), {0, 0, 90});
    ExpectNear(child.transform().localScale(), Vec3(2));
}

TEST(Transform, EulerAnglesSurviveARoundTrip) {
    for (const Vec3 angles : {Vec3(10, 20, 30), Vec3(350, 180, 270), Vec3(0, 0, 359), Vec3(89, 45, 0)}) {
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        // Rotations are compared because several sets of angles can give the same one.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles))), 1, 1e-6);
    }
    ExpectNear(ToEuler(FromEuler({-10, 20, -30})), {350, 20, 330});
}

Task Count(int& steps) {
    ++steps;
    co_await Seconds(1);
    ++steps;
}

// Steps reach 1 at once and 2 after a second; the second Count adds the third after the end of
// that frame and the fourth a second later.
Task CountTwice(int& steps) {
    co_await Count(steps);
    co_await EndOfFrame();
    co_await Count(steps);
}

TEST(Task, WaitsForTimeAndForOtherTasks) {
    int steps = 0;
    const TaskHandle task = MakeProbe("a").StartTask(CountTwice(steps));
    EXPECT_EQ(steps, 1);
    RunFor(0.9);
    EXPECT_EQ(steps, 1);
    RunFor(0.2);
    EXPECT_EQ(steps, 3);
    RunFor(1);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(task.isDone());
    EXPECT_EQ(TaskScheduler::count(), 0U);
}

Task DestroyOwner(Component& owner, int& steps) {
    co_await NextFrame();
    DestroyNow(&owner.object());
    // The coroutine runs on to its next wait after destroying its owner, so the owner must still
    // be readable here. The name "a" adds 1. The wait that follows does not return.
    steps += static_cast<int>(owner.object().name().size());
    co_await NextFrame();
    steps = -1;
}

Task Fail() {
    co_await NextFrame();
    throw std::runtime_error("bruised");
}

Task AwaitFailure(int& steps) {
    co_await Fail();
    steps = -1;
}

TEST(Task, EndsWithItsOwnerOrAnException) {
    const LogCapture log;
    int steps = 0;
    Probe& doomed = MakeProbe("a");
    doomed.StartTask(DestroyOwner(doomed, steps));
    Probe& blinking = MakeProbe("b");
    blinking.StartTask(Count(steps));
    // Ends the Count task after its first step, and activating the object again does not bring it
    // back. That step and the 1 from DestroyOwner make the 2 expected below.
    blinking.object().SetActive(false);
    blinking.object().SetActive(true);
    blinking.StartTask(AwaitFailure(steps));
    RunFor(2);
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(log.errors(), ElementsAre("runtime_error: bruised"));
    EXPECT_EQ(TaskScheduler::count(), 0U);
}

}  // namespace
}  // namespace Zeb::Testing
