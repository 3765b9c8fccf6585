/*
 * Plays small clips on instantiated figures and reads the pose of the child "Arm" after simulated
 * time has passed. The fixture is itself the asset source, so clip names in a figure's JSON come
 * back to its Load. The same clips are driven by a ClipPlayer, by an Animator's states and through
 * a Skeleton.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

constexpr float CLOSE = 1e-3F;

/// Two clips that move a child called "Arm": "Raise" once, from y 0 to 4 in two seconds, and "Grow" over and over.
class AnimationTest : public testing::Test, public AssetSource {
protected:
    AssetRef<Asset> Load(std::string_view path, std::type_index) override {
        // The first track names a child no figure has; it must be passed over without stopping the
        // Arm track. An ease shapes the stretch that leads up to its key.
        const char* raise = R"({"tracks": [{"path": "Missing", "keys": [{"time": 0}]}, {"path": "Arm", "keys": [
            {"time": 0}, {"time": 1, "value": [0, 2, 0]}, {"time": 2, "value": [0, 4, 0], "ease": "InQuad"}]}]})";
        const char* grow = R"({"loops": true, "tracks": [{"path": "Arm", "property": "Scale", "keys": [
            {"time": 0, "value": 1}, {"time": 1, "value": 3}]}]})";
        return std::make_shared<AnimationClip>(FromJson<AnimationClip>(Json::Parse(path == "Raise" ? raise : grow)));
    }
    Json ReadTemplate(std::string_view) override { return {}; }

    // Takes the inside of the components object as JSON text. The template is given the fixture as
    // its source, so it must not load anything after the test has ended.
    AssetRef<Template> Figure(const std::string& components) {
        const std::string text = R"({"children": [{"name": "Arm"}], "components": {)" + components + "}}";
        return std::make_shared<Template>("Figure", Json::Parse(text), this);
    }
};

TEST_F(AnimationTest, AClipPlaysThroughItsKeysAndCanBeHeldAtAPoint) {
    SceneObject& figure = Instantiate(*Figure(R"("ClipPlayer": {"clip": "Raise", "clips": {"up": "Raise"}})"));
    ClipPlayer& player = *figure.GetComponent<ClipPlayer>();
    const Transform& arm = figure.child(0).transform();
    EXPECT_EQ(player.clip()->length(), 2);
    RunFor(1.5);
    // Half way from key 1 to key 2 InQuad gives 0.5² = 0.25, so y is 2 + 2 * 0.25 = 2.5.
    EXPECT_NEAR(arm.position().y, 2.5F, CLOSE);
    RunFor(1);
    EXPECT_EQ(arm.position().y, 4);
    EXPECT_FALSE(player.isPlaying());

    EXPECT_FALSE(player.Play("down"));
    ASSERT_TRUE(player.Play("up"));
    // A quarter of two seconds is 0.5 s, where y is 1; speed 0 then holds it there.
    player.SetNormalizedTime(0.25F);
    player.SetSpeed(0);
    RunFor(3);
    EXPECT_NEAR(arm.position().y, 1, CLOSE);
}

TEST_F(AnimationTest, AnAnimatorFollowsItsStatesAndFreezesOnOneFrame) {
    SceneObject& figure = Instantiate(*Figure(R"("Animator": {"layers": [{"states": [
        {"name": "Enter", "clip": "Raise", "speed": 2, "next": "Idle"}, {"name": "Idle", "clip": "Grow"}]}]})"));
    Animator& animator = *figure.GetComponent<Animator>();
    const Transform& arm = figure.child(0).transform();
    // At speed 2 Enter lasts one second. Idle then runs for 1.5 s, which is half way through its
    // second round, so the scale is 2 while y stays where Raise left it.
    RunFor(2.5);
    EXPECT_EQ(animator.currentState(), "Idle");
    EXPECT_EQ(arm.position().y, 4);
    EXPECT_NEAR(arm.localScale().x, 2, 0.05F);

    // The figure has one layer, number 0, so layer 1 is refused.
    EXPECT_FALSE(animator.Play("Enter", 1));
    ASSERT_TRUE(animator.Play("Enter", 0, 0.5F));
    // The arm stood at 4 before, so the frozen animator must still apply the new starting pose, y
    // 2.
    animator.SetFrozen(true);
    RunFor(2);
    EXPECT_NEAR(arm.position().y, 2, CLOSE);
}

TEST_F(AnimationTest, ASkeletonReplacesItsFigure) {
    const auto data = std::make_shared<SkeletonData>();
    data->bones = Figure("");
    data->animations["up"] = std::static_pointer_cast<AnimationClip>(Load("Raise", typeid(AnimationClip)));
    SceneObject& holder = SceneObject::Create("Holder");
    auto& skeleton = holder.AddComponent<Skeleton>();
    skeleton.SetData(data);
    skeleton.Rebuild();
    skeleton.player()->Play("up");
    RunFor(1);
    EXPECT_NEAR(holder.Find("Figure/Arm")->transform().position().y, 2, CLOSE);
    // The copy brings the figure along as a child and must not build a second one beside it.
    EXPECT_EQ(Instantiate(holder).childCount(), 1);

    skeleton.SetData(nullptr);
    skeleton.Rebuild();
    RunFrames();
    EXPECT_EQ(holder.childCount(), 0);
}

}  // namespace
}  // namespace Zeb::Testing
