#pragma once

#include <functional>
#include <unordered_map>
#include <utility>

#include "core/log/Log.h"
#include "core/toolkit/fsm/FSMState.h"

namespace Zeb {

/// Makes states from keys, which are integers or enumeration values, and keeps them for reuse unless told not to.
template <class T>
class FSMStateFactory {
public:
    using StateCreator = std::function<FSMStatePtr<T>()>;

    explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

    void RegisterCreator(auto key, StateCreator creator) {
        if (!creator) {
            Log::e("Can not register null State Creator.");
            return;
        }
        m_HasCreators = true;
        if (!m_CreatorMap.try_emplace(static_cast<int>(key), std::move(creator)).second) {
            Log::w("Already Register State Creator For: {0}", key);
        }
    }

    void UnRegisterCreator(auto key) { m_CreatorMap.erase(static_cast<int>(key)); }

    /// The first state cached under a key stays.
    void RegisterState(auto key, FSMStatePtr<T> state) {
        if (state) m_StateCache.try_emplace(static_cast<int>(key), std::move(state));
    }

    FSMStatePtr<T> GetState(auto key, bool forceCreate = false) {
        const int id = static_cast<int>(key);
        const bool useCache = !forceCreate && !m_AlwaysCreate;
        if (useCache && m_StateCache.contains(id)) return GetStateFromCache(id);
        // Only a factory that never had a creator is silent about a key it cannot make.
        if (!m_HasCreators) return nullptr;

        const auto creator = m_CreatorMap.find(id);
        if (creator == m_CreatorMap.end()) {
            Log::w("Not Find State Creator For: {0}", key);
            return nullptr;
        }
        FSMStatePtr<T> state = creator->second();
        if (useCache) RegisterState(id, state);
        return state;
    }

    FSMStatePtr<T> GetStateFromCache(int key) const {
        const auto cached = m_StateCache.find(key);
        return cached == m_StateCache.end() ? nullptr : cached->second;
    }

private:
    bool m_AlwaysCreate;
    std::unordered_map<int, FSMStatePtr<T>> m_StateCache;
    std::unordered_map<int, StateCreator> m_CreatorMap;
    bool m_HasCreators = false;
};

}  // namespace Zeb
