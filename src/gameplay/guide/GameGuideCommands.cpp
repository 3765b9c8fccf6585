/*
 * Turns tutorial steps into events for the road and the home screen and into calls on the knife.
 * In the first cut, the fruit's arrival stops the road and opens `TapHandPanel`, whose last tap
 * sends `OnGuideTapToCut` and so finishes the step. What a step registers or halts at its start,
 * its finish undoes.
 */
#include "gameplay/guide/GameGuideCommands.h"

#include "core/events/EventSystem.h"
#include "gameplay/cutting/KnifeControl.h"
#include "tutorial/Guide.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void HideHomePanelADUICommand::OnStart() {
    EventSystem::S()->Register(EventID::OnGuideTapToCut, Bind(this, &HideHomePanelADUICommand::OnGuideTapToCut));
    EventSystem::S()->Register(EventID::FirstGuideFruitReach, Bind(this, &HideHomePanelADUICommand::OnFirstFruitReach));
}

void HideHomePanelADUICommand::OnFirstFruitReach() {
    EventSystem::S()->Send(EventID::RoadFruitStop, true);
    UIMgr::S()->OpenTopPanel(UIID::TapHandPanel);
}

void HideHomePanelADUICommand::OnFinish(bool /*forceClean*/) {
    // An equal `Bind` of the same object and method takes the handler off again.
    EventSystem::S()->UnRegister(EventID::OnGuideTapToCut, Bind(this, &HideHomePanelADUICommand::OnGuideTapToCut));
    EventSystem::S()->UnRegister(EventID::FirstGuideFruitReach,
                                 Bind(this, &HideHomePanelADUICommand::OnFirstFruitReach));
}

void HandGuideCommand::OnFinish(bool forceClean) {
    GuideHandCommand::OnFinish(forceClean);
    // Without a step the number is 0, which matches neither case below.
    const int stepID = guideStep() ? guideStep()->stepID() : 0;
    if (stepID == SHOWS_SLIDER) EventSystem::S()->Send(EventID::OnHideHomePanelSliderUI, false);
    if (stepID == SHOWS_AD_BUTTONS) EventSystem::S()->Send(EventID::OnHideHomePaneADUI, false);
}

void RoadPauseCommand::OnStart() {
    EventSystem::S()->Send(EventID::RoadFruitStop, true);
    KnifeControl::S()->GuideStop();
}

void RoadPauseCommand::OnFinish(bool /*forceClean*/) {
    EventSystem::S()->Send(EventID::RoadFruitStop, false);
    KnifeControl::S()->GuideFinish();
}

void SelectUpgradebuttonCommand::OnStart() {
    EventSystem::S()->Send(EventID::OnChooseUpgradeButton);
}

}  // namespace Zeb
