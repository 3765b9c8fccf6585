#pragma once

#include "core/pool/ICacheAble.h"
#include "core/toolkit/skills/ISkill.h"

namespace Zeb {

enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

/// A skill system's pooled record of one released skill.
class SkillInfo final : public ICacheAble, public ICacheType {
public:
    /// A record with the next identifier; the first is 1.
    static SkillInfo* Allocate();
    static void ResetSkillID() { s_NextSkillID = 0; }

    int skillID() const { return m_SkillID; }
    ISkill* skill() const { return m_Skill; }
    void setSkill(ISkill* skill) { m_Skill = skill; }
    SkillState skillState() const { return m_SkillState; }
    void setSkillState(SkillState state) { m_SkillState = state; }

    void OnCacheReset() override;
    void Recycle2Cache() override;

private:
    static constexpr int NO_ID = -1;
    static inline int s_NextSkillID = 0;

    int m_SkillID = NO_ID;
    SkillState m_SkillState = SkillState::kUnInit;
    ISkill* m_Skill = nullptr;
};

}  // namespace Zeb
