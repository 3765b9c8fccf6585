/*
 * Builds scene objects from JSON component descriptions, runs simulated time, and checks
 * positions, velocities, resting states and contact reports. Rays are cast straight after a
 * change, with no frame run in between, while bodies and contacts need time to pass. Contacts are
 * gathered by a listener component that writes them down as text and can run a callback. Expected
 * numbers follow from a physics step of 0.02 s and frames of 1/60 s.
 */
#include <gmock/gmock.h>

#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

constexpr const char* SLICE = R"("CylinderCollider": {"radius": 1, "length": 0.2, "layer": "Debris"},
                                 "RigidBody": {"isKinematic": true, "drag": 0.1, "angularDrag": 0.5})";
constexpr const char* ENDLESS_FLOOR = R"("PlaneCollider": {"layer": "Ground"})";
// The centre half a unit down puts the top face at y 0, level with the endless floor.
constexpr const char* BOX_FLOOR = R"("BoxCollider": {"size": [40, 1, 200], "center": [0, -0.5, 0], "layer": "Ground"})";
constexpr const char* BALL = R"("SphereCollider": {}, "RigidBody": {})";

SceneObject& Make(const std::string& name, Vec3 position, const std::string& components,
                  SceneObject* parent = nullptr) {
    SceneObject& object =
        Instantiate(Template(name, Json::Parse(R"({"components": {)" + components + "}}"), nullptr), parent);
    object.transform().SetLocalPosition(position);
    return object;
}

// Names the first thing met going down from y 10. The added 0.01 keeps a height a hair below zero
// from being printed as "-0.0".
std::string HitFromAbove(float x, float z = 0) {
    const auto hit = Physics::Raycast({{x, 10, z}, -AXIS_Y});
    return hit ? fmt::format("{} at {:.1f}", hit->collider->object().name(), hit->point.y + 0.01F) : "nothing";
}

// The normal points from the other collider towards the listener: a ball landing on a floor gets
// one pointing up, the floor one pointing down. The line is stored before the callback runs,
// because the callback may destroy the object that owns this log.
struct ContactLog : Component, ContactListener {
    void OnCollisionEnter(const Contact& contact) override {
        lines.push_back(
            fmt::format("hit {} from {}", contact.other.object().name(), contact.normal.y > 0 ? "above" : "below"));
        then();
    }
    void OnTriggerEnter(Collider& other) override { lines.push_back("met " + other.object().name()); }

    std::vector<std::string> lines;
    Callback<> then;
};

TEST(Physics, RaysHitTheNearestShapeWhereItIsNow) {
    SceneObject& line = SceneObject::Create("Line");
    SceneObject& box = Make("Box", {}, R"("BoxCollider": {"size": [2, 2, 3], "center": [0, 1, 0]})", &line);
    Make("Slice", {0, 3, 0}, SLICE, &box);
    Make("Ball", {5, 1, 0}, R"("SphereCollider": {"radius": 1})");
    Make("Log", {9, 1, 0}, R"("CylinderCollider": {"radius": 1, "length": 8})");
    // The slice stands in the ray's way, from y 2 to 4, yet the box below it is what the ray
    // reports. At x 5.6 the ball's surface is at 1 + sqrt(1 - 0.36) = 1.8. The log lies along z,
    // so it reaches to z 4.
    EXPECT_EQ(HitFromAbove(0), "Box at 2.0");
    EXPECT_EQ(HitFromAbove(5.6F), "Ball at 1.8");
    EXPECT_EQ(HitFromAbove(9, 3.9F), "Log at 2.0");
    EXPECT_EQ(HitFromAbove(0, 1.6F), "nothing");
    // The box top is 8 units below the start, just out of reach.
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, -AXIS_Y}, 7.9F));
    EXPECT_FALSE(Physics::Raycast({{0, 2.1F, 0}, AXIS_Y}));
    EXPECT_EQ(Physics::Raycast({{0, 1, 0}, -AXIS_Y}).value().distance, 0);

    Make("Floor", {}, ENDLESS_FLOOR);
    line.transform().SetPosition({0, 0, 20});
    line.transform().SetLocalScale({1, 2, 1});
    box.transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_EQ(HitFromAbove(0), "Floor at 0.0");
    // The parent's scale doubles the top from 2 to 4. The quarter turn lays the side of 3 along x,
    // so 1.4 is inside now, though it would have been outside the side of 2.
    EXPECT_EQ(HitFromAbove(1.4F, 20), "Box at 4.0");
    box.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(HitFromAbove(0, 20), "Floor at 0.0");
}

TEST(Physics, ForceModesMassAndDrag) {
    const std::pair<ForceMode, float> speeds[] = {{ForceMode::Force, 0.5F},
                                                  {ForceMode::Acceleration, 2},
                                                  {ForceMode::Impulse, 25},
                                                  {ForceMode::VelocityChange, 100}};
    // One call acts for a single step of 0.02 s, however long the run. Force gives 100 / 4 * 0.02
    // = 0.5 and Acceleration 100 * 0.02 = 2. Impulse divides by the mass only, and VelocityChange
    // by nothing.
    for (const auto& [mode, speed] : speeds) {
        auto& body = *Make("Body", {}, R"("RigidBody": {"mass": 4, "gravityScale": 0})").GetComponent<RigidBody>();
        body.AddForce({100, 0, 0}, mode);
        RunFor(0.1);
        EXPECT_FLOAT_EQ(body.velocity().x, speed) << EnumName(mode);
        body.SetDrag(1);
        RunFor(1);
        EXPECT_NEAR(body.velocity().x / speed, std::exp(-1), 0.02) << EnumName(mode);
    }
}

TEST(Physics, BodiesMoveEvenlyInFramesWithoutAStep) {
    SceneObject& ball = Make("Ball", {}, R"("RigidBody": {"gravityScale": 0})");
    ball.GetComponent<RigidBody>()->SetVelocity({6, 0, 0});
    RunFrames(3);
    // At 6 units a second a frame covers 0.1. Steps are longer than frames, so about one frame in
    // six has no step, and a body moved only by steps would stand still in it.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.transform().position().x;
        RunFrames();
        EXPECT_NEAR(ball.transform().position().x - before, 0.1F, 1e-3F);
    }
}

TEST(Physics, PushedSlicesLandOnTheFloorRideTheLineAndCanBePutBack) {
    for (const char* floorShape : {ENDLESS_FLOOR, BOX_FLOOR}) {
        SCOPED_TRACE(floorShape);
        SceneObject& floor = Make("Floor", {}, floorShape);
        SceneObject& line = SceneObject::Create("Line");
        Tweens::MoveBy(line.transform(), Axis::Z, 5.5F, 1).Eased(Ease::Linear).Forever(Looping::Incremental);
        for (int i = 0; i < 20; ++i) Make("Slice", {0, 1, 0}, SLICE, &line);
        RunFor(0.5);
        EXPECT_EQ(Physics::MovingBodyCount(), 0);

        const auto slices = line.GetComponentsInChildren<RigidBody>();
        for (RigidBody* slice : slices) {
            slice->SetKinematic(false);
            // The push acts high above the centre and mostly along z, which makes the slices
            // tumble about x.
            const Vec3 push(Random::Range(-50, 50), Random::Range(70, 100), Random::Range(100, 200));
            slice->AddForceAtPoint(push, {0, 10, 0});
        }
        RunFrames(3);
        EXPECT_GT(slices[0]->angularVelocity().x, 1);
        EXPECT_TRUE(RunUntil([] { return Physics::MovingBodyCount() == 0; }, 8));
        for (RigidBody* slice : slices) {
            // A slice is 0.2 thick, so a centre at 0.1 means that it has fallen flat. Its local z
            // would drop by 5.5 a second if the moving line did not carry it along.
            EXPECT_NEAR(slice->transform().position().y, 0.1F, 0.05F);
            EXPECT_THAT(slice->transform().localPosition().z, testing::AllOf(testing::Gt(0), testing::Lt(8)));
        }

        slices[0]->AddForce({0, 3, 0}, ForceMode::Impulse);
        RunFor(0.2);
        EXPECT_GT(slices[0]->transform().position().y, 0.3F);
        // Once kinematic, the body must leave the transform where it was put, down to the exact
        // value.
        slices[0]->transform().SetLocalPosition({0, 1, 0});
        slices[0]->SetKinematic(true);
        RunFor(0.2);
        EXPECT_EQ(slices[0]->transform().localPosition(), Vec3(0, 1, 0));
        // Both go before the next pass, which would otherwise still have this floor under its
        // slices.
        DestroyNow(&line);
        DestroyNow(&floor);
    }
}

TEST(Physics, ARestingBodyWakesWhenItIsHitOrLosesItsFloor) {
    SceneObject& floor = Make("Floor", {}, BOX_FLOOR);
    auto& ball = *Make("Ball", {0, 0.5F, 0}, BALL).GetComponent<RigidBody>();
    ASSERT_TRUE(RunUntil([&] { return ball.isResting(); }, 2));
    floor.SetActive(false);
    RunFor(1);
    // A body left at rest would still hang at 0.5.
    EXPECT_LT(ball.transform().position().y, -1);

    DestroyNow(&ball.object());
    floor.SetActive(true);
    auto& other = *Make("Other", {0, 0.5F, 0}, BALL).GetComponent<RigidBody>();
    ASSERT_TRUE(RunUntil([&] { return other.isResting(); }, 2));
    Make("Thrown", {-2, 0.5F, 0}, BALL).GetComponent<RigidBody>()->SetVelocity({8, 0, 0});
    RunFor(1);
    EXPECT_GT(other.transform().position().x, 0.5F);
}

TEST(Physics, BothSidesHearOnceOfATriggerAndOfACollision) {
    auto& floor = Make("Floor", {}, ENDLESS_FLOOR).AddComponent<ContactLog>();
    auto& gate = Make("Gate", {0, 3, 0}, R"("BoxCollider": {"isTrigger": true})").AddComponent<ContactLog>();
    // It overlaps the gate but neither has a body, so the gate must not report it. It stands about
    // 0.64 off the ball's path, out of the ball's reach.
    Make("BodilessPost", {0.45F, 3, 0.45F}, R"("SphereCollider": {"radius": 0.1})");
    auto& ball = Make("Ball", {0, 5, 0}, BALL).AddComponent<ContactLog>();
    RunFor(3);
    EXPECT_THAT(ball.lines, ElementsAre("met Gate", "hit Floor from above"));
    EXPECT_THAT(floor.lines, ElementsAre("hit Ball from below"));

    SceneObject& shot = Make("Shot", {0, 3, -5}, R"("SphereCollider": {}, "RigidBody": {"isKinematic": true})");
    // There and back takes the shot through the gate twice, and each entry counts.
    Tweens::Move(shot.transform(), Axis::Z, 5, 1).Repeat(2, Looping::Yoyo);
    RunFor(3);
    EXPECT_THAT(gate.lines, ElementsAre("met Ball", "met Shot", "met Shot"));
}

TEST(Physics, AListenerMayDestroyBothSides) {
    const LogCapture log;
    SceneObject& floor = Make("Floor", {}, ENDLESS_FLOOR);
    // Both balls land in the same step. The first callback destroys its ball and the floor, so the
    // second contact must be dropped: its callback would destroy the floor again. The second ball
    // then falls on, the one body still moving.
    for (const float x : {0.0F, 3.0F}) {
        SceneObject& ball = Make("Ball", {x, 1, 0}, BALL);
        ball.AddComponent<ContactLog>().then = [&] {
            DestroyNow(&ball);
            DestroyNow(&floor);
        };
    }
    RunFor(1);
    EXPECT_EQ(Physics::MovingBodyCount(), 1);
    EXPECT_THAT(log.errors(), ElementsAre());
}

}  // namespace
}  // namespace Zeb::Testing
