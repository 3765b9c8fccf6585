/*
 * Adds this game's triggers and commands to the shared guide factories, which must know each type
 * before a guide can ask for it by name.
 */
#include "gameplay/guide/GameGuide.h"

#include "gameplay/guide/GameGuideCommands.h"
#include "gameplay/guide/GameGuideTriggers.h"
#include "tutorial/directives/GuideFactory.h"

namespace Zeb {

void RegisterGameGuideDirectives() {
    GuideTriggerFactory::S()->Register<FirstStartTrigger, MoneyTrigger, CutCountTrigger, CutCountRewardTrigger>();
    GuideCommandFactory::S()
        ->Register<HideHomePanelADUICommand, HandGuideCommand, RoadPauseCommand, SelectUpgradebuttonCommand>();
}

}  // namespace Zeb
