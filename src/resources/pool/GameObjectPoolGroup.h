#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "resources/pool/GameObjectPool.h"

namespace Zeb {

/// Pools found by name, with their containers under one parent and one strategy for all.
class GameObjectPoolGroup {
public:
    explicit GameObjectPoolGroup(SceneObject* parent = nullptr, IGameObjectPoolStrategy* strategy = nullptr)
        : m_Parent(parent), m_Strategy(strategy) {}

    bool HasPool(std::string_view name) const { return m_PoolMap.contains(name); }
    /// Null when there is none of that name.
    GameObjectPool* FindPool(std::string_view name) const;

    /// A second pool of one name is refused with a warning.
    void AddPool(std::string_view poolName, PoolPrefab prefab, int maxCount, int initCount);
    void AddPool(std::unique_ptr<GameObjectPool> pool);
    void RemovePool(std::string_view poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);

    /// An unknown pool is logged as an error, and gives null or keeps nothing.
    SceneObject* Allocate(std::string_view poolName);
    void Recycle(std::string_view poolName, SceneObject* instance);
    /// Into the pool that is named like the object.
    void Recycle(SceneObject* instance);

private:
    bool IsNameFree(std::string_view poolName) const;

    Handle<SceneObject> m_Parent;
    IGameObjectPoolStrategy* m_Strategy;
    std::map<std::string, std::unique_ptr<GameObjectPool>, std::less<>> m_PoolMap;
};

}  // namespace Zeb
