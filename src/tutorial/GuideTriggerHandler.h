#pragma once

#include <memory>
#include <vector>

#include "tutorial/directives/Directives.h"

namespace Zeb {

/// Watches the triggers of a guide or a step, and reports whether all of them are ready.
class GuideTriggerHandler : public Trackable {
public:
    /// Starts the triggers if need be, and looks at them. False when this is to be skipped, or has no triggers.
    bool StartTrack();
    void StopTrack();

protected:
    using Triggers = std::vector<std::unique_ptr<ITrigger>>;

    static bool AreAllReady(const Triggers& triggers);
    bool isTracking() const { return m_IsTracking; }

private:
    virtual bool CheckNeedJump() { return false; }
    virtual Triggers GetTriggerArray() = 0;
    virtual void OnAllTriggerEvent(bool ready) = 0;

    void CheckAllTriggerState();

    Triggers m_Trigger;
    bool m_IsTracking = false;
};

}  // namespace Zeb
