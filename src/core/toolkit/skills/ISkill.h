#pragma once

namespace Zeb {

class AbstractSkillSystem;
class ISkillReleaser;
class SkillInfo;

/// A timed effect that a skill system runs. It belongs to whoever made it, not to the system.
class ISkill {
public:
    virtual ~ISkill() = default;

    virtual SkillInfo* skillInfo() const = 0;
    virtual void setSkillInfo(SkillInfo* info) = 0;
    virtual AbstractSkillSystem* skillSystem() const = 0;
    virtual ISkillReleaser* skillReleaser() const = 0;

    virtual void DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

/// Whoever starts a skill. It must remove its skills (`RemoveSkillByReleaser`) before it goes away.
class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;

    virtual void OnSkillRelease(ISkill* skill) = 0;
    virtual void OnSkillRemove(ISkill* skill) = 0;
};

/// May refuse the release of a skill.
class ISkillReleaseFilter {
public:
    virtual ~ISkillReleaseFilter() = default;

    virtual int filterSort() const = 0;
    virtual bool CheckSkillReleaseAble(ISkill* skill, ISkillReleaser* releaser) = 0;
};

}  // namespace Zeb
