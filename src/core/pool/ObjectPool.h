#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/pool/ICacheAble.h"
#include "core/singleton/TSingleton.h"

namespace Zeb {

/// The workings of `ObjectPool`, compiled once for all types.
class ObjectPoolBase : public CountObserverAble {
public:
    /// Sets the cache limit and fills the cache with up to `initCount` objects.
    void Init(int maxCount, int initCount);

    int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }
    /// Objects handed out and not yet given back.
    int lentCount() const { return static_cast<int>(m_Objects.size() - m_CacheStack.size()); }

    /// How many idle objects are kept; 0 or less keeps all.
    int maxCacheCount() const { return m_MaxCount; }
    void setMaxCacheCount(int count);

    /// How many objects `Allocate` may create over the pool's life; 0 is any number, below 0 none.
    int maxCreateCount() const { return m_MaxCreateCount; }
    void setMaxCreateCount(int count) { m_MaxCreateCount = count; }

protected:
    ICacheAble* AllocateObject();
    bool RecycleObject(ICacheAble* object);

private:
    virtual std::unique_ptr<ICacheAble> MakeObject() const = 0;
    ICacheAble* CreateObject();
    void ReleaseObject(ICacheAble* object);

    int m_MaxCount = 0;
    int m_CreateCount = 0;
    int m_MaxCreateCount = 0;
    std::vector<ICacheAble*> m_CacheStack;
    std::unordered_map<ICacheAble*, std::unique_ptr<ICacheAble>> m_Objects;
};

/// The one pool of `T`, for the main thread. It keeps the storage of every object it made and lends them out.
template <class T>
class ObjectPool final : public TSingleton<ObjectPool<T>>, public ObjectPoolBase {
public:
    /// The most recently recycled object, else a new one; null only under a creation limit.
    T* Allocate() { return static_cast<T*>(AllocateObject()); }

    /// Resets and keeps the object. False for null, for one already cached, and when a full cache destroyed it.
    bool Recycle(T* object) { return RecycleObject(object); }

private:
    std::unique_ptr<ICacheAble> MakeObject() const override { return std::make_unique<T>(); }
};

}  // namespace Zeb
