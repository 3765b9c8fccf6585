/*
 * Queues the assets named in a loaded bundle on the same loader, going from the last name to the
 * first; a load that left no bundle queues nothing.
 */
#include "resources/toolkit/UILoaderStrategy.h"

#include "core/helpers/PathHelper.h"
#include "resources/kinds/AssetBundleRes.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

void UILoaderStrategy::OnSyncLoadFinish(ResLoader& loader, AssetBundleRes& res) {
    const AssetRef<Bundle> bundle = res.assetBundle();
    if (!bundle) return;
    for (auto names = bundle->assetNames(); !names.empty(); names.pop_back()) {
        loader.Add2Load(PathHelper::FullAssetPath2Name(names.back()), nullptr, false);
    }
}

}  // namespace Zeb
