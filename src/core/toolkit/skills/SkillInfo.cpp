/*
 * Takes skill records from a shared object pool, numbers each as it is handed out, and returns
 * them to the pool.
 */
#include "core/toolkit/skills/SkillInfo.h"

#include "core/pool/ObjectPool.h"

namespace Zeb {

SkillInfo* SkillInfo::Allocate() {
    SkillInfo* info = ObjectPool<SkillInfo>::S()->Allocate();
    info->m_SkillID = ++s_NextSkillID;
    return info;
}

// Leaves the skill pointer alone: the skill system sets it to null before it erases a record.
void SkillInfo::OnCacheReset() {
    m_SkillID = NO_ID;
    m_SkillState = SkillState::kUnInit;
}

void SkillInfo::Recycle2Cache() {
    ObjectPool<SkillInfo>::S()->Recycle(this);
}

}  // namespace Zeb
