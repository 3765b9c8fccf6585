/*
 * Decides what a press of Escape does: listeners on the event bus are asked first, and a press
 * they leave unprocessed either starts or settles a quit confirmation.
 */
#include "app/input/KeyCodeTracker.h"

#include "core/events/EventSystem.h"
#include "engine/Application.h"
#include "engine/input/Input.h"

namespace Zeb {

bool KeyCodeTracker::PressKeyRecord::canActionTime() const {
    constexpr double SECONDS_TO_CONFIRM = 2;
    // The limit is inclusive: after a first press at 10.0, one at 11.5 confirms and one at 12.5
    // comes too late.
    return Clock::realTime() - m_PressTime <= SECONDS_TO_CONFIRM;
}

void KeyCodeTracker::LateUpdate() {
    if (Input::WasKeyPressed(Key::Escape)) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
    // The same info object serves each press, so the mark left by the last one must be cleared.
    m_BackKeyDownInfo.Reset();
    EventSystem::S()->Send(EngineEventID::BackKeyDown, &m_BackKeyDownInfo);
    if (m_BackKeyDownInfo.IsProcess()) return;
    if (m_CurPressKeyRecord) {
        if (m_CurPressKeyRecord->canActionTime()) Application::Quit();
        m_CurPressKeyRecord.reset();
    } else {
        m_CurPressKeyRecord = PressKeyRecord{Clock::realTime()};
        m_DefaultProcessListener();
    }
}

}  // namespace Zeb
