/*
 * Maps each event number to a list of listeners and calls them directly on the sender's stack.
 * Listeners may register, unregister or send again while a send runs, so removal only empties a
 * place and a later `Add` closes the gaps. The sends under way are counted per key to tell when
 * that is possible.
 */
#include "core/events/EventSystem.h"

#include <algorithm>

#include "core/log/Log.h"

namespace Zeb {
namespace {

constexpr std::size_t EXPECTED_KEYS = 50;

/// Counts one for as long as it lives.
class ScopedCount {
public:
    explicit ScopedCount(int& count) : m_Count(++count) {}
    ScopedCount(const ScopedCount&) = delete;
    ~ScopedCount() { --m_Count; }

private:
    int& m_Count;
};

}  // namespace

const EventArgs EventSystem::s_EmptyParam;

EventSystem::EventSystem() : m_AllListenerMap(EXPECTED_KEYS) {}

bool EventSystem::Register(EventKey key, OnEvent listener) {
    if (!listener) return false;
    // The first registration for a key creates its wrap; map elements keep their address when
    // others are inserted, so a running Fire is not disturbed.
    if (m_AllListenerMap[key.value()].Add(std::move(listener))) return true;
    Log::w("Already Register Same Event:{0}", key);
    return false;
}

void EventSystem::UnRegister(EventKey key, const OnEvent& listener) {
    const auto wrap = m_AllListenerMap.find(key.value());
    if (wrap != m_AllListenerMap.end()) wrap->second.Remove(listener);
}

bool EventSystem::Send(EventKey key, const EventArgs& args) {
    const auto wrap = m_AllListenerMap.find(key.value());
    return wrap != m_AllListenerMap.end() && wrap->second.Fire(key.value(), args);
}

void EventSystem::OnCacheReset() {
    // The wraps stay, since it may be a listener that returns the bus.
    for (auto& [key, wrap] : m_AllListenerMap) wrap.Reset();
}

std::size_t EventSystem::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [key, wrap] : m_AllListenerMap) count += wrap.count();
    return count;
}

bool EventSystem::ListenerWrap::Add(OnEvent listener) {
    // Erasing shifts later entries down: with Fire at index 2, closing place 0 would move entry 3
    // to 2 and the loop would skip it.
    if (m_ActiveSends == 0) std::erase_if(m_EventList, [](const OnEvent& entry) { return !entry; });
    if (std::ranges::find(m_EventList, listener) != m_EventList.end()) return false;
    m_EventList.push_back(std::move(listener));
    m_HasHadListener = true;
    return true;
}

void EventSystem::ListenerWrap::Remove(const OnEvent& listener) {
    const auto entry = std::ranges::find(m_EventList, listener);
    // Emptied rather than erased, which keeps the indexes of a running Fire valid.
    if (entry != m_EventList.end()) *entry = nullptr;
}

bool EventSystem::ListenerWrap::Fire(int key, const EventArgs& args) {
    // Stays true after the last listener leaves, until Reset.
    if (!m_HasHadListener) return false;
    // A count, since a listener may send the same key again; it also drops when a listener throws.
    const ScopedCount sending(m_ActiveSends);
    // By index: a listener may append to the list.
    for (std::size_t index = 0; index < m_EventList.size(); ++index) m_EventList[index](key, args);
    return true;
}

std::size_t EventSystem::ListenerWrap::count() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_EventList, [](const OnEvent& entry) { return static_cast<bool>(entry); }));
}

void EventSystem::ListenerWrap::Reset() {
    m_EventList.clear();
    m_HasHadListener = false;
}

}  // namespace Zeb
