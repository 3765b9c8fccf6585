#pragma once

#include "core/singleton/TMonoSingleton.h"
#include "resources/pool/GameObjectPoolGroup.h"

namespace Zeb {

/// The game's shared pools of scene objects, by name. The operations are those of `GameObjectPoolGroup`.
class GameObjectPoolMgr final : public TMonoSingleton<GameObjectPoolMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/PoolMgr";

    GameObjectPoolGroup& group() { return m_Group; }

    void AddPool(std::string_view poolName, PoolPrefab prefab, int maxCount, int initCount) {
        m_Group.AddPool(poolName, std::move(prefab), maxCount, initCount);
    }
    void RemovePool(std::string_view poolName, bool deletePrefab) { m_Group.RemovePool(poolName, deletePrefab); }
    void RemoveAllPool(bool deletePrefab) { m_Group.RemoveAllPool(deletePrefab); }
    SceneObject* Allocate(std::string_view poolName) { return m_Group.Allocate(poolName); }
    void Recycle(std::string_view poolName, SceneObject* instance) { m_Group.Recycle(poolName, instance); }
    void Recycle(SceneObject* instance) { m_Group.Recycle(instance); }

    /// A group or a pool for the caller to keep, with its containers under the manager.
    GameObjectPoolGroup CreatePoolGroup(IGameObjectPoolStrategy* strategy) const;
    std::unique_ptr<GameObjectPool> CreatePool(std::string poolName, PoolPrefab prefab, int maxCount, int initCount,
                                               IGameObjectPoolStrategy* strategy) const;

private:
    void OnSingletonInit() override { m_Group = CreatePoolGroup(nullptr); }

    GameObjectPoolGroup m_Group;
};

}  // namespace Zeb
