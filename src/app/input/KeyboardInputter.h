/*
 * Keeps a list of watched keys, each with its callbacks and last known state, behind an interface
 * that its owner must poll through LateUpdate.
 */
#pragma once

#include <vector>

#include "core/Run.h"
#include "engine/input/Input.h"

namespace Zeb {

/// Watches keys, and calls back as they go down, stay down and come up.
class IInputter {
public:
    virtual ~IInputter() = default;

    virtual bool isEnabled() const = 0;
    virtual void setIsEnabled(bool enabled) = 0;
    virtual void RegisterKeyCodeMonitor(Key key, Run<> begin, Run<> end, Run<> press) = 0;
    virtual void Release() = 0;
    virtual void LateUpdate() = 0;
};

class KeyboardInputter final : public IInputter {
public:
    bool isEnabled() const override { return m_IsEnable; }
    void setIsEnabled(bool enabled) override { m_IsEnable = enabled; }
    void RegisterKeyCodeMonitor(Key key, Run<> begin, Run<> end, Run<> press) override;
    void Release() override { m_MonitorList.clear(); }
    void LateUpdate() override;

private:
    struct KeyCodeMonitor {
        Key m_KeyCode;
        Run<> m_BeginDelegate;
        Run<> m_EndDelegate;
        Run<> m_PrecessingDelegate;
        // The key's state at the previous look. It starts as false, so a key already held when it
        // is registered counts as going down.
        bool m_IsPrecessing = false;

        void Look();
    };

    std::vector<KeyCodeMonitor> m_MonitorList;
    // While false, the monitors keep their last state, so a key let go meanwhile and still up gets
    // its end call at the first update after enabling.
    bool m_IsEnable = true;
};

}  // namespace Zeb
