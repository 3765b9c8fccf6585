/*
 * Starts the platform's ad network, builds its requests from table rows and makes the units for
 * three ad types. Starting is asynchronous: DoAdapterInit returns at once, and preloading begins
 * when the network's answer comes through AdCallbackQueue.
 */
#include "ads/admob/AdmobAdsAdapter.h"

#include "ads/AdsMgr.h"
#include "ads/admob/AdmobHandlers.h"
#include "ads/units/AdCallbackQueue.h"
#include "platform/AdMediation.h"
#include "services/config/SDKConfig.h"
#include "tables/service/TDAdConfigTable.h"

namespace Zeb {
namespace {

/// A section of the service settings, which stay loaded.
const AdmobAdsConfig* s_Config = nullptr;

// Runs from the queue and not in the network's callback, because AdsMgr is for the main thread
// only. The other networks are initialized before the first preload.
void OnInitializationComplete() {
    auto& mediation = Platform::AdMediation::Current();
    mediation.InitializeAppLovin();
    mediation.InitializeMoPub(SDKConfig::Effective().adsConfig.admobConfig.mopubId);
    AdsMgr::S()->PreloadAllAd();
}

}  // namespace

bool AdmobAdsAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig* adapterConfig) {
    // Null when the section is missing or of another type; the app id then stays empty and
    // BuildRequest adds no test device.
    s_Config = dynamic_cast<const AdmobAdsConfig*>(adapterConfig);
    if (s_Config) m_AppId = s_Config->appIDAndroid;
    // The queue must be ready before Initialize, whose callback posts to it.
    AdCallbackQueue::Init();
    Platform::AdNetwork::Current().Initialize([] { AdCallbackQueue::Post(&OnInitializationComplete); });
    return true;
}

Platform::AdRequest AdmobAdsAdapter::BuildRequest(const TDAdConfig& row) {
    Platform::AdRequest request;
    if (s_Config && s_Config->isDebugMode) request.testDevices.push_back(s_Config->testDeviceId);
    if (!row.keyword.empty()) request.keywords.push_back(row.keyword);
    request.gender = row.gender;
    if (row.isBirthDayConfiged) request.birthday = row.GetBirthDayTime();
    if (row.forFamilies) request.extras["is_designed_for_families"] = "true";
    request.isChildDirected = row.forChild;
    return request;
}

std::unique_ptr<AdHandler> AdmobAdsAdapter::CreateBannerHandler() {
    return std::make_unique<AdmobBannerHandler>();
}

std::unique_ptr<AdHandler> AdmobAdsAdapter::CreateInterstitialHandler() {
    return std::make_unique<AdmobInterstitialHandler>();
}

std::unique_ptr<AdHandler> AdmobAdsAdapter::CreateRewardVideoHandler() {
    return std::make_unique<AdmobRewardedVideoHandler>();
}

}  // namespace Zeb
