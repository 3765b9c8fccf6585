#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb::Engine {
class ClipPlayer;
class ParticleSystem;
}  // namespace Zeb::Engine

namespace Zeb {

/// Lets a pooled effect run for its natural length, then returns it to its pool once its last particle has died.
class ParticleCtrller final : public Component {
public:
    /// Works the running time out from the effect's particle systems and clips.
    void CalcEffMaxTime();
    /// Stops the emission, and recycles the effect if nothing of it is left to see.
    void DestroyEffectGradually();
    void DestroyEffect() { Destroy(&object()); }

    /// Lets the effect run until someone else ends it.
    void SetMaxTimeUseless() { m_maxTime = UNLIMITED; }
    /// Sets the running time in seconds; -1 stands for the time that has passed.
    void ResetMaxTimeUseful(float newTime) { m_maxTime = newTime == -1 ? m_Time : newTime; }

private:
    static constexpr float UNLIMITED = -1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    float m_Time = 0;
    float m_maxTime = 0;
    std::vector<Handle<ParticleSystem>> particle_systems;
    std::vector<Handle<ClipPlayer>> particle_animations;
    /// Ending the effect stops these from looping, and the next play needs them as they were.
    std::vector<Handle<ParticleSystem>> listLoopPs;
};

}  // namespace Zeb
