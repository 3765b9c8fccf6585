/*
 * Brings the downloaded configuration and the remote ad settings up to date in a chain of steps.
 * StartChecker takes a listener and walks through `m_CheckFuns`; each step must end in one
 * FinishStep call, at once or from a later callback, as that moves the chain on and finally runs
 * the listener. With updates switched off, the listener runs immediately. The files step comes
 * first, and the ad step polls Firebase after it. `m_IsRemoteAdConfigPullSuccess`, set by the
 * polling, also keeps later checks from downloading files.
 */
#include "services/remote/RemoteConfigMgr.h"

#include <algorithm>

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "core/time/TimeHelper.h"
#include "core/time/Timer.h"
#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "resources/download/HotUpdateRes.h"
#include "resources/files/FilePath.h"
#include "resources/loading/ResMgr.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/config/SDKConfig.h"
#include "services/social/SocialMgr.h"
#include "tables/config/AppConfig.h"
#include "tables/loading/TableMgr.h"
#include "tables/service/TDAdConfigTable.h"
#include "tables/service/TDAppConfigTable.h"
#include "tables/service/TDRemoteConfigTable.h"

namespace Zeb {
namespace {

/// The tables that the content server may replace.
std::vector<TDTableMetaData> ConfigTables() {
    return {TDAppConfigTable::metaData(), TDRemoteConfigTable::metaData(), TDAdConfigTable::metaData()};
}

constexpr int DOWNLOAD_INTERVAL_SECONDS = 3 * 60 * 60;
/// A guess, which only scales the progress.
constexpr int EXPECTED_FILE_SIZE = 1000;

constexpr float AD_CHECK_SECONDS = 3;
constexpr int AD_CHECK_COUNT = 3;

}  // namespace

void RemoteConfigMgr::Init() {
    if (std::exchange(m_HasInit, true)) return;
    m_ResLoader.reset(ResLoader::Allocate("RemoteConfig"));
    m_CheckFuns = {Bind(this, &RemoteConfigMgr::CheckConfigFiles), Bind(this, &RemoteConfigMgr::CheckRemoteAdConfig)};
}

void RemoteConfigMgr::StartChecker(Run<> listener) {
    Init();
    m_Listener = std::move(listener);
    if (const AppConfig* config = AppConfig::S(); config && config->isResUpdateActive()) {
        // A check that is still under way gives way to this one.
        Timer::Cancel(std::exchange(m_CancleId, -1));
        // FinishStep increments before it looks, so -1 makes it begin with step 0.
        m_CheckIndex = -1;
        FinishStep();
    } else {
        // The member is emptied before the listener runs, so a listener that starts another check
        // can store a new one.
        std::exchange(m_Listener, nullptr)();
    }
    DataAnalysisMgr::S()->CheckRemoteConfig();
}

void RemoteConfigMgr::FinishStep() {
    if (++m_CheckIndex < std::ssize(m_CheckFuns)) return m_CheckFuns[m_CheckIndex]();
    std::exchange(m_Listener, nullptr)();
    Log::i("Config Update Finish.");
    DataAnalysisMgr::S()->CheckRemoteConfig();
}

void RemoteConfigMgr::CheckConfigFiles() {
    if (!IsDownloadDue()) return FinishStep();
    if (AppConfig::S()->resUpdateServer().empty()) {
        Log::w("Resource updates are on, but no content server is set.");
        return FinishStep();
    }
    for (TDTableMetaData& table : ConfigTables()) {
        const std::string file = table.tableName + ".txt";
        // `parse` is moved into the check, because the check runs when the bytes arrive and this
        // temporary list does not last that long.
        QueueConfigFile(file, [file, parse = std::move(table.onParse)](std::string_view bytes) {
            return IsUsableTable(file, parse, bytes);
        });
    }
    // These come without a parser, so they get only the general check.
    for (const std::string& file : m_ExtendConfigs) QueueConfigFile(file, &ConfigFileValidChecker);
    // Assumed until a file reports failure; a single one clears it for the whole batch.
    m_IsDownloadRemoteSuccess = true;
    m_ResLoader->LoadAsync(Bind(this, &RemoteConfigMgr::OnAllConfigFilesReported));
}

bool RemoteConfigMgr::IsDownloadDue() const {
    // After exactly 10800 seconds a download is not yet due; after 10801 it is.
    const std::int64_t since = TimeHelper::PassSecond(Preferences::GetString(KEY_LAST_UPDATE_TIME));
    // A stamp ahead of now was made under a clock set wrong, and would hold back every download until that time.
    return !m_IsRemoteAdConfigPullSuccess && (since < 0 || since > DOWNLOAD_INTERVAL_SECONDS);
}

bool RemoteConfigMgr::IsUsableTable(std::string_view file, const DTableOnParse& parse, std::string_view bytes) {
    if (!ConfigFileValidChecker(bytes)) return false;
    // The same test as the table loader's, so that nothing is stored that it would set aside.
    const std::string fault = parse(bytes).Fault();
    if (!fault.empty()) Log::w("The content server's {0} is no table to use: {1}", file, fault);
    return fault.empty();
}

void RemoteConfigMgr::QueueConfigFile(const std::string& file, OnDownloadValidCheck checker) {
    const std::string name = std::string(HotUpdateRes::PREFIX_KEY) + file;
    if (!m_ResLoader->Add2Load(name, Bind(this, &RemoteConfigMgr::OnConfigFileDownloadResult))) return;
    const std::string path = m_RelativePath + file;
    // The resource must know its target and address before LoadAsync starts the batch. One
    // relative path serves both the disk and the server, so the two have the same layout.
    ResMgr::S()->GetRes<HotUpdateRes>(name)->SetUpdateInfo(FilePath::persistentDataPath4Res() + path, GetAssetUrl(path),
                                                           EXPECTED_FILE_SIZE, std::move(checker),
                                                           WebRequest::SMALL_REPLY);
}

// Needs AppConfig to be loaded, which StartChecker has checked. Server "S/", bundle "B", version
// "7" and path "P" give "S/B/7/P"; without a version, they give "S/B/P".
std::string RemoteConfigMgr::GetAssetUrl(std::string_view relativePath) {
    const AppConfig& config = *AppConfig::S();
    std::string folder(TextUtil::Trim(SDKConfig::Effective().bundleID()));
    if (!config.resUpdateVersion().empty()) folder += Format("/{0}", TextUtil::Trim(config.resUpdateVersion()));
    return Format("{0}/{1}/{2}", TextUtil::Trim(config.resUpdateServer(), " /"), folder, relativePath);
}

void RemoteConfigMgr::OnConfigFileDownloadResult(bool success, IRes* res) {
    if (success) {
        Log::i("Update Config Success:{0}", res->name());
    } else {
        m_IsDownloadRemoteSuccess = false;
        Log::w("Update Config Error:{0}", res->name());
    }
}

void RemoteConfigMgr::OnAllConfigFilesReported() {
    // A later check would take the files that are still held for freshly downloaded.
    m_ResLoader->ReleaseAllRes();
    if (m_IsDownloadRemoteSuccess) {
        // Stamped only after a batch without failures, so a failed one does not start the
        // three-hour wait.
        Preferences::SetString(KEY_LAST_UPDATE_TIME, std::to_string(Clock::Now().ticks()));
        // Reads two of the downloaded tables again; the chain goes on without waiting for a report
        // from that.
        ResMgr::S()->PostIEnumerator(
            TableMgr::S()->ReadAll({TDRemoteConfigTable::metaData(), TDAdConfigTable::metaData()}, nullptr));
    }
    FinishStep();
}

void RemoteConfigMgr::CheckRemoteAdConfig() {
    m_CancleId = Timer::S()->Post2Scale(Bind(this, &RemoteConfigMgr::OnAdConfigTick), AD_CHECK_SECONDS, AD_CHECK_COUNT);
}

void RemoteConfigMgr::OnAdConfigTick(int tick) {
    CheckFirebaseADConfig();
    // Firebase's own fetch may still be running, so an empty answer is worth another look three
    // seconds later. The step ends on the first success or when the tick reaches 3.
    if (!m_IsRemoteAdConfigPullSuccess && tick < AD_CHECK_COUNT) return;
    // Stops the ticks left after an early success, which would otherwise move the chain on again.
    Timer::Cancel(std::exchange(m_CancleId, -1));
    FinishStep();
}

void RemoteConfigMgr::CheckFirebaseADConfig() {
    const std::string text = FirebaseRemoteConfigMgr::S()->GetValueString(m_ADDataWarp);
    if (text.empty()) return Log::w("#RemoteConfigMgr-CheckFirebaseADConfig : config is null");
    try {
        // Parsed only as a test: the result is dropped, and malformed text leaves the flag as it
        // was.
        Json::Parse(text);
        m_IsRemoteAdConfigPullSuccess = true;
    } catch (const JsonError& error) {
        Log::e(error.what());
    }
}

void RemoteConfigMgr::OpenAppDownloadUrl(const TDAppConfigTable::HandlerPtr& entry) {
    if (!entry) return;
    if (const std::string url = entry->download_url(); !url.empty()) {
        Device::OpenUrl(url);
    } else {
        SocialMgr::S()->OpenMarketDownloadPage(entry->identifier);
    }
}

bool RemoteConfigMgr::CheckAppHasNewVersion() {
    const auto entry = TDAppConfigTable::GetConfigHandler(Device::APPLICATION_ID);
    // An app that is not in the table, or whose version is the same, gives false.
    return entry && SafetyParseFloat(entry->version()) > SafetyParseFloat(Device::APPLICATION_VERSION);
}

float RemoteConfigMgr::SafetyParseFloat(std::string_view version) {
    std::string number(version);
    // "1.2.3" becomes "10203" and then "1.0203", so only the first point stays a decimal point.
    // Text without a point is parsed as it is, and what does not parse counts as 0.
    if (const std::size_t point = number.find('.'); point != std::string::npos) {
        std::ranges::replace(number, '.', '0');
        number.insert(point, ".");
    }
    return TextUtil::TryParse<float>(number).value_or(0);
}

}  // namespace Zeb
