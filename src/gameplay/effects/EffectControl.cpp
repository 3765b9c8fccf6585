/*
 * Draws particle effects from named pools, and restarts effects that callers hold themselves.
 * `InitMgr` fills the pools from the player's fruit records and has to run before the pooled
 * effects are asked for. `Launch` gives each drawn object a `ParticleCtrller`, which sends it back
 * when it has run out, so nothing here keeps track of a playing effect. The static methods do
 * without the pools.
 */
#include "gameplay/effects/EffectControl.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "engine/system/EngineLog.h"
#include "gameplay/effects/ParticleCtrller.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/pool/GameObjectPoolMgr.h"

namespace Zeb {
namespace {

constexpr int CUT_POOL_LIMIT = 10;
constexpr int CUT_POOL_START = 2;

/// Null when the pool has nothing to give.
SceneObject* Launch(std::string_view name, SceneObject* parent) {
    SceneObject* effect = GameObjectPoolMgr::S()->Allocate(name);
    if (!effect) return nullptr;
    // An object that has been through the pool before may still have its controller, hence get or
    // add.
    effect->GetOrAddComponent<ParticleCtrller>();
    effect->SetParent(parent);
    return effect;
}

}  // namespace

void EffectControl::InitMgr() {
    m_ResLoader.reset(ResLoader::Allocate("EffectControl"));
    GameObjectPoolGroup& pools = GameObjectPoolMgr::S()->group();
    const auto addPool = [&](std::string_view name, int limit, int start) {
        // Several fruit may share an effect.
        if (!IsEffectName(name) || pools.HasPool(name)) return;
        pools.AddPool(name, m_ResLoader->LoadSync<Template>(name), limit, start);
    };
    // Pointers to members, so that one loop reads all three effect names from each fruit.
    for (const auto name :
         {&FruitInfo::m_ParticleJuice, &FruitInfo::m_ParticleSparging, &FruitInfo::m_ParticleClastic}) {
        for (const auto& fruit : PlayerInfoMgr::data()->m_FruitInfoList) {
            addPool((*fruit).*name, CUT_POOL_LIMIT, CUT_POOL_START);
        }
    }
    addPool(GOLDS_EFFECT, 1, 1);
    addPool(DIAMONDS_EFFECT, 1, 1);
}

void EffectControl::PlayEffect(SceneObject* parent, Vec3 localPosition, std::string_view name) {
    if (name == NO_EFFECT) return EngineLog::Error(std::string(name) + "is not Exist");
    if (SceneObject* effect = Launch(name, parent)) {
        // Set once `Launch` has attached the effect, so that both count from this parent and
        // replace what the last use left.
        effect->transform().SetLocalPosition(localPosition);
        effect->transform().SetLocalScale(Vec3(1));
    }
}

void EffectControl::PlayDropMoney(MoneyEffect effect) {
    if (effect == MoneyEffect::Golds) Launch(GOLDS_EFFECT, &object());
    if (effect == MoneyEffect::Diamonds) Launch(DIAMONDS_EFFECT, &object());
}

void EffectControl::PlayParticleSystem(SceneObject& effect, Vec3 position, SceneObject* parent) {
    effect.SetParent(parent);
    effect.transform().SetPosition(position);
    effect.SetActive(true);
    RestartParticles(effect, Search::IncludeInactive);
}

void EffectControl::PlayParticleSystem(SceneObject& effect, Vec3 position, Vec3 eulerAngles, SceneObject* parent) {
    PlayParticleSystem(effect, position, parent);
    effect.transform().SetEulerAngles(eulerAngles);
}

void EffectControl::PlayParticleSystem(SceneObject& effect, SceneObject& parent) {
    effect.SetParent(&parent);
    effect.transform().SetPosition(parent.transform().position());
    // Nothing here activates the effect, so only systems that are already active start again.
    RestartParticles(effect, Search::ActiveOnly);
}

void EffectControl::RestartParticles(SceneObject& root, Search search) {
    for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>(search)) {
        // `Stop` ends the emission, `Clear` removes the particles still in flight, and `Play`
        // starts from none.
        system->Stop();
        system->Clear();
        system->Play();
    }
}

}  // namespace Zeb
