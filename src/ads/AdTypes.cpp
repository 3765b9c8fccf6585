/*
 * Registers the network adapter, then the ad layer's components. The adapter has to be in
 * AdAdapterFactory before AdsMgr::Init runs, because AdsMgr asks the factory for it by class name.
 */
#include "ads/AdTypes.h"

#include "ads/admob/AdmobAdsAdapter.h"
#include "ads/banners/AdBannerView.h"
#include "ads/consent/GDPR.h"
#include "ads/display/AdDisplayer.h"
#include "ads/toolkit/ADVideoPanel.h"
#include "ads/toolkit/AdTestPanel.h"
#include "ads/toolkit/NativeAdView.h"

namespace Zeb {

void RegisterAdTypes() {
    AdAdapterFactory::Register<AdmobAdsAdapter>();
    RegisterComponents<AdDisplayer, AdBannerView, GDPR>();
    RegisterComponents<NativeAdHandler, NativeAdHandlerPanel, NativeAdView, NativeAdPanel>();
    RegisterComponents<AdTestPanel, AdTestRow, ADVideoPanel, VideoItem>();
}

}  // namespace Zeb
