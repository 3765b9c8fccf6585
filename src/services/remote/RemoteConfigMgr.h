#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Run.h"
#include "core/singleton/TSingleton.h"
#include "resources/download/HotUpdateRes.h"
#include "resources/loading/ResLoader.h"
#include "services/firebase/FirebaseRemoteConfigMgr.h"
#include "tables/TDTableMetaData.h"
#include "tables/service/TDAppConfigTable.h"

namespace Zeb {

/// Tunes the game after its release. A check has two steps: it downloads the configuration tables from the content
/// server, at most every three hours, and then looks for Firebase's ad configuration. Main thread only.
///
/// A downloaded table stands in for the packaged one from its next load on.
class RemoteConfigMgr final : public TSingleton<RemoteConfigMgr> {
public:
    /// The preference that holds the local time, in ticks, of the last complete download.
    static constexpr std::string_view KEY_LAST_UPDATE_TIME = "k_lpt123";

    /// The listener is called when both steps have ended; at once when updates are switched off.
    void StartChecker(Run<> listener = nullptr);
    /// Names a further file to download with the tables.
    void AddExtendConfig(std::string name) { m_ExtendConfigs.push_back(std::move(name)); }

    /// The address of a file on the content server.
    static std::string GetAssetUrl(std::string_view relativePath);
    /// Tells a table from, say, a server's error page.
    static bool ConfigFileValidChecker(std::string_view bytes) { return bytes.starts_with("ID"); }
    /// Whether a downloaded file parses whole as its table, with its key column and a row at least; a reply that does
    /// not is never stored, so it changes nothing.
    static bool IsUsableTable(std::string_view file, const DTableOnParse& parse, std::string_view bytes);

    /// Opens the entry's own download link or, without one, its store page.
    static void OpenAppDownloadUrl(const TDAppConfigTable::HandlerPtr& entry);
    /// Whether the application table names a later version of this game.
    static bool CheckAppHasNewVersion();
    /// A version as a number to compare: "1.2.3" gives 1.0203, "2" gives 2, and a text that is no version 0.
    static float SafetyParseFloat(std::string_view version);

private:
    void Init();
    void FinishStep();

    void CheckConfigFiles();
    bool IsDownloadDue() const;
    void QueueConfigFile(const std::string& file, OnDownloadValidCheck checker);
    void OnConfigFileDownloadResult(bool success, IRes* res);
    void OnAllConfigFilesReported();

    void CheckRemoteAdConfig();
    void OnAdConfigTick(int tick);
    void CheckFirebaseADConfig();

    std::vector<Run<>> m_CheckFuns;
    int m_CheckIndex = 0;
    /// The tables' folder, on the server and here.
    std::string m_RelativePath = "config/";
    Pooled<ResLoader> m_ResLoader;
    Run<> m_Listener;
    std::vector<std::string> m_ExtendConfigs;
    bool m_HasInit = false;
    bool m_IsDownloadRemoteSuccess = true;
    bool m_IsRemoteAdConfigPullSuccess = false;
    FirebaseDataWrap m_ADDataWarp{"adconfig", ""};
    int m_CancleId = -1;
};

}  // namespace Zeb
