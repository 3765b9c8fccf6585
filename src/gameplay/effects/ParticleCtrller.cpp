/*
 * Times one pooled effect and hands it back. `OnEnable` starts the clock and undoes the previous
 * ending, `Update` counts, and past the running time each frame calls `DestroyEffectGradually`
 * until the object is recycled.
 */
#include "gameplay/effects/ParticleCtrller.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/system/Clock.h"
#include "resources/pool/GameObjectPoolMgr.h"

namespace Zeb {
namespace {

/// How long past its running time an effect may wait for its particles.
constexpr float GRACE_SECONDS = 5;

}  // namespace

void ParticleCtrller::Awake() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) {
        particle_systems.emplace_back(system);
        if (system->loop()) listLoopPs.emplace_back(system);
    }
    for (ClipPlayer* player : object().GetComponentsInChildren<ClipPlayer>()) particle_animations.emplace_back(player);
}

void ParticleCtrller::OnEnable() {
    m_Time = 0;
    CalcEffMaxTime();
    for (ParticleSystem* system : listLoopPs) system->SetLoop(true);
    for (ParticleSystem* system : particle_systems) system->SetEmissionEnabled(true);
}

void ParticleCtrller::CalcEffMaxTime() {
    float delay = 0;
    float lifetime = 0;
    float duration = 0;
    for (const ParticleSystem* system : particle_systems) {
        delay = std::max(delay, system->startDelay());
        lifetime = std::max(lifetime, system->startLifetime());
        duration = std::max(duration, system->duration());
    }
    // The three maxima may come from different systems: delay 1, lifetime 2, duration 3 beside 0,
    // 4, 1 gives 1 + 4 + 3 = 8, though neither runs past 6.
    m_maxTime = delay + lifetime + duration;
    for (const ClipPlayer* player : particle_animations) {
        if (player->clip()) m_maxTime = std::max(m_maxTime, player->clip()->length());
    }
}

void ParticleCtrller::Update() {
    m_Time += Clock::deltaTime();
    // A negative running time means no limit.
    if (m_maxTime >= 0 && m_Time >= m_maxTime) DestroyEffectGradually();
}

void ParticleCtrller::DestroyEffectGradually() {
    bool isPlaying = false;
    for (ParticleSystem* system : particle_systems) {
        system->SetLoop(false);
        system->SetEmissionEnabled(false);
        isPlaying = isPlaying || system->isPlaying();
    }
    // With a running time of 8, the effect goes back when no system plays any more, or after 13
    // seconds even if one still does.
    if (!isPlaying || m_Time > m_maxTime + GRACE_SECONDS) GameObjectPoolMgr::S()->Recycle(&object());
}

}  // namespace Zeb
