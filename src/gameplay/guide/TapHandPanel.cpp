/*
 * Stops the knife when the panel opens and counts touches from there: the first also frees the
 * road, and the last gives the knife back and closes the panel.
 */
#include "gameplay/guide/TapHandPanel.h"

#include "core/events/EventSystem.h"
#include "engine/widgets/events/Pointer.h"
#include "gameplay/cutting/KnifeControl.h"

namespace Zeb {

void TapHandPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    KnifeControl::S()->GuideStop();
    Pointer::onTouchUp() += Bind(this, &TapHandPanel::OnTouchUp);
}

void TapHandPanel::BeforDestroy() {
    Pointer::onTouchUp() -= Bind(this, &TapHandPanel::OnTouchUp);
    AbstractAnimPanel::BeforDestroy();
}

void TapHandPanel::OnTouchUp(const Gesture& /*gesture*/) {
    ++tapCount;
    if (tapCount == 1) EventSystem::S()->Send(EventID::RoadFruitStop, false);
    if (tapCount < TAPS) {
        KnifeControl::S()->GuideTap();
        return;
    }
    // Unhook now, not just in `BeforDestroy`, so a touch during closing cannot end the step twice.
    Pointer::onTouchUp() -= Bind(this, &TapHandPanel::OnTouchUp);
    KnifeControl::S()->GuideFinish();
    EventSystem::S()->Send(EventID::OnGuideTapToCut);
    CloseSelfPanel();
}

}  // namespace Zeb
