#pragma once

#include <concepts>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Run.h"
#include "core/events/EventArgs.h"
#include "core/events/EventID.h"
#include "core/pool/ICacheAble.h"
#include "core/singleton/TSingleton.h"

namespace Zeb {

/// A listener: `void OnGoldFly(int key, const EventArgs& args)`, or a method without parameters.
using OnEvent = Run<int, const EventArgs&>;

/// The number of an event, from a plain int or from an enumeration, whose name it remembers for the log.
class EventKey {
public:
    EventKey(int value) : m_Value(value) {}
    template <NamedEnum E>
    EventKey(E id) : m_Value(static_cast<int>(id)), m_Names(&EnumTableOf(id)) {}

    int value() const { return m_Value; }
    std::string ToString() const { return m_Names ? m_Names->NameOf(m_Value) : std::to_string(m_Value); }

private:
    int m_Value;
    const EnumTable* m_Names = nullptr;
};

/// A synchronous event bus for the main thread. `S()` is the global one; private ones come from its pool.
class EventSystem final : public TSingleton<EventSystem>, public ICacheAble {
public:
    EventSystem();

    /// False, with a warning, when that listener is registered for the key already.
    bool Register(EventKey key, OnEvent listener);
    void UnRegister(EventKey key, const OnEvent& listener);

    /// Calls the key's listeners in the order they registered, those that join meanwhile included. What one throws
    /// reaches the sender. False when the key has never had a listener.
    bool Send(EventKey key) { return Send(key, s_EmptyParam); }
    bool Send(EventKey key, const EventArgs& args);
    template <class First, class... Rest>
        requires(!std::same_as<std::decay_t<First>, EventArgs>)
    bool Send(EventKey key, First&& first, Rest&&... rest) {
        return Send(key, EventArgs::Of(std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    void OnCacheReset() override;

    /// The listeners registered now, over all keys.
    std::size_t listenerCount() const;

private:
    /// The listeners of one key. A removed one leaves an empty place, which is closed once no send is under way.
    class ListenerWrap {
    public:
        bool Add(OnEvent listener);
        void Remove(const OnEvent& listener);
        bool Fire(int key, const EventArgs& args);
        void Reset();
        std::size_t count() const;

    private:
        std::vector<OnEvent> m_EventList;
        int m_ActiveSends = 0;
        bool m_HasHadListener = false;
    };

    static const EventArgs s_EmptyParam;

    std::unordered_map<int, ListenerWrap> m_AllListenerMap;
};

}  // namespace Zeb
