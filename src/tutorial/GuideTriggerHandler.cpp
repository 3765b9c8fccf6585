/*
 * Treats a set of triggers as one condition. Every trigger reports to the same check, which hands
 * their combined state to OnAllTriggerEvent while tracking is on.
 */
#include "tutorial/GuideTriggerHandler.h"

#include <algorithm>
#include <utility>

namespace Zeb {

bool GuideTriggerHandler::StartTrack() {
    if (!m_IsTracking) {
        if (CheckNeedJump()) return false;
        if (m_Trigger.empty()) m_Trigger = GetTriggerArray();
        if (m_Trigger.empty()) return false;
        m_IsTracking = true;
        for (const auto& trigger : m_Trigger) {
            // A trigger may report as it starts, and that may run this handler to its end.
            if (m_IsTracking) trigger->Start(Bind(this, &GuideTriggerHandler::CheckAllTriggerState));
        }
    }
    // A call while already tracking skips the setup and only looks at the state again.
    CheckAllTriggerState();
    return true;
}

void GuideTriggerHandler::StopTrack() {
    // Cleared before the triggers stop, so a report made while stopping is ignored.
    if (!std::exchange(m_IsTracking, false)) return;
    for (const auto& trigger : m_Trigger) trigger->Stop();
}

bool GuideTriggerHandler::AreAllReady(const Triggers& triggers) {
    return !triggers.empty() && std::ranges::all_of(triggers, &ITrigger::isReady);
}

void GuideTriggerHandler::CheckAllTriggerState() {
    if (m_IsTracking) OnAllTriggerEvent(AreAllReady(m_Trigger));
}

}  // namespace Zeb
