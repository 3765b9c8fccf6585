/*
 * Reads Firebase's remote values by key, with a default for the time before they arrive. One fetch
 * starts when SDKMgr runs the registered callback; its success activates the values and sets
 * `m_IsInit`, which switches the typed reads from the caller's default to the SDK. A
 * FirebaseDataWrap bundles key and default, so that a read needs only the wrap.
 */
#include "services/firebase/FirebaseRemoteConfigMgr.h"

#include "core/log/Log.h"
#include "services/OnMainThread.h"
#include "services/SDKMgr.h"
#include "services/config/SDKConfig.h"

namespace Zeb {

using Platform::LastFetchStatus;
using Platform::RemoteConfigSdk;

FirebaseDataWrap::FirebaseDataWrap(std::string key, Json defaultValue)
    : m_Key(std::move(key)), m_DefaultValue(std::move(defaultValue)) {
    FirebaseRemoteConfigMgr::S()->AddDefaultsValue(*this);
}

void FirebaseRemoteConfigMgr::Init() {
    if (!SDKConfig::Effective().firebaseConfig.isEnable) return;
    SDKMgr::S()->RegisterFilebaseDepInitCB(Bind(this, &FirebaseRemoteConfigMgr::Fetch));
}

void FirebaseRemoteConfigMgr::Fetch() {
    Log::i("FirebaseRemoteConfig init success");
    // An expiry of zero makes the SDK ask the server rather than settle for values fetched
    // earlier.
    RemoteConfigSdk::Current().Fetch(/*cacheExpirySeconds=*/0,
                                     OnMainThread<LastFetchStatus>(Bind(this, &FirebaseRemoteConfigMgr::OnFetchEnd)));
}

void FirebaseRemoteConfigMgr::OnFetchEnd(LastFetchStatus status) {
    Log::i("remoteconfig {0}", status);
    // After a failure the typed reads stay on their defaults; no further fetch is started here.
    if (status != LastFetchStatus::Success) return;
    // Fetched values are not served until they are activated, so this comes before the flag that
    // sends reads to the SDK.
    RemoteConfigSdk::Current().ActivateFetched();
    m_IsInit = true;
}

void FirebaseRemoteConfigMgr::AddDefaultsValue(const FirebaseDataWrap& wrap) {
    // A later wrap with the same key changes nothing here, but reads through it before the fetch
    // still give that wrap's own default.
    if (m_Datawarp.Find(wrap.key())) return;
    m_Datawarp[wrap.key()] = wrap.defaultValue();
    if (!m_IsInit) return;
    try {
        RemoteConfigSdk::Current().SetDefaults(m_Datawarp.AsObject());
    } catch (const std::exception& error) {
        Log::e(error.what());
    }
}

std::int64_t FirebaseRemoteConfigMgr::GetValueLong(std::string_view key, std::int64_t defaultValue) const {
    return m_IsInit ? GetConfigValue(key).longValue : defaultValue;
}

bool FirebaseRemoteConfigMgr::GetValueBool(std::string_view key, bool defaultValue) const {
    return m_IsInit ? GetConfigValue(key).booleanValue : defaultValue;
}

std::string FirebaseRemoteConfigMgr::GetValueString(std::string_view key, const std::string& defaultValue) const {
    return m_IsInit ? GetConfigValue(key).stringValue : defaultValue;
}

double FirebaseRemoteConfigMgr::GetValueDouble(std::string_view key, double defaultValue) const {
    return m_IsInit ? GetConfigValue(key).doubleValue : defaultValue;
}

std::int64_t FirebaseRemoteConfigMgr::GetValueLong(const FirebaseDataWrap& wrap) const {
    // A wrap whose default is text gives 0 here before the fetch, since the default must have the
    // type that is read.
    return GetValueLong(wrap.key(), wrap.defaultValueLong());
}

bool FirebaseRemoteConfigMgr::GetValueBool(const FirebaseDataWrap& wrap) const {
    return GetValueBool(wrap.key(), wrap.defaultValueBool());
}

std::string FirebaseRemoteConfigMgr::GetValueString(const FirebaseDataWrap& wrap) const {
    return GetValueString(wrap.key(), wrap.defaultValueString());
}

double FirebaseRemoteConfigMgr::GetValueDouble(const FirebaseDataWrap& wrap) const {
    return GetValueDouble(wrap.key(), wrap.defaultValueDouble());
}

Platform::ConfigValue FirebaseRemoteConfigMgr::GetConfigValue(std::string_view key) {
    return RemoteConfigSdk::Current().GetValue(key);
}

}  // namespace Zeb
