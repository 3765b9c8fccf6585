#pragma once

#include <optional>

#include "core/Run.h"
#include "core/events/KeyCodeEventInfo.h"
#include "engine/system/Clock.h"

namespace Zeb {

/// Offers the back key to the panels. Of the presses that none of them takes, two in quick succession quit.
class KeyCodeTracker {
public:
    /// Called at the first of the two presses.
    void SetDefaultProcessListener(Run<> listener) { m_DefaultProcessListener = std::move(listener); }
    void LateUpdate();
    void ProcessKeyDown();

private:
    struct PressKeyRecord {
        double m_PressTime;

        bool canActionTime() const;
    };

    std::optional<PressKeyRecord> m_CurPressKeyRecord;
    KeyCodeEventInfo m_BackKeyDownInfo;
    Run<> m_DefaultProcessListener;
};

}  // namespace Zeb
