#include "engine/animation/Skeleton.h"

namespace Zeb::Engine {

void SkeletonData::Describe(Fields<SkeletonData>& fields) {
    fields.Add("bones", &SkeletonData::bones);
    fields.Add("animations", &SkeletonData::animations);
}

void Skeleton::Describe(Fields<Skeleton>& fields) {
    fields.Add("data", &Skeleton::m_Data);
    fields.Add("startingAnimation", &Skeleton::m_StartingAnimation);
    // Listed so that a copy knows the figure that was copied with it, and replaces it.
    fields.Add("player", &Skeleton::m_Player);
}

void Skeleton::Rebuild() {
    if (m_Player) DestroyNow(&m_Player->object());
    if (!m_Data || !m_Data->bones) return;

    m_Player = &Instantiate(*m_Data->bones, &object()).GetOrAddComponent<ClipPlayer>();
    m_Player->SetClips(m_Data->animations);
    if (m_Data->animations.contains(m_StartingAnimation)) m_Player->Play(m_StartingAnimation);
}

}  // namespace Zeb::Engine
