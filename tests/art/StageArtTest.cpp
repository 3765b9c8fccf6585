/*
 * Puts art on a preview stage and measures it, first for drawing cost and then for particle
 * behaviour. Draw stages a list of includes, captures one picture, clears the scene and hands back
 * the counts, so one measurement does not pile onto the next. The road test uses it twice over, to
 * find the costliest fruit and then to judge whole roads.
 */
#include <gtest/gtest.h>

#include "core/Prelude.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "preview/Stage.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

constexpr std::array FRUITS{"Watermelon", "Orange",    "Apple",   "Lemon",      "Kiwi",        "Banana",
                            "Peach",      "Pineapple", "Coconut", "Strawberry", "DragonFruit", "Starfruit"};

Json Item(const std::string& name, Vec3 position = {}) {
    return Json::Object{{"include", name}, {"position", ToJson(position)}};
}

Graphics::Statistics Draw(const Json::Array& items) {
    Preview::Stage(items);
    Graphics::CaptureScreen();
    Scene::Clear();
    return Graphics::statistics();
}

TEST(StageArtTest, EveryRoadWithItsFruitStaysWithinTheDrawingBudget) {
    // A player may own one fruit only, so the line may be made of the heaviest.
    const char* heaviest = *std::ranges::max_element(FRUITS, {}, [](const char* fruit) {
        // max_element asks for this key twice in every comparison, so a fruit is drawn more than
        // once; on a tie the earlier fruit wins.
        return Draw({Item("GamePlayRoot"), Item(fruit)}).triangles;
    });
    // Closer than any two fruit ride, so that as many as possible are in view.
    constexpr float SPACING = 2.3F;
    for (int road = 0; road < 6; ++road) {
        // The two road pieces lie 44 apart, so four fronts 11 apart sample a whole period of the
        // road sliding past.
        for (const float front : {-10.0F, 1.0F, 12.0F, 23.0F}) {
            Json::Array items{Item("GamePlayRoot")};
            for (const float z : {front, front - 44}) items.push_back(Item(fmt::format("Road{}", road), {0, 0, z}));
            // The line runs from z = 6 down to 6 - 2.3 * 13 = -23.9.
            for (int i = 0; i < 14; ++i) items.push_back(Item(heaviest, {0, 0.2F, 6 - SPACING * i}));

            const Graphics::Statistics drawn = Draw(items);
            const auto where = fmt::format("road {} at {} with {}", road, front, heaviest);
            EXPECT_GT(drawn.triangles, 10'000) << where;
            EXPECT_LT(drawn.triangles, 40'000) << where;
            EXPECT_LT(drawn.drawCalls, 25) << where;
        }
    }
}

TEST(StageArtTest, EveryEffectEmitsAndThenEndsByItself) {
    Json::Array items{Item("GoldCoins"), Item("MagicGem"), Item("Eff_Click")};
    for (const std::string fruit : FRUITS) {
        for (const char* effect : {"Juice", "Spray", "Bits"}) items.push_back(Item(fruit + effect));
    }
    const auto systems = Preview::Stage(items).GetComponentsInChildren<ParticleSystem>();
    // 3 + 12 * 3 = 39 items need at least 39 systems; with none found, the loops below would pass
    // without checking anything.
    ASSERT_GE(systems.size(), items.size());

    Testing::RunFrames(6);
    for (const ParticleSystem* system : systems) EXPECT_GT(system->particleCount(), 0) << system->object().path();
    Testing::RunFrames(120);
    for (const ParticleSystem* system : systems) EXPECT_FALSE(system->isPlaying()) << system->object().path();
}

}  // namespace
}  // namespace Zeb
