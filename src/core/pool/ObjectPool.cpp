#include "core/pool/ObjectPool.h"

#include <algorithm>

namespace Zeb {

void ObjectPoolBase::Init(int maxCount, int initCount) {
    m_MaxCount = maxCount;
    if (maxCount > 0) initCount = std::min(maxCount, initCount);
    while (currentCount() < initCount) RecycleObject(CreateObject());
}

void ObjectPoolBase::setMaxCacheCount(int count) {
    m_MaxCount = count;
    while (count > 0 && currentCount() > count) {
        ICacheAble* surplus = m_CacheStack.back();
        m_CacheStack.pop_back();
        ReleaseObject(surplus);
    }
}

ICacheAble* ObjectPoolBase::AllocateObject() {
    if (m_CacheStack.empty()) {
        if (m_MaxCreateCount != 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
        ++m_CreateCount;
        return CreateObject();
    }
    ICacheAble* object = m_CacheStack.back();
    m_CacheStack.pop_back();
    object->setCacheFlag(false);
    return object;
}

bool ObjectPoolBase::RecycleObject(ICacheAble* object) {
    if (!object || object->cacheFlag()) return false;
    if (m_MaxCount > 0 && currentCount() >= m_MaxCount) {
        object->OnCacheReset();
        ReleaseObject(object);
        return false;
    }
    object->setCacheFlag(true);
    object->OnCacheReset();
    m_CacheStack.push_back(object);
    return true;
}

ICacheAble* ObjectPoolBase::CreateObject() {
    std::unique_ptr<ICacheAble> owned = MakeObject();
    ICacheAble* object = owned.get();
    m_Objects.emplace(object, std::move(owned));
    return object;
}

void ObjectPoolBase::ReleaseObject(ICacheAble* object) {
    // Taken out of the map before it dies, since its destructor may recycle others into this pool.
    const auto released = m_Objects.extract(object);
}

}  // namespace Zeb
