#pragma once

#include "core/Prelude.h"

namespace Zeb {

class AbstractRes;
class AssetBundleRes;
class AssetRes;
class InternalRes;
class ResLoader;

/// Hooks into a loader's work, by kind of resource. An asynchronous hook is called after a failure too.
class IResLoaderStrategy {
public:
    virtual ~IResLoaderStrategy() = default;

    virtual void OnAllTaskFinish(ResLoader&) {}

    virtual void OnSyncLoadFinish(ResLoader&, AbstractRes&) {}
    virtual void OnSyncLoadFinish(ResLoader&, AssetBundleRes&) {}
    virtual void OnSyncLoadFinish(ResLoader&, AssetRes&) {}
    virtual void OnSyncLoadFinish(ResLoader&, InternalRes&) {}

    virtual void OnAsyncLoadFinish(ResLoader&, AbstractRes&) {}
    virtual void OnAsyncLoadFinish(ResLoader&, AssetBundleRes&) {}
    virtual void OnAsyncLoadFinish(ResLoader&, AssetRes&) {}
    virtual void OnAsyncLoadFinish(ResLoader&, InternalRes&) {}
};

/// Every hook does nothing until it is overridden.
using AbstractResLoaderStrategy = IResLoaderStrategy;
class DefaultLoaderStrategy final : public AbstractResLoaderStrategy {};

}  // namespace Zeb
