/*
 * Turns the polled state of each watched key into begin, press and end calls by comparing it with
 * the state at the last look.
 */
#include "app/input/KeyboardInputter.h"

#include <utility>

namespace Zeb {

void KeyboardInputter::RegisterKeyCodeMonitor(Key key, Run<> begin, Run<> end, Run<> press) {
    m_MonitorList.push_back({key, std::move(begin), std::move(end), std::move(press)});
}

void KeyboardInputter::LateUpdate() {
    if (!m_IsEnable) return;
    // By index, since a callback may release the monitors.
    for (auto index = m_MonitorList.size(); index-- > 0;) {
        if (index < m_MonitorList.size()) m_MonitorList[index].Look();
    }
}

void KeyboardInputter::KeyCodeMonitor::Look() {
    const bool held = Input::IsKeyHeld(m_KeyCode);
    // Reads the old state while storing the new one. Up, down, down, up over four looks gives
    // nothing, begin, press, end.
    const bool wasHeld = std::exchange(m_IsPrecessing, held);
    if (held) {
        wasHeld ? m_PrecessingDelegate() : m_BeginDelegate();
    } else if (wasHeld) {
        m_EndDelegate();
    }
}

}  // namespace Zeb
