#pragma once

#include "core/singleton/TSingleton.h"
#include "resources/loading/ResLoaderStrategy.h"

namespace Zeb {

/// Makes a loader follow each bundle with every asset in it.
class UILoaderStrategy final : public TSingleton<UILoaderStrategy>, public AbstractResLoaderStrategy {
public:
    using IResLoaderStrategy::OnAsyncLoadFinish;
    using IResLoaderStrategy::OnSyncLoadFinish;

    void OnSyncLoadFinish(ResLoader& loader, AssetBundleRes& res) override;
    void OnAsyncLoadFinish(ResLoader& loader, AssetBundleRes& res) override { OnSyncLoadFinish(loader, res); }
};

}  // namespace Zeb
