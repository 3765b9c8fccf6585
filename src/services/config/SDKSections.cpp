/*
 * Ties the names used in the settings to the members of each section. Sections for a single
 * service first take over the common entries with Inherit and then add their own, while grouping
 * sections list their switch and the sections nested in them. A member without an entry here is
 * not listed, so a new setting needs both the member and its line.
 */
#include "services/config/SDKSections.h"

namespace Zeb {

void FirebaseStorageConfig::Describe(Fields<FirebaseStorageConfig>& fields) {
    // Without this line the enable switch, debug mode and priority would be missing from the
    // section's list.
    fields.Inherit<SDKAdapterConfig>();
    fields.Add("bucketUrl", &FirebaseStorageConfig::bucketUrl);
}

void FirebaseConfig::Describe(Fields<FirebaseConfig>& fields) {
    // This struct does not derive from SDKAdapterConfig, so its switch has to be added by itself,
    // and it has no priority or debug mode.
    fields.Add("isEnable", &FirebaseConfig::isEnable);
    fields.Add("remoteConfig", &FirebaseConfig::remoteConfig);
    fields.Add("storageConfig", &FirebaseConfig::storageConfig);
    fields.Add("messageConfig", &FirebaseConfig::messageConfig);
}

void BuglyConfig::Describe(Fields<BuglyConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    // The text and the member are separate, so renaming the member in code leaves the name in the
    // settings as it was.
    fields.Add("buglyID_Android", &BuglyConfig::buglyID_Android);
    fields.Add("buglyID_iOS", &BuglyConfig::buglyID_iOS);
}

void AppsflyerConfig::Describe(Fields<AppsflyerConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Add("appKey", &AppsflyerConfig::appKey);
}

void UmengConfig::Describe(Fields<UmengConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Add("iosAppKey", &UmengConfig::iosAppKey);
    fields.Add("androidAppKey", &UmengConfig::androidAppKey);
    fields.Add("appChannelId", &UmengConfig::appChannelId);
}

void DataAnalysisConfig::Describe(Fields<DataAnalysisConfig>& fields) {
    fields.Add("isEnable", &DataAnalysisConfig::isEnable);
    fields.Add("appsflyerConfig", &DataAnalysisConfig::appsflyerConfig);
    fields.Add("umengConfig", &DataAnalysisConfig::umengConfig);
    // The types of this section and the next declare no Describe of their own, since they add no
    // fields to those of SDKAdapterConfig.
    fields.Add("facebookConfig", &DataAnalysisConfig::facebookConfig);
    fields.Add("firebaseConfig", &DataAnalysisConfig::firebaseConfig);
}

void AdmobAdsConfig::Describe(Fields<AdmobAdsConfig>& fields) {
    fields.Inherit<SDKAdapterConfig>();
    fields.Add("appIDAndroid", &AdmobAdsConfig::appIDAndroid);
    fields.Add("appIDIos", &AdmobAdsConfig::appIDIos);
    fields.Add("mopubId", &AdmobAdsConfig::mopubId);
    fields.Add("testDeviceId", &AdmobAdsConfig::testDeviceId);
}

void AdsConfig::Describe(Fields<AdsConfig>& fields) {
    fields.Add("isEnable", &AdsConfig::isEnable);
    fields.Add("interstitialAdCoolingTime", &AdsConfig::interstitialAdCoolingTime);
    fields.Add("rewardedVideoAdCoolingTime", &AdsConfig::rewardedVideoAdCoolingTime);
    fields.Add("admobConfig", &AdsConfig::admobConfig);
}

// Has no switch here; the one in SocialConfig stands above it.
void FBConfig::Describe(Fields<FBConfig>& fields) {
    fields.Add("appLinkAndroid", &FBConfig::appLinkAndroid);
    fields.Add("appLinkiOS", &FBConfig::appLinkiOS);
    fields.Add("previewImageAndroid", &FBConfig::previewImageAndroid);
    fields.Add("previewImageiOS", &FBConfig::previewImageiOS);
    fields.Add("shareLink", &FBConfig::shareLink);
}

void SocialConfig::Describe(Fields<SocialConfig>& fields) {
    fields.Add("isEnable", &SocialConfig::isEnable);
    fields.Add("fbConfig", &SocialConfig::fbConfig);
}

}  // namespace Zeb
