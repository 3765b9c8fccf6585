/*
 * Switches an item between whole and burst through its meshes, collider and particles, while the
 * object itself stays active.
 */
#include "gameplay/cutting/Fruit.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/EngineLog.h"
#include "gameplay/effects/EffectControl.h"

namespace Zeb {

void Fruit::Describe(Fields<Fruit>& fields) {
    fields.Add("m_FruitLen", &Fruit::m_FruitLen);
    fields.Add("m_ParticleStay", &Fruit::m_ParticleStay);
}

float Fruit::InitRoot(int dataIndex) {
    // A length of zero or less is only logged, and is still returned to the caller.
    if (m_FruitLen <= 0) EngineLog::Error("预设物长度需要设置！！！");
    m_DataIndex = dataIndex;
    return m_FruitLen;
}

void Fruit::Open() {
    EffectControl::RestartParticles(object(), Search::IncludeInactive);
    SetSolid(false);
}

void Fruit::Restore() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) system->Pause();
    // Has to follow the pause, which would also halt this system if it is among the children.
    if (m_ParticleStay) m_ParticleStay->Play();
    SetSolid(true);
}

void Fruit::SetSolid(bool solid) {
    // Its shadow is a mesh too.
    for (MeshRenderer* renderer : object().GetComponentsInChildren<MeshRenderer>()) renderer->SetEnabled(solid);
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(solid);
}

}  // namespace Zeb
