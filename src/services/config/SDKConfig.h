#pragma once

#include <memory>
#include <string>

#include "engine/assets/SettingsAsset.h"
#include "services/config/SDKSections.h"

namespace Zeb {

/// The service settings: which outside services start, and with which identifiers.
class SDKConfig final : public SettingsAsset {
public:
    static void Describe(Fields<SDKConfig>& fields);

    /// The game's own copy of the asset. Null, with an error, when it cannot be loaded; the next call tries again.
    static SDKConfig* S();
    /// What the services go by: `S()`, or without it settings in which every service is off.
    static const SDKConfig& Effective();

    void InitSDKConfig() const;
    const std::string& bundleID() const { return bundleIDAndroid; }

    std::string bundleIDIos;
    std::string bundleIDAndroid;
    std::string iosAppID;
    std::string channelID;
    FirebaseConfig firebaseConfig;
    BuglyConfig buglyConfig;
    DataAnalysisConfig dataAnalysisConfig;
    AdsConfig adsConfig;
    SocialConfig socialConfig;

private:
    static inline std::unique_ptr<SDKConfig> s_Instance;
};

}  // namespace Zeb
