#pragma once

#include <string>
#include <vector>

#include "core/pool/ICacheAble.h"
#include "engine/scene/Template.h"
#include "resources/pool/GameObjectPoolStrategy.h"

namespace Zeb {

/// What a pool copies: a loaded template, which it then keeps loaded, or an object in the scene.
class PoolPrefab {
public:
    PoolPrefab(std::nullptr_t = nullptr) {}
    PoolPrefab(AssetRef<Template> asset) : m_Asset(std::move(asset)), m_Object(m_Asset ? &m_Asset->root() : nullptr) {}
    PoolPrefab(SceneObject* object) : m_Object(object) {}
    PoolPrefab(const Handle<SceneObject>& object) : m_Object(object) {}

    SceneObject* get() const { return m_Object; }
    /// Destroys an object in the scene, and lets go of a template.
    void Destroy();

private:
    AssetRef<Template> m_Asset;
    Handle<SceneObject> m_Object;
};

/// On a pooled object's root: is told when the object goes back.
class PoolObjectComponent : public Component {
public:
    virtual void OnReset2Cache() {}
};

/// Copies of one scene object, kept for reuse under a container. Container and copies bear the pool's name.
class GameObjectPool final : public CountObserverAble {
public:
    /// Makes `initCount` copies at once, and keeps at most `maxCount` idle; 0 or less keeps all.
    void InitPool(std::string poolName, SceneObject* parent, PoolPrefab prefab, int maxCount, int initCount,
                  IGameObjectPoolStrategy* strategy = nullptr);

    /// The copy is still under the container: the caller places it. Null without a template or at the creation limit.
    SceneObject* Allocate();
    /// A full pool destroys the object. Does nothing for null, or for an object that lies in the cache already.
    void Recycle(SceneObject* instance);
    /// Destroys the idle copies; with `destroySelf` the container too.
    void RemoveAllObject(bool destroySelf, bool destroyPrefab);

    const std::string& poolName() const { return m_PoolName; }
    int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }
    int maxCacheCount() const { return m_MaxCount; }
    void setMaxCacheCount(int count);
    /// How many copies may be made over the pool's life; below 1, any number.
    int maxCreateCount() const { return m_MaxCreateCount; }
    void setMaxCreateCount(int count) { m_MaxCreateCount = count; }

private:
    SceneObject* CreateNewGameObject();
    SceneObject* PopCached();

    std::string m_PoolName;
    Handle<SceneObject> m_Root;
    PoolPrefab m_Prefab;
    int m_MaxCount = 10;
    int m_MaxCreateCount = -1;
    int m_CreateCount = 0;
    IGameObjectPoolStrategy* m_Strategy = nullptr;
    std::vector<Handle<SceneObject>> m_CacheStack;
};

}  // namespace Zeb
