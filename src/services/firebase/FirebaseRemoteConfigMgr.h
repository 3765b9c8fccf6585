#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/singleton/TSingleton.h"
#include "platform/firebase/RemoteConfigSdk.h"

namespace Zeb {

/// A remote key with its default. Making one registers the default.
class FirebaseDataWrap {
public:
    FirebaseDataWrap(std::string key, Json defaultValue);

    const std::string& key() const { return m_Key; }
    const Json& defaultValue() const { return m_DefaultValue; }

    /// Zero, false or empty when there is no default of that type.
    std::int64_t defaultValueLong() const { return m_DefaultValue.isInt() ? m_DefaultValue.AsInt() : 0; }
    bool defaultValueBool() const { return m_DefaultValue.isBool() && m_DefaultValue.AsBool(); }
    std::string defaultValueString() const { return m_DefaultValue.isString() ? m_DefaultValue.AsString() : ""; }
    double defaultValueDouble() const { return m_DefaultValue.isNumber() ? m_DefaultValue.AsDouble() : 0; }

private:
    std::string m_Key;
    Json m_DefaultValue;
};

/// Fetches Firebase's remote values once a run. Until that has succeeded, every read gives its default; afterwards, a
/// key that the server does not define reads as zero, false or empty.
class FirebaseRemoteConfigMgr final : public TSingleton<FirebaseRemoteConfigMgr> {
public:
    void Init();
    bool IsInit() const { return m_IsInit; }

    /// The first default of a key holds.
    void AddDefaultsValue(const FirebaseDataWrap& wrap);

    std::int64_t GetValueLong(std::string_view key, std::int64_t defaultValue) const;
    bool GetValueBool(std::string_view key, bool defaultValue) const;
    std::string GetValueString(std::string_view key, const std::string& defaultValue) const;
    double GetValueDouble(std::string_view key, double defaultValue) const;

    std::int64_t GetValueLong(const FirebaseDataWrap& wrap) const;
    bool GetValueBool(const FirebaseDataWrap& wrap) const;
    std::string GetValueString(const FirebaseDataWrap& wrap) const;
    double GetValueDouble(const FirebaseDataWrap& wrap) const;

    /// Asks the SDK, fetched or not.
    static Platform::ConfigValue GetConfigValue(std::string_view key);

private:
    void Fetch();
    void OnFetchEnd(Platform::LastFetchStatus status);

    bool m_IsInit = false;
    /// The defaults by key, in the order of their registration.
    Json m_Datawarp;
};

}  // namespace Zeb
