#include "resources/kinds/AssetBundleRes.h"

#include "core/log/Log.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/bundles/InstalledBundles.h"
#include "resources/kinds/AssetRes.h"
#include "resources/loading/ResMgr.h"

namespace Zeb {

void AssetBundleRes::OnInit() {
    SetDependResList(AssetDataTable::S()->GetAllDependenciesByUrl(name()));
}

bool AssetBundleRes::LoadSync() {
    return BeginLoad() && FinishWith(InstalledBundles::SourceOf(name()).Open());
}

Task AssetBundleRes::StartIEnumeratorTask() {
    if (FailIfAbandoned()) co_return;
    m_Request = LoadRequest::Start([source = InstalledBundles::SourceOf(name())] { return source.Open(); });
    co_await m_Request;
    FinishWith(TakeRequestedAsset());
}

// Either way of loading ends here, so a file that is no bundle fails alike: a ready bundle always has its asset, and
// only those are counted as loaded.
bool AssetBundleRes::FinishWith(AssetRef<Asset> bundle) {
    m_UnloadFlag = true;
    if (bundle) {
        ++s_ActiveCount;
    } else {
        Log::e("Failed Load AssetBundle:{0}", name());
    }
    return FinishLoad(std::move(bundle));
}

bool AssetBundleRes::UnloadImage(bool flag) {
    if (isReady()) m_UnloadFlag = flag;
    return true;
}

void AssetBundleRes::OnReleaseRes() {
    setAsset(nullptr);
    --s_ActiveCount;
    const ResMgr* manager = ResMgr::Existing();
    if (!m_UnloadFlag || !manager) return;
    for (IRes* res : manager->resList()) {
        const auto* content = dynamic_cast<AssetRes*>(res);
        if (content && content->isReady() && content->assetBundleName() == name()) res->ReleaseRes();
    }
}

}  // namespace Zeb
