#pragma once

#include <memory>

#include "core/Prelude.h"

namespace Zeb {

/// An object that an `ObjectPool` can keep for reuse.
class ICacheAble {
public:
    virtual ~ICacheAble() = default;

    /// Returns the object to a clean state as it goes into the pool.
    virtual void OnCacheReset() = 0;

    /// True while the object lies in a pool.
    bool cacheFlag() const { return m_CacheFlag; }
    void setCacheFlag(bool cached) { m_CacheFlag = cached; }

private:
    bool m_CacheFlag = false;
};

/// An object that knows its own pool.
class ICacheType {
public:
    virtual ~ICacheType() = default;

    /// Hands the object back. A full pool destroys it, so it must not be touched afterwards.
    virtual void Recycle2Cache() = 0;
};

/// A pool whose size can be watched.
class CountObserverAble {
public:
    virtual ~CountObserverAble() = default;
    virtual int currentCount() const = 0;
};

struct PoolRecycler {
    void operator()(ICacheType* object) const { object->Recycle2Cache(); }
};

/// Holds a pooled object and hands it back on destruction or `reset()`.
template <class T>
using Pooled = std::unique_ptr<T, PoolRecycler>;

}  // namespace Zeb
