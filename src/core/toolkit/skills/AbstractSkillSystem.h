#pragma once

#include <vector>

#include "core/toolkit/skills/SkillInfo.h"

namespace Zeb {

/// Runs released skills until they stop or are removed. Its owner calls `Update` every frame.
class AbstractSkillSystem {
public:
    /// Removes the skills that still run.
    virtual ~AbstractSkillSystem();

    bool isPause() const { return m_IsPause; }
    void setIsPause(bool paused) { m_IsPause = paused; }

    /// Filters are asked from the last registered to the first.
    void RegisterSkillFilter(ISkillReleaseFilter* filter);
    void UnRegisterSkillFilter(ISkillReleaseFilter* filter);

    /// False when the skill runs already or a filter refuses it. The releaser may be null.
    bool ReleaseSkill(ISkill* skill, ISkillReleaser* releaser);
    void RemoveSkill(ISkill* skill);
    void RemoveAllSkill();
    void RemoveSkillByReleaser(const ISkillReleaser* releaser);

    void Update(float time);

private:
    /// The record stays in the list until the next update, so a skill may be removed while the list is walked.
    static void DoSkillRemove(SkillInfo* info);

    std::vector<ISkillReleaseFilter*> m_SkillFilterList;
    std::vector<Pooled<SkillInfo>> m_SkillInfoList;
    bool m_IsPause = false;
};

}  // namespace Zeb
