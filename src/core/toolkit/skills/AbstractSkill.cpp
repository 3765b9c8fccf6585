/*
 * Keeps a skill's links to its system, releaser and record between release and removal, and calls
 * the derived class's hooks before the releaser's.
 */
#include "core/toolkit/skills/AbstractSkill.h"

#include "core/toolkit/skills/AbstractSkillSystem.h"

namespace Zeb {

AbstractSkill::~AbstractSkill() {
    // The record can outlive the skill in the system's list. Without its pointer, the next update
    // drops it instead of calling a dead skill.
    if (m_SkillInfo) m_SkillInfo->setSkill(nullptr);
}

void AbstractSkill::DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) {
    m_RunTime = 0;
    m_SkillSystem = system;
    m_SkillReleaser = releaser;
    OnSkillRelease();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRelease(this);
}

void AbstractSkill::DoSkillRemove() {
    OnSkillRemove();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRemove(this);
    // Cleared only after both hooks, which can still use the links.
    m_SkillReleaser = nullptr;
    m_SkillInfo = nullptr;
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

void AbstractSkill::StopSelf() {
    // Does nothing before the release or after the removal, when there is no system.
    if (m_SkillSystem) m_SkillSystem->RemoveSkill(this);
}

}  // namespace Zeb
