#pragma once

#include <string>
#include <vector>

#include "core/pool/ICacheAble.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {

/// Lists the sizes of pools, for debugging. The pools must outlive it.
class ObjectPoolObserver final : public Component {
public:
    struct Entry {
        std::string name;
        const CountObserverAble* pool;
        int count;
    };

    const std::vector<Entry>& entries() const { return m_Entries; }

    void AddObserverObject(std::string name, const CountObserverAble& pool) {
        m_Entries.push_back({std::move(name), &pool, pool.currentCount()});
    }

    void UpdateState() {
        for (Entry& entry : m_Entries) entry.count = entry.pool->currentCount();
    }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace Zeb
