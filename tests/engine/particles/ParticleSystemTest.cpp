/*
 * Builds particle systems from JSON settings, runs simulated time in measured amounts, then counts
 * the live particles or asks whether the system still plays. Checks within a test build on one
 * another, so a changed run time shifts the results after it. The last test judges motion, size
 * and colour from a captured screen, where world x and y are also pixel x and y.
 */
#include "../render/Pictures.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Zeb::Testing {
namespace {

ParticleSystem& AddSystem(const std::string& settings, SceneObject* parent = nullptr) {
    const Json description = Json::Parse(R"({"components": {"ParticleSystem": {"particles": {)" + settings + "}}}}");
    return *Instantiate(Template("Effect", description, nullptr), parent).GetComponent<ParticleSystem>();
}

TEST(Particles, ComeAfterTheDelayAtTheirRateAndInBursts) {
    ParticleSystem& system = AddSystem(R"("startDelay": 0.5, "duration": 1, "lifetime": 2, "rate": 10,
                                          "bursts": [{"time": 0, "count": 5}, {"time": 0.5, "count": 100}],
                                          "maxParticles": 50)");
    // Emission starts at 0.5 s. At 0.75 s the burst of 5 and 2.5 from the rate, rounded down, make
    // 7. By 1.05 s the burst of 100 has come, cut off at maxParticles. Its particles, born at 1.0
    // s, live until 3.0 s, so the system still plays at 2.95 s but not at 3.05 s.
    RunFor(0.45);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying());
    RunFor(0.3);
    EXPECT_EQ(system.particleCount(), 7);
    RunFor(0.3);
    EXPECT_EQ(system.particleCount(), 50);
    RunFor(1.9);
    EXPECT_TRUE(system.isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(system.isPlaying());
}

TEST(Particles, ALoopWindsDownWhenToldAndStartsAfreshWhenEnabledAgain) {
    ParticleSystem& system =
        AddSystem(R"("loop": true, "duration": 2, "lifetime": 0.5, "bursts": [{"time": 0, "count": 3}])");
    // Just past the start of the third round, so only its burst is alive. These particles keep the
    // system playing until they die at 4.5 s, even with emission off.
    RunFor(4.1);
    EXPECT_EQ(system.particleCount(), 3);
    system.SetLoop(false);
    system.SetEmissionEnabled(false);
    EXPECT_TRUE(system.isPlaying());
    RunFor(0.5);
    EXPECT_FALSE(system.isPlaying());

    system.object().SetActive(false);
    system.SetEmissionEnabled(true);
    system.object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(system.particleCount(), 3);
}

TEST(Particles, ControlsReachTheSystemsBelow) {
    ParticleSystem& parent = AddSystem(R"("playOnEnable": false)");
    const ParticleSystem& child =
        AddSystem(R"("playOnEnable": false, "loop": true, "rate": 10, "lifetime": 5)", &parent.object());
    const auto countAfter = [&](void (ParticleSystem::*control)(), double seconds) {
        (parent.*control)();
        RunFor(seconds);
        return child.particleCount();
    };
    EXPECT_EQ(countAfter(&ParticleSystem::Pause, 1), 0);
    EXPECT_EQ(countAfter(&ParticleSystem::Play, 1.05), 10);
    // Ten seconds is twice the lifetime, so an unchanged count shows that a pause stops ageing as
    // well as emission.
    EXPECT_EQ(countAfter(&ParticleSystem::Pause, 10), 10);
    EXPECT_EQ(countAfter(&ParticleSystem::Play, 1), 20);
    EXPECT_EQ(countAfter(&ParticleSystem::Stop, 1), 20);
    EXPECT_EQ(countAfter(&ParticleSystem::Clear, 1), 0);
}

TEST(Particles, FlyFallAndChangeOverLifeAtTheirObjectsScale) {
    AddFlatCamera();
    const std::string settings = R"("shape": "Cone", "angle": 0, "bursts": [{"count": 1}], "lifetime": 2, "speed": 7,
        "gravity": 4, "size": 1, "sizeOverLife": [1, 3], "colorOverLife": ["#FF0000", "#0000FF"])";
    ParticleSystem& carried = AddSystem(settings);
    ParticleSystem& left = AddSystem(settings + R"(, "worldSpace": true)");
    for (const ParticleSystem* system : {&carried, &left}) {
        system->transform().SetLocalScale(Vec3(10));
        system->transform().SetPosition({20, 10, 0});
    }
    RunFor(1);
    carried.transform().SetPosition({70, 10, 0});
    left.transform().SetPosition({45, 10, 0});

    // After 1 s the dot has risen 7 - 4 / 2 = 5 units, times the scale of 10, from y 10 to 60.
    // Half its life is over, so it is twice its size, 20 across, and midway from red to blue. Only
    // the carried dot follows its object to x 70.
    const ImageData picture = Graphics::CaptureScreen();
    for (const int x : {20, 70}) {
        EXPECT_TRUE(Shows(picture, x, 60, {0.5F, 0, 0.5F, 1}));
        EXPECT_TRUE(Shows(picture, x + 7, 60, {0.5F, 0, 0.5F, 1}));
        EXPECT_TRUE(Shows(picture, x + 9, 69, BLACK)) << "the plain dot is round";
    }
    EXPECT_EQ(Graphics::statistics().drawCalls, 1);
}

}  // namespace
}  // namespace Zeb::Testing
