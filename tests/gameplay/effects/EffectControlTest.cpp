#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "gameplay/effects/EffectControl.h"
#include "resources/pool/GameObjectPoolMgr.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

TEST(EffectControlTest, ALoopingEffectRunsItsTimeFadesOutAndLoopsAgainNextTime) {
    const auto smoke = std::make_shared<Template>("Smoke", Json::Parse(R"({"components": {"ParticleSystem": {
        "particles": {"loop": true, "startDelay": 0.2, "lifetime": 1, "duration": 2, "rate": 30}}}})"),
                                                  nullptr);
    GameObjectPoolMgr::S()->AddPool("Smoke", AssetRef<Template>(smoke), 1, 1);
    SceneObject& chimney = SceneObject::Create("Chimney");

    for (int play = 0; play < 2; ++play) {
        EffectControl::S()->PlayEffect(&chimney, {0, 2, 0}, "Smoke");
        const auto* system = chimney.GetComponentInChildren<ParticleSystem>();
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(system->transform().position(), Vec3(0, 2, 0));

        RunFor(3.1);
        EXPECT_NEAR(system->particleCount(), 30, 2) << "play " << play;
        RunFor(0.6);
        EXPECT_NEAR(system->particleCount(), 15, 2);
        RunFor(0.6);
        EXPECT_EQ(chimney.childCount(), 0);
    }
}

TEST(EffectControlTest, AnUnknownEffectIsOnlyLogged) {
    const LogCapture log;
    EffectControl::S()->PlayEffect(nullptr, {}, "0");
    EffectControl::S()->PlayEffect(nullptr, {}, "Smoke");
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"0is not Exist", "Allocate Not Find Pool:Smoke"}));
}

}  // namespace
}  // namespace Zeb::Testing
