/*
 * Loads assets and scenes out of bundles that the resource manager already holds. `OnInit` looks
 * up the bundle's name and stores it as the single dependency, and every load starts from that
 * name. The bundle itself is not loaded here, so it must be ready before either way of loading
 * begins.
 */
#include "resources/kinds/AssetRes.h"

#include "core/log/Log.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/loading/ResMgr.h"

namespace Zeb {

void AssetRes::OnInit() {
    const AssetDataTable& table = *AssetDataTable::S();
    const AssetData* entry = table.GetAssetData(name());
    if (!entry) return Log::e("Not Find AssetData For Asset:{0}", name());
    const std::string bundle = table.GetAssetBundleName(entry->assetName, entry->assetBundleIndex).value_or("");
    if (bundle.empty()) return Log::e("Not Find AssetBundle In Config:{0}", entry->assetBundleIndex);
    // Both early returns above leave the list empty, which makes `CanLoad` refuse the resource.
    SetDependResList({bundle});
}

std::string_view AssetRes::assetBundleName() const {
    return GetDependResList().empty() ? std::string_view() : GetDependResList().front();
}

AssetRef<Bundle> AssetRes::FindBundle() const {
    AssetRef<Bundle> bundle = ResMgr::S()->GetAsset<Bundle>(assetBundleName());
    if (!bundle) Log::e("Failed to Load Asset, Not Find AssetBundleImage:{0}", assetBundleName());
    return bundle;
}

bool AssetRes::LoadSync() {
    // The bundle is looked up before `BeginLoad`, so when it is missing the resource is still
    // `kWaiting` and no listener is told.
    const AssetRef<Bundle> bundle = CanLoad() ? FindBundle() : nullptr;
    return bundle && BeginLoad() && FinishWith(bundle->LoadAsset(name()));
}

void AssetRes::LoadAsync() {
    if (CanLoad()) QueueLoad();
}

Task AssetRes::StartIEnumeratorTask() {
    if (FailIfAbandoned()) co_return;
    const AssetRef<Bundle> bundle = FindBundle();
    if (!bundle) co_return OnResLoadFaild();

    // The bundle stays loaded while it is being read, even if every loader lets it go meanwhile.
    HoldDependRes();
    m_Request = bundle->LoadAssetAsync(name());
    co_await m_Request;
    AssetRef<Asset> loaded = TakeRequestedAsset();
    UnHoldDependRes();
    // The hold is given back before this check, so an abandoned load does not keep the bundle.
    if (!FailIfAbandoned()) FinishWith(std::move(loaded));
}

bool AssetRes::FinishWith(AssetRef<Asset> loaded) {
    if (!loaded) Log::e("Failed Load Asset:{0}", name());
    return FinishLoad(std::move(loaded));
}

bool SceneRes::LoadSync() {
    if (!CanLoad() || !FindBundle()) return false;
    // `FinishLoad` would take the missing asset for a failure, so the state is set directly, which
    // also tells the listeners.
    setResState(eResState::kReady);
    return true;
}

}  // namespace Zeb
