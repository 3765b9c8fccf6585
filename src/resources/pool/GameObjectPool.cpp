/*
 * Makes copies of a prefab, lends them out and takes them back. InitPool comes first, since it
 * sets the strategy, container and prefab that the other steps use. Only idle copies are recorded,
 * in a stack of handles; a copy in use is unknown to the pool until it is recycled.
 */
#include "resources/pool/GameObjectPool.h"

#include <algorithm>

#include "core/log/Log.h"

namespace Zeb {

void PoolPrefab::Destroy() {
    if (!m_Asset) Engine::Destroy(get());
    *this = nullptr;
}

void GameObjectPool::InitPool(std::string poolName, SceneObject* parent, PoolPrefab prefab, int maxCount, int initCount,
                              IGameObjectPoolStrategy* strategy) {
    if (m_Prefab.get()) return Log::e("Already Init GameObjectPool.");
    if (!prefab.get()) return;

    m_Strategy = strategy ? strategy : DefaultPoolStrategy::S();
    m_PoolName = std::move(poolName);
    m_Root = &SceneObject::Create(m_PoolName);
    m_Root->SetParent(parent);
    // Prepared before the first copy is made, so that with the default strategy copies are created
    // under an inactive container.
    m_Strategy->ProcessContainer(*m_Root);
    m_Prefab = std::move(prefab);
    m_MaxCount = maxCount;
    // With a maximum of 3, asking for 5 makes 3; with a maximum of 0 it makes all 5.
    if (maxCount > 0) initCount = std::min(maxCount, initCount);
    for (int made = 0; made < initCount; ++made) Recycle(CreateNewGameObject());
}

SceneObject* GameObjectPool::Allocate() {
    // Idle copies are tried first, so they can still be lent out when the prefab is gone or the
    // creation limit is reached.
    SceneObject* instance = PopCached();
    if (!instance && !m_Prefab.get()) {
        Log::e("GameObjectPool Not Init With Prefab.");
        return nullptr;
    }
    if (!instance) instance = CreateNewGameObject();
    if (instance) m_Strategy->OnAllocate(*instance);
    return instance;
}

void GameObjectPool::Recycle(SceneObject* instance) {
    if (!instance || std::ranges::find(m_CacheStack, instance, &Handle<SceneObject>::get) != m_CacheStack.end()) return;

    // Without a container there is no room either, so a copy that comes back after the container
    // was removed is destroyed.
    const bool hasRoom = m_Root && (m_MaxCount <= 0 || currentCount() < m_MaxCount);
    if (hasRoom) {
        // Entered first: falling asleep under the container runs hooks, which may recycle the object again.
        m_CacheStack.emplace_back(instance);
        instance->SetParent(m_Root);
        m_Strategy->OnRecycle(*instance);
    }
    if (auto* component = instance->GetComponent<PoolObjectComponent>()) component->OnReset2Cache();
    if (!hasRoom) Destroy(instance);
}

void GameObjectPool::RemoveAllObject(bool destroySelf, bool destroyPrefab) {
    if (destroyPrefab) m_Prefab.Destroy();
    // The member is cleared before the container is destroyed, so anything recycled meanwhile
    // finds no room and is not cached.
    if (destroySelf) Destroy(std::exchange(m_Root, nullptr));
    while (SceneObject* instance = PopCached()) Destroy(instance);
}

void GameObjectPool::setMaxCacheCount(int count) {
    m_MaxCount = count;
    while (count > 0 && currentCount() > count) Destroy(PopCached());
}

SceneObject* GameObjectPool::CreateNewGameObject() {
    // Counts every copy made so far; destroying one does not free a place.
    if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
    ++m_CreateCount;
    const SceneObject& original = *m_Prefab.get();
    SceneObject& instance = Instantiate(original, m_Root);
    // GameObjectPoolGroup finds the pool of a returned object by this name.
    instance.SetName(m_PoolName);
    // For a prefab of local scale 1 under a parent of scale 2, the copy gets a local scale of 2.
    if (original.parent()) {
        // A copy takes over the local placement, but here it is the one in the world that counts.
        instance.transform().SetLocalScale(original.transform().worldScale());
        instance.transform().SetRotation(original.transform().rotation());
        instance.transform().SetPosition(original.transform().position());
    }
    return &instance;
}

SceneObject* GameObjectPool::PopCached() {
    // Someone may have destroyed an idle copy.
    SceneObject* instance = nullptr;
    // The pop also runs after the pass that finds a copy. With a live copy below a destroyed one,
    // the first pass drops the dead handle, and the second takes the live copy and removes its
    // entry.
    for (; !instance && !m_CacheStack.empty(); m_CacheStack.pop_back()) instance = m_CacheStack.back();
    return instance;
}

}  // namespace Zeb
