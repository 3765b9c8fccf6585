/*
 * Defines the settings as two kinds of struct. Those derived from SDKAdapterConfig describe one
 * service and share its switch, debug mode and priority; the plain ones group such sections under
 * a single switch. A section that has an adapter names it through adapterClassName, and an adapter
 * that needs settings casts the base pointer back to its own section type.
 */
#pragma once

#include <string>

#include "services/config/SDKAdapterConfig.h"

// The sections of the service settings, as they nest in "Config/SDKConfig".

namespace Zeb {

// Adds no fields, but stays a type of its own, so that it can be told apart from the other
// sections.
struct FirebaseRemoteConfig final : SDKAdapterConfig {};

struct FirebaseMessageConfig final : SDKAdapterConfig {};

struct FirebaseStorageConfig final : SDKAdapterConfig {
    static void Describe(Fields<FirebaseStorageConfig>& fields);

    std::string bucketUrl;
};

struct FirebaseConfig {
    static void Describe(Fields<FirebaseConfig>& fields);

    // Turned off by the fallback settings in SDKConfig, while the three sections below keep their
    // own switches.
    bool isEnable = true;
    FirebaseRemoteConfig remoteConfig;
    FirebaseStorageConfig storageConfig;
    FirebaseMessageConfig messageConfig;
};

/// Crash reporting.
struct BuglyConfig final : SDKAdapterConfig {
    static void Describe(Fields<BuglyConfig>& fields);

    std::string buglyID_Android;
    std::string buglyID_iOS;
};

struct AppsflyerConfig final : SDKAdapterConfig {
    static void Describe(Fields<AppsflyerConfig>& fields);
    // A plain string, so the compiler does not notice when the class or its namespace is renamed;
    // both have to be changed together.
    std::string adapterClassName() const override { return "Zeb.AppsflyerDataAdapter"; }

    std::string appKey;
};

struct UmengConfig final : SDKAdapterConfig {
    static void Describe(Fields<UmengConfig>& fields);
    std::string adapterClassName() const override { return "Zeb.UmengAdapter"; }

    std::string iosAppKey;
    // The key that UmengAdapter starts with, after trimming it. It does not read the iOS key.
    std::string androidAppKey;
    std::string appChannelId;
};

// Carries only the common settings, and FacebookDataAdapter starts without looking at its section.
struct FacebookDataConfig final : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Zeb.FacebookDataAdapter"; }
};

struct FirebaseDataConfig final : SDKAdapterConfig {
    std::string adapterClassName() const override { return "Zeb.FirebaseDataAdapter"; }
};

struct DataAnalysisConfig {
    static void Describe(Fields<DataAnalysisConfig>& fields);

    bool isEnable = true;
    AppsflyerConfig appsflyerConfig;
    UmengConfig umengConfig;
    FacebookDataConfig facebookConfig;
    FirebaseDataConfig firebaseConfig;
};

struct AdmobAdsConfig final : SDKAdapterConfig {
    static void Describe(Fields<AdmobAdsConfig>& fields);
    std::string adapterClassName() const override { return "Zeb.AdmobAdsAdapter"; }

    std::string appIDAndroid;
    std::string appIDIos;
    std::string mopubId;
    /// The device that gets test ads.
    std::string testDeviceId;
};

struct AdsConfig {
    static void Describe(Fields<AdsConfig>& fields);

    bool isEnable = true;
    // Each ad format has its own cooling time, and both start at 30 when the settings give no
    // other value.
    float interstitialAdCoolingTime = 30;
    float rewardedVideoAdCoolingTime = 30;
    AdmobAdsConfig admobConfig;
};

/// Links and pictures for sharing on Facebook.
struct FBConfig {
    static void Describe(Fields<FBConfig>& fields);

    std::string appLinkAndroid;
    std::string appLinkiOS;
    std::string previewImageAndroid;
    std::string previewImageiOS;
    std::string shareLink;
};

struct SocialConfig {
    static void Describe(Fields<SocialConfig>& fields);

    bool isEnable = true;
    FBConfig fbConfig;
};

}  // namespace Zeb
