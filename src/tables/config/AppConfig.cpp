/*
 * Loads the settings asset on first use and keeps a copy of it for the game. The configured path
 * is tried first, then the default one.
 */
#include "tables/config/AppConfig.h"

#include "resources/ProjectPathConfig.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

void AppConfig::Describe(Fields<AppConfig>& fields) {
    fields.Add("m_ServerIp", &AppConfig::m_ServerIp);
    fields.Add("m_ServerPort", &AppConfig::m_ServerPort);
    fields.Add("m_ServerMode", &AppConfig::m_ServerMode);
    fields.Add("m_AppMode", &AppConfig::m_AppMode);
    fields.Add("m_DebugSetting", &AppConfig::m_DebugSetting);
    fields.Add("m_LogLevel", &AppConfig::m_LogLevel);
    fields.Add("m_IsGuideActive", &AppConfig::m_IsGuideActive);
    fields.Add("m_IsResUpdateActive", &AppConfig::m_IsResUpdateActive);
    fields.Add("m_ResUpdateServer", &AppConfig::m_ResUpdateServer);
    fields.Add("m_ResUpdateVersion", &AppConfig::m_ResUpdateVersion);
    fields.Add("m_WeMobAppKey", &AppConfig::m_WeMobAppKey);
    fields.Add("m_WeMobChannelID", &AppConfig::m_WeMobChannelID);
}

AppConfig* AppConfig::S() {
    // A failed load leaves s_Instance null, which is why the next call loads again.
    return s_Instance ? s_Instance.get() : LoadInstance();
}

AppConfig* AppConfig::LoadInstance() {
    const Pooled<ResLoader> loader{ResLoader::Allocate("AppConfig")};
    AssetRef<Asset> asset = loader->LoadSync<Asset>(ProjectPathConfig::appConfigPath());
    if (!asset) {
        Log::w("Not Find App Config, Will Use Default App Config.");
        loader->ReleaseAllRes();
        asset = loader->LoadSync<Asset>(ProjectPathConfig::DEFAULT_APP_CONFIG_PATH);
    }
    if (!asset) {
        Log::e("Not Find Default App Config File!");
    }
    // The cast gives null for a missing asset and for one of another type, so both end without an
    // instance.
    const auto* config = dynamic_cast<const AppConfig*>(asset.get());
    // A copy, so setAppMode does not alter the loaded asset. Calling LoadInstance again destroys
    // the previous copy, and with it what earlier pointers from S() refer to.
    s_Instance = config ? std::make_unique<AppConfig>(*config) : nullptr;
    return s_Instance.get();
}

void AppConfig::InitAppConfig() const {
    Log::i("Init[AppConfig]");
    Log::SetLevel(m_LogLevel);
}

}  // namespace Zeb
