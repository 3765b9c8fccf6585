#pragma once

#include "core/toolkit/skills/ISkill.h"

namespace Zeb {

/// The base of a concrete skill: keeps its run time and tells its releaser when it starts and ends.
class AbstractSkill : public ISkill {
public:
    AbstractSkill() = default;
    AbstractSkill(const AbstractSkill&) = delete;
    AbstractSkill& operator=(const AbstractSkill&) = delete;
    /// A skill that is destroyed while it runs leaves its system without any hook being called.
    ~AbstractSkill() override;

    SkillInfo* skillInfo() const override { return m_SkillInfo; }
    void setSkillInfo(SkillInfo* info) override { m_SkillInfo = info; }
    AbstractSkillSystem* skillSystem() const override { return m_SkillSystem; }
    ISkillReleaser* skillReleaser() const override { return m_SkillReleaser; }
    /// Seconds since the release.
    float runTime() const { return m_RunTime; }

    void DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;
    void StopSelf();

protected:
    virtual void OnSkillUpdate(float /*deltaTime*/) {}
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

private:
    float m_RunTime = 0;
    SkillInfo* m_SkillInfo = nullptr;
    AbstractSkillSystem* m_SkillSystem = nullptr;
    ISkillReleaser* m_SkillReleaser = nullptr;
};

}  // namespace Zeb
