#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/log/DebugSetting.h"
#include "core/log/Log.h"
#include "engine/assets/SettingsAsset.h"

namespace Zeb {

ZEB_ENUM(eServerMode, kLocal, kRemote);
ZEB_ENUM(APP_MODE, DebugMode, TestMode, ReleaseMode);

/// The application's settings: the log level, and whether the tutorial and configuration downloads run.
class AppConfig final : public SettingsAsset {
public:
    static void Describe(Fields<AppConfig>& fields);

    /// The game's own copy of the asset. Null when it cannot be loaded; the next call tries again.
    static AppConfig* S();
    static AppConfig* LoadInstance();

    /// Applies the log level.
    void InitAppConfig() const;

    const std::string& serverIp() const { return m_ServerIp; }
    std::uint32_t serverPort() const { return m_ServerPort; }
    eServerMode serverMode() const { return m_ServerMode; }
    APP_MODE appMode() const { return m_AppMode; }
    void setAppMode(APP_MODE mode) { m_AppMode = mode; }
    const std::string& dumpPath() const { return m_DebugSetting.dumpPath; }
    bool dumpToScreen() const { return m_DebugSetting.dumpToScreen; }
    bool dumpToFile() const { return m_DebugSetting.dumpToFile; }
    bool isGuideActive() const { return m_IsGuideActive; }
    bool isResUpdateActive() const { return m_IsResUpdateActive; }
    /// The content server's address, scheme included; empty for none.
    const std::string& resUpdateServer() const { return m_ResUpdateServer; }
    /// A segment of the download address; empty for none.
    const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }
    const std::string& WeMobAppkey() const { return m_WeMobAppKey; }
    const std::string& WeMobChannelID() const { return m_WeMobChannelID; }

private:
    static inline std::unique_ptr<AppConfig> s_Instance;

    std::string m_ServerIp;
    std::uint32_t m_ServerPort = 0;
    eServerMode m_ServerMode = eServerMode::kLocal;
    APP_MODE m_AppMode = APP_MODE::DebugMode;
    DebugSetting m_DebugSetting;
    LogLevel m_LogLevel = LogLevel::Max;
    bool m_IsGuideActive = false;
    bool m_IsResUpdateActive = false;
    std::string m_ResUpdateServer;
    std::string m_ResUpdateVersion;
    std::string m_WeMobAppKey;
    std::string m_WeMobChannelID;
};

}  // namespace Zeb
