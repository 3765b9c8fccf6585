/*
 * Releases skills past a set of filters, updates them and removes them in two stages. A running
 * skill and its record point at each other. Removal cuts both links and marks the record, and a
 * later unpaused Update erases it from the list. Since only Update shrinks the list, the backward
 * walks keep valid indices when a hook removes or releases skills.
 */
#include "core/toolkit/skills/AbstractSkillSystem.h"

#include <algorithm>

#include "core/log/Log.h"

namespace Zeb {

AbstractSkillSystem::~AbstractSkillSystem() {
    RemoveAllSkill();
}

void AbstractSkillSystem::RegisterSkillFilter(ISkillReleaseFilter* filter) {
    // A filter that is registered again keeps its first place in the order.
    if (std::ranges::count(m_SkillFilterList, filter) == 0) m_SkillFilterList.push_back(filter);
}

void AbstractSkillSystem::UnRegisterSkillFilter(ISkillReleaseFilter* filter) {
    std::erase(m_SkillFilterList, filter);
}

bool AbstractSkillSystem::ReleaseSkill(ISkill* skill, ISkillReleaser* releaser) {
    if (!skill) return false;
    // Removal clears the skill's record, so a skill that has ended may be released again.
    if (skill->skillInfo()) {
        Log::w("Skill Already Release.");
        return false;
    }
    // A copy, since a filter may unregister itself while it is asked.
    const std::vector<ISkillReleaseFilter*> filters(m_SkillFilterList.rbegin(), m_SkillFilterList.rend());
    for (ISkillReleaseFilter* filter : filters) {
        if (!filter->CheckSkillReleaseAble(skill, releaser)) return false;
    }

    SkillInfo* info = m_SkillInfoList.emplace_back(SkillInfo::Allocate()).get();
    // Both links must stand before the release hook runs: a skill that stops itself in that hook
    // is found through its record. The call still returns true then.
    info->setSkill(skill);
    skill->setSkillInfo(info);
    skill->DoSkillRelease(this, releaser);
    return true;
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
    // A skill that was never released has no record, and nothing happens.
    if (skill) DoSkillRemove(skill->skillInfo());
}

void AbstractSkillSystem::RemoveAllSkill() {
    for (auto i = std::ssize(m_SkillInfoList) - 1; i >= 0; --i) RemoveSkill(m_SkillInfoList[i]->skill());
}

void AbstractSkillSystem::RemoveSkillByReleaser(const ISkillReleaser* releaser) {
    if (!releaser) return;
    for (auto i = std::ssize(m_SkillInfoList) - 1; i >= 0; --i) {
        ISkill* skill = m_SkillInfoList[i]->skill();
        if (skill && skill->skillReleaser() == releaser) RemoveSkill(skill);
    }
}

void AbstractSkillSystem::DoSkillRemove(SkillInfo* info) {
    // The state also stops a removal hook that asks for the removal again.
    if (!info || info->skillState() == SkillState::kRemove) return;
    info->setSkillState(SkillState::kRemove);
    if (info->skill()) info->skill()->DoSkillRemove();
    // Done here for every kind of skill, since ReleaseSkill refuses one that still has a record.
    if (info->skill()) info->skill()->setSkillInfo(nullptr);
    info->setSkill(nullptr);
}

void AbstractSkillSystem::Update(float time) {
    if (m_IsPause) return;
    // Erasing at i shifts only records already visited: of three, erasing 1 moves 2 to 1, and the
    // walk goes on at 0. A skill released during the walk lands at the end and gets its first
    // update next time.
    for (auto i = std::ssize(m_SkillInfoList) - 1; i >= 0; --i) {
        SkillInfo* info = m_SkillInfoList[i].get();
        if (info->skillState() != SkillState::kRemove && info->skill()) {
            info->skill()->DoSkillUpdate(time);
        } else {
            // Returns at once for a marked record. One whose skill was destroyed while running is
            // only marked, as no skill is left to tell.
            DoSkillRemove(info);
            m_SkillInfoList.erase(m_SkillInfoList.begin() + i);
        }
    }
}

}  // namespace Zeb
