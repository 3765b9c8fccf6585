/*
 * Creates groups and pools that belong to the caller, parented to the manager's own object.
 */
#include "resources/pool/GameObjectPoolMgr.h"

namespace Zeb {

GameObjectPoolGroup GameObjectPoolMgr::CreatePoolGroup(IGameObjectPoolStrategy* strategy) const {
    return GameObjectPoolGroup(&object(), strategy);
}

std::unique_ptr<GameObjectPool> GameObjectPoolMgr::CreatePool(std::string poolName, PoolPrefab prefab, int maxCount,
                                                              int initCount, IGameObjectPoolStrategy* strategy) const {
    auto pool = std::make_unique<GameObjectPool>();
    // The pool does not enter the manager's group, so its name is not checked there and the
    // manager's Recycle does not find it.
    pool->InitPool(std::move(poolName), &object(), std::move(prefab), maxCount, initCount, strategy);
    return pool;
}

}  // namespace Zeb
