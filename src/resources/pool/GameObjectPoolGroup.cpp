/*
 * Keeps pools in a map by name and passes each request on to the pool it names. The names in the
 * map are unique, which both ways of adding a pool check first. Removing a pool empties it before
 * its entry goes.
 */
#include "resources/pool/GameObjectPoolGroup.h"

#include "core/log/Log.h"

namespace Zeb {

GameObjectPool* GameObjectPoolGroup::FindPool(std::string_view name) const {
    const auto found = m_PoolMap.find(name);
    return found == m_PoolMap.end() ? nullptr : found->second.get();
}

bool GameObjectPoolGroup::IsNameFree(std::string_view poolName) const {
    if (!HasPool(poolName)) return true;
    Log::w("Already Init GameObjectPool:{0}", poolName);
    return false;
}

void GameObjectPoolGroup::AddPool(std::string_view poolName, PoolPrefab prefab, int maxCount, int initCount) {
    // Checked before InitPool, which would already create a container and copies in the scene.
    if (!IsNameFree(poolName)) return;
    auto pool = std::make_unique<GameObjectPool>();
    pool->InitPool(std::string(poolName), m_Parent, std::move(prefab), maxCount, initCount, m_Strategy);
    m_PoolMap.emplace(poolName, std::move(pool));
}

void GameObjectPoolGroup::AddPool(std::unique_ptr<GameObjectPool> pool) {
    const std::string name = pool->poolName();
    if (IsNameFree(name)) m_PoolMap.emplace(name, std::move(pool));
}

void GameObjectPoolGroup::RemovePool(std::string_view poolName, bool destroyPrefab) {
    const auto found = m_PoolMap.find(poolName);
    if (found == m_PoolMap.end()) return;
    // GameObjectPool has no destructor that does this, so the container and idle copies are
    // destroyed while the pool still knows them.
    found->second->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.erase(found);
}

void GameObjectPoolGroup::RemoveAllPool(bool destroyPrefab) {
    for (const auto& [name, pool] : m_PoolMap) pool->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.clear();
}

SceneObject* GameObjectPoolGroup::Allocate(std::string_view poolName) {
    if (GameObjectPool* pool = FindPool(poolName)) return pool->Allocate();
    Log::e("Allocate Not Find Pool:{0}", poolName);
    return nullptr;
}

void GameObjectPoolGroup::Recycle(std::string_view poolName, SceneObject* instance) {
    if (GameObjectPool* pool = FindPool(poolName)) return pool->Recycle(instance);
    Log::e("Recycle Not Find Pool:{0}", poolName);
}

void GameObjectPoolGroup::Recycle(SceneObject* instance) {
    // Relies on the object still bearing the name its pool gave it. After a rename to an unknown
    // name, the error is logged and the object is left as it is.
    if (instance) Recycle(instance->name(), instance);
}

}  // namespace Zeb
