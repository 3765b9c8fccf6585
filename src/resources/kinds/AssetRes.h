#pragma once

#include "engine/assets/Bundle.h"
#include "resources/kinds/BaseRes.h"

namespace Zeb {

/// An asset in a bundle, by its bare name. The bundle is its one dependency.
class AssetRes : public BaseRes<AssetRes> {
public:
    /// Empty when the bundle table names none.
    std::string_view assetBundleName() const;

    bool LoadSync() override;
    void LoadAsync() override;
    Task StartIEnumeratorTask() override;

protected:
    bool CanLoad() const { return CheckLoadAble() && !assetBundleName().empty(); }
    /// Null, with an error logged, when it is not loaded.
    AssetRef<Bundle> FindBundle() const;

private:
    void OnInit() override;
    bool FinishWith(AssetRef<Asset> loaded);
};

/// A scene in a bundle. It is ready when its bundle is, and has no asset: the scene loader opens it.
class SceneRes final : public PooledRes<SceneRes, AssetRes> {
public:
    bool LoadSync() override;
    void LoadAsync() override { LoadSync(); }
};

}  // namespace Zeb
