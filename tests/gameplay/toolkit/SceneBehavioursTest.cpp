/*
 * Builds tiny scenes from JSON, lets simulated time pass with RunFor or RunFrames and checks where
 * the toolkit's behaviours have left their objects. Each scene names its components and their
 * settings, so the expected positions and counts can be worked out from the JSON. The tolerances
 * leave room for whole frames and for the physics step.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "gameplay/toolkit/ModelShow3D.h"
#include "gameplay/toolkit/Spawners.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

// Passes no asset source, so the scenes are made of objects and components alone.
SceneObject& Build(std::string_view json) {
    return Instantiate(Template("Test", Json::Parse(json), nullptr));
}

TEST(SceneBehavioursTest, MoversFollowSpinAndStopAtAWall) {
    SceneObject& root = Build(R"({"children": [
        {"name": "Cart", "position": [0, 3, 0], "components": {
            "ObjectMove": {"speed": 5}, "BoxCollider": {}, "RigidBody": {"gravityScale": 0}}},
        {"name": "Wall", "position": [0, 3, 6], "components": {"BoxCollider": {}}},
        {"name": "Eye", "components": {"FollowTarget": {"m_Target": "Cart", "m_Offset": [1, 2, 0], "m_Axis": [1, 0, 1]}}},
        {"name": "Fan", "components": {"RotateForever": {"m_Duration": 8}}}]})");
    // Enabled twice, it must still turn at its own pace.
    root.Find("Fan")->SetActive(false);
    root.Find("Fan")->SetActive(true);
    // At speed 5 the cart would reach z = 10 in 2 seconds; the wall at 6 holds it near 5.
    RunFor(2);

    const float cartZ = root.Find("Cart")->transform().position().z;
    EXPECT_NEAR(cartZ, 5, 0.5);
    // The zero in m_Axis leaves height out: y is the offset's 2, not 3 + 2. Along x and z the
    // target is followed.
    EXPECT_LT(glm::distance(root.Find("Eye")->transform().position(), Vec3(1, 2, cartZ)), 0.05);
    // A turn takes 8 seconds, so 2 seconds make 90 degrees, and backwards that reads as 270. Had
    // the second activation doubled the speed, it would be 180.
    EXPECT_NEAR(root.Find("Fan")->transform().localEulerAngles().z, 270, 1);
}

TEST(SceneBehavioursTest, EveryThirdEntryShowsACopyForAWhile) {
    SceneObject& root = Build(R"({"children": [{"name": "Spark"}], "components": {
        "BoxCollider": {"isTrigger": true},
        "CollisionEnterCreate": {"createGameObject": "Spark", "collisionMaxNum": 3, "desTime": 1}}})");
    RunFrames();
    for (int entry = 1; entry <= 7; ++entry) {
        root.GetComponent<CollisionEnterCreate>()->OnTriggerEnter(*root.GetComponent<Collider>());
        // Whole-number division: entries 1 and 2 leave the original Spark alone, 3 to 5 make two
        // children, 6 and 7 make three.
        EXPECT_EQ(root.childCount(), 1 + entry / 3);
    }
    // Child 0 is the original, which stays hidden as a pattern; child 2 is the second copy.
    EXPECT_FALSE(root.child(0).activeSelf());
    EXPECT_TRUE(root.child(2).activeSelf());
    // Just past the desTime of 1 second, when both copies are gone and the original remains.
    RunFor(1.1);
    EXPECT_EQ(root.childCount(), 1);
}

TEST(SceneBehavioursTest, AutoDisableCountsFromTheLastActivation) {
    SceneObject& flash = Build(R"({"components": {"AutoDisableBehaviour": {"m_DelayTime": 1}}})");
    RunFor(0.8);
    flash.SetActive(false);
    flash.SetActive(true);
    // By now 1.6 seconds have passed since the first activation but 0.8 since the second. Another
    // 0.3 makes 1.1, past the delay of 1.
    RunFor(0.8);
    EXPECT_TRUE(flash.activeSelf());
    RunFor(0.3);
    EXPECT_FALSE(flash.activeSelf());
}

TEST(SceneBehavioursTest, ModelsOnShowStandApartAndTakeTheirCamerasWithThem) {
    constexpr auto SHOW = R"({"children": [
        {"name": "Picture", "rect": {}, "components": {"RawImage": {}}},
        {"name": "Lens", "components": {"Camera": {"layers": [9]}}}], "components": {
        "ModelShow3D": {"m_Image": "Picture", "m_Camera": "Lens", "m_Config": {"m_Size": [64, 32], "m_Depth": 16}}}})";
    SceneObject& first = Build(SHOW);
    // A handle, unlike a plain pointer, can still be asked after the object is destroyed, which
    // the last check relies on.
    const Handle<SceneObject> firstCamera = first.GetComponent<ModelShow3D>()->cameraRoot();
    const SceneObject* secondCamera = Build(SHOW).GetComponent<ModelShow3D>()->cameraRoot();

    // Each show moves its camera 100 further along x, so that one camera does not picture the
    // other's model.
    EXPECT_EQ(firstCamera->transform().position().x, 100);
    EXPECT_EQ(secondCamera->transform().position().x, 200);
    // 64 / 32 from m_Size, not the shape of the screen.
    EXPECT_EQ(firstCamera->GetComponent<Camera>()->aspect(), 2);
    EXPECT_EQ(first.GetComponentInChildren<RawImage>()->texture(),
              firstCamera->GetComponent<Camera>()->targetTexture());
    EXPECT_EQ(firstCamera->GetComponent<Camera>()->targetTexture()->format(), TextureFormat::RgbaHalf);
    Json eightBits = Json::Parse(SHOW);
    // Without m_Format the texture is RgbaHalf, as checked above; this name selects eight bits a
    // channel.
    eightBits["components"]["ModelShow3D"]["m_Config"]["m_Format"] = "ARGB32";
    SceneObject& plain = Instantiate(Template("Test", eightBits, nullptr));
    EXPECT_EQ(plain.GetComponentInChildren<RawImage>()->texture()->format(), TextureFormat::Rgba8);

    Destroy(&first);
    // Gives the destruction time to take effect and reach the camera.
    RunFrames(2);
    EXPECT_FALSE(firstCamera);
}

}  // namespace
}  // namespace Zeb::Testing
