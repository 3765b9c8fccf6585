// The physics of one frame on a moving line from which a number of slices is cut loose every second.

#include <benchmark/benchmark.h>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/system/Clock.h"
#include "engine/system/Random.h"

namespace Zeb::Engine {
namespace {

// The slices are reused in a ring, so this number bounds how long one stays loose: at 26 a second
// each is taken back after about 6.5 seconds, at 14 after 12.
constexpr int SLICES_ON_THE_LINE = 168;
constexpr float FRAME_SECONDS = 1.0F / 60;
constexpr float LINE_SPEED = 3;

RigidBody& AddSlice(SceneObject& line) {
    SceneObject& slice = SceneObject::Create("Slice", &line);
    auto& collider = slice.AddComponent<CylinderCollider>();
    collider.SetRadius(1);
    collider.SetLength(0.2F);
    collider.SetCollisionLayer(CollisionLayer::Debris);
    auto& body = slice.AddComponent<RigidBody>();
    body.SetKinematic(true);
    body.SetDrag(0.1F);
    body.SetAngularDrag(0.5F);
    return body;
}

void CutLoose(RigidBody& slice) {
    // A reused slice may still be flying, so it is held while it is put back in place. It is let
    // go before the push, which is meant for a free body.
    slice.SetKinematic(true);
    slice.transform().SetPosition({0, 1, 0});
    slice.transform().SetLocalRotation(NO_ROTATION);
    slice.SetKinematic(false);
    slice.AddForceAtPoint(Vec3(Random::Range(-50, 50), Random::Range(70, 100), Random::Range(100, 200)), {0, 10, 0});
}

void PhysicsFrame(benchmark::State& state) {
    SceneObject::Create("Floor").AddComponent<PlaneCollider>().SetCollisionLayer(CollisionLayer::Ground);
    SceneObject& line = SceneObject::Create("Line");
    std::vector<RigidBody*> slices;
    while (slices.size() < SLICES_ON_THE_LINE) slices.push_back(&AddSlice(line));

    size_t next = 0;
    float slicesDue = 0;
    float unstepped = 0;
    double moving = 0;
    for ([[maybe_unused]] auto iteration : state) {
        line.transform().SetPosition(line.transform().position() + AXIS_Z * (LINE_SPEED * FRAME_SECONDS));
        // The fraction carries over between frames: 14 a second adds about 0.23 per frame, so a
        // slice is cut in every fourth or fifth frame. A rate of 0 cuts none.
        slicesDue += static_cast<float>(state.range()) * FRAME_SECONDS;
        for (; slicesDue >= 1; --slicesDue) CutLoose(*slices[next++ % slices.size()]);
        // Frames and physics steps differ in length, so time is saved up until a full step fits.
        // What remains is less than one step, which keeps the fraction passed on below from 0 up
        // to, but not including, 1.
        for (unstepped += FRAME_SECONDS; unstepped >= Clock::FIXED_DELTA_TIME; unstepped -= Clock::FIXED_DELTA_TIME) {
            Physics::Step(Clock::FIXED_DELTA_TIME);
        }
        Physics::ShowBetweenSteps(unstepped / Clock::FIXED_DELTA_TIME);
        moving += Physics::MovingBodyCount();
    }
    // The sum is divided by the number of iterations, which gives the mean count of moving bodies
    // per frame.
    state.counters["moving"] = {moving, benchmark::Counter::kAvgIterations};
    // The function runs anew for each rate, and slices left over would add to the next one's load.
    Scene::Clear();
}

BENCHMARK(PhysicsFrame)->ArgName("slicesPerSecond")->Arg(0)->Arg(5)->Arg(14)->Arg(26)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Zeb::Engine
