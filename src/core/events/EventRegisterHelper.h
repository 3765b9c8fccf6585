#pragma once

#include <vector>

#include "core/events/EventSystem.h"

namespace Zeb {

/// Remembers the registrations made through it, so that one call ends them all.
class EventRegisterHelper final : public ICacheAble, public ICacheType {
public:
    explicit EventRegisterHelper(EventSystem* eventSystem = nullptr) : m_EventSystem(eventSystem) {}

    EventSystem* eventSystem() const { return m_EventSystem; }
    void setEventSystem(EventSystem* eventSystem) { m_EventSystem = eventSystem; }

    /// Needs a bus.
    void Register(EventKey key, const OnEvent& listener);
    void UnRegisterAll();
    /// Ends the registrations and forgets the bus.
    void Reset();

    void OnCacheReset() override { Reset(); }
    void Recycle2Cache() override;

private:
    struct EventRegisterUnit {
        int key;
        OnEvent listener;
    };

    std::vector<EventRegisterUnit> m_DataList;
    EventSystem* m_EventSystem;
};

}  // namespace Zeb
