/*
 * Loads the service settings once and keeps a copy for the whole game. Effective builds on S and
 * falls back to settings with the services switched off, so its callers need no null check.
 */
#include "services/config/SDKConfig.h"

#include "core/log/Log.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {
namespace {

// The switches are true by default, so each section has to be turned off by hand, and a new
// section needs its line here. Switches nested deeper keep their value.
SDKConfig AllServicesOff() {
    SDKConfig config;
    config.firebaseConfig.isEnable = false;
    config.buglyConfig.isEnable = false;
    config.dataAnalysisConfig.isEnable = false;
    config.adsConfig.isEnable = false;
    config.socialConfig.isEnable = false;
    return config;
}

}  // namespace

void SDKConfig::Describe(Fields<SDKConfig>& fields) {
    fields.Add("bundleIDIos", &SDKConfig::bundleIDIos);
    fields.Add("bundleIDAndroid", &SDKConfig::bundleIDAndroid);
    fields.Add("iosAppID", &SDKConfig::iosAppID);
    fields.Add("channelID", &SDKConfig::channelID);
    fields.Add("firebaseConfig", &SDKConfig::firebaseConfig);
    fields.Add("buglyConfig", &SDKConfig::buglyConfig);
    fields.Add("dataAnalysisConfig", &SDKConfig::dataAnalysisConfig);
    fields.Add("adsConfig", &SDKConfig::adsConfig);
    fields.Add("socialConfig", &SDKConfig::socialConfig);
}

SDKConfig* SDKConfig::S() {
    if (s_Instance) return s_Instance.get();
    const Pooled<ResLoader> loader{ResLoader::Allocate("AppConfig")};
    if (const auto asset = loader->LoadSync<SDKConfig>("Resources/Config/SDKConfig")) {
        // Copied, so that the settings do not depend on the asset once the loader goes out of
        // scope.
        s_Instance = std::make_unique<SDKConfig>(*asset);
    } else {
        Log::e("Not Find SDK Config, Will Use Default App Config.");
    }
    return s_Instance.get();
}

const SDKConfig& SDKConfig::Effective() {
    // Built once and kept, so the returned reference stays valid. S() is still asked on every
    // call, so a later successful load takes over.
    static const SDKConfig off = AllServicesOff();
    const SDKConfig* loaded = S();
    return loaded ? *loaded : off;
}

void SDKConfig::InitSDKConfig() const {
    Log::i("Init[SDKConfig]");
}

}  // namespace Zeb
