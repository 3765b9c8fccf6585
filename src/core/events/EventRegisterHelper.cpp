/*
 * Records each registration that the bus accepts, then undoes them from the newest back.
 */
#include "core/events/EventRegisterHelper.h"

#include <stdexcept>

#include "core/pool/ObjectPool.h"

namespace Zeb {

void EventRegisterHelper::Register(EventKey key, const OnEvent& listener) {
    if (!m_EventSystem) throw std::logic_error("No bus to register " + key.ToString() + " on");
    // A refused duplicate is not recorded, so ending these registrations leaves the earlier one in
    // place.
    if (m_EventSystem->Register(key, listener)) m_DataList.push_back({key.value(), listener});
}

void EventRegisterHelper::UnRegisterAll() {
    for (; !m_DataList.empty(); m_DataList.pop_back()) {
        if (m_EventSystem) m_EventSystem->UnRegister(m_DataList.back().key, m_DataList.back().listener);
    }
}

void EventRegisterHelper::Reset() {
    // Must come first: unregistering needs the bus pointer.
    UnRegisterAll();
    m_EventSystem = nullptr;
}

void EventRegisterHelper::Recycle2Cache() {
    ObjectPool<EventRegisterHelper>::S()->Recycle(this);
}

}  // namespace Zeb
