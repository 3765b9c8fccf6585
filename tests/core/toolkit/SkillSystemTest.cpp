/*
 * Steps an AbstractSkillSystem by hand through Update and checks when skills start, end and are
 * forgotten. The skill used here stops itself at a run time of 2, a Releaser keeps the balance of
 * starts and removals, and a Filter counts how often it is asked. The locals handed to the system
 * are declared before it, so they are destroyed after it.
 */
#include <gtest/gtest.h>

#include "core/pool/ObjectPool.h"
#include "core/toolkit/skills/AbstractSkill.h"
#include "core/toolkit/skills/AbstractSkillSystem.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

struct TwoSecondSkill final : AbstractSkill {
    void OnSkillUpdate(float /*deltaTime*/) override {
        if (runTime() >= 2) StopSelf();
    }
    // Stopping a skill that is already stopping must be harmless.
    void OnSkillRemove() override { StopSelf(); }
};

struct Releaser final : ISkillReleaser {
    void OnSkillRelease(ISkill* /*skill*/) override { ++running; }
    void OnSkillRemove(ISkill* /*skill*/) override { --running; }
    int running = 0;
};

struct Filter final : ISkillReleaseFilter {
    int filterSort() const override { return 0; }
    bool CheckSkillReleaseAble(ISkill* /*skill*/, ISkillReleaser* /*releaser*/) override {
        ++asked;
        return allows;
    }
    bool allows = true;
    int asked = 0;
};

TEST(SkillSystemTest, ASkillRunsUntilItStopsAndCanThenBeReleasedAgain) {
    const Testing::LogCapture log;
    Releaser releaser;
    TwoSecondSkill skill;
    AbstractSkillSystem system;
    EXPECT_TRUE(system.ReleaseSkill(&skill, &releaser));
    EXPECT_FALSE(system.ReleaseSkill(&skill, &releaser));
    EXPECT_TRUE(log.Has("Skill Already Release."));

    // Paused time does not count: had the 5 been added, the skill would end at the next update and
    // running would already be 0.
    system.setIsPause(true);
    system.Update(5);
    system.setIsPause(false);
    system.Update(1);
    EXPECT_EQ(releaser.running, 1);
    system.Update(1);
    EXPECT_EQ(releaser.running, 0);
    // The stopped skill's SkillInfo goes back to the pool one update later, not at the moment of
    // the stop.
    EXPECT_EQ(ObjectPool<SkillInfo>::S()->currentCount(), 0);
    system.Update(1);
    EXPECT_EQ(ObjectPool<SkillInfo>::S()->currentCount(), 1);

    EXPECT_TRUE(system.ReleaseSkill(&skill, nullptr));
    // The refused release used up no ID, so the second accepted one gets 2.
    EXPECT_EQ(skill.skillInfo()->skillID(), 2);
    system.Update(1);
    EXPECT_EQ(skill.runTime(), 1);
}

TEST(SkillSystemTest, TheLatestFilterIsAskedFirstAndOnlyOnce) {
    Filter early;
    Filter late;
    late.allows = false;
    TwoSecondSkill skill;
    AbstractSkillSystem system;
    // early is registered twice but asked once per release: late refuses before early is reached,
    // then the accepted release brings early.asked to 1.
    for (Filter* filter : {&early, &late, &early}) system.RegisterSkillFilter(filter);
    EXPECT_FALSE(system.ReleaseSkill(&skill, nullptr));
    system.UnRegisterSkillFilter(&late);
    EXPECT_TRUE(system.ReleaseSkill(&skill, nullptr));
    EXPECT_EQ(early.asked, 1);
}

TEST(SkillSystemTest, RemovingOrDestroyingSomeSkillsLeavesTheOthersRunning) {
    Releaser mine;
    Releaser theirs;
    TwoSecondSkill mySkill;
    TwoSecondSkill theirSkill;
    AbstractSkillSystem system;
    system.ReleaseSkill(&mySkill, &mine);
    // The skill dies at the end of this statement while still registered, so later updates must
    // not touch it.
    system.ReleaseSkill(std::make_unique<TwoSecondSkill>().get(), nullptr);
    system.ReleaseSkill(&theirSkill, &theirs);

    system.RemoveSkillByReleaser(&mine);
    system.Update(1);
    EXPECT_EQ(mine.running, 0);
    EXPECT_EQ(theirSkill.runTime(), 1);
    system.RemoveAllSkill();
    EXPECT_EQ(theirs.running, 0);
}

}  // namespace
}  // namespace Zeb
