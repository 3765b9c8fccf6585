#pragma once

#include "engine/assets/Bundle.h"
#include "resources/kinds/BaseRes.h"

namespace Zeb {

/// A bundle, by the name that the bundle table gives it. A downloaded copy takes the place of the packaged one.
class AssetBundleRes final : public BaseRes<AssetBundleRes> {
public:
    /// How many bundles are loaded.
    static int activeCount() { return s_ActiveCount; }

    AssetRef<Bundle> assetBundle() const { return asset<Bundle>(); }

    bool LoadSync() override;
    Task StartIEnumeratorTask() override;
    bool UnloadImage(bool flag) override;

private:
    void OnInit() override;
    void OnReleaseRes() override;
    bool FinishWith(AssetRef<Asset> bundle);

    static inline int s_ActiveCount = 0;

    /// Whether the resources loaded from the bundle lose their assets when it is unloaded.
    bool m_UnloadFlag = true;
};

}  // namespace Zeb
