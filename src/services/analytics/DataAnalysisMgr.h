#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/singleton/TMonoSingleton.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/analytics/IDataAnalysisAdapter.h"
#include "ui/panels/PanelTypes.h"

namespace Zeb {

class EngagementCounters;

/// The one way to report analytics: passes each event to the configured services, in their order. Before `Init`, and
/// with analytics off, events go nowhere. Main thread only.
class DataAnalysisMgr final : public TMonoSingleton<DataAnalysisMgr>,
                              public IDataAnalysisAdapter,
                              public IPanelEventLogger {
public:
    static constexpr std::string_view SCENE_PATH = "[SDK]/DataAnalysisMgr";
    static constexpr std::string_view KEY_APP_INSTALL_TIME = "key_install1027";

    DataAnalysisMgr();
    ~DataAnalysisMgr() override;

    void Init();

    /// To every service but attribution.
    void CustomEvent(std::string_view eventID, EventLabel label = {}, const OptionalParams& dic = {}) override;
    // These, and all below, go to attribution too.
    void CustomEventWithAppsflyer(std::string_view eventID, EventLabel label = {}, const OptionalParams& dic = {});
    void CustomValueEvent(std::string_view eventID, float value, EventLabel label = {},
                          const OptionalParams& dic = {}) override;
    void CustomEventDic(std::string_view eventID, const EventParams& dic) override;

    /// Once in an installation, whatever the label.
    void CustomEventLifeCircleSingle(std::string_view eventID, EventLabel label = {});
    /// Once in a run for each label.
    void CustomEventSingleton(std::string_view eventID, EventLabel label = {});
    /// Adds the install day to the label; with `max`, days past 30 count as 30.
    void CustomEventWithDate(std::string_view eventID, EventLabel label, bool max);
    /// The same, once on an install day for each label.
    void CustomEventDailySingle(std::string_view eventID, EventLabel label, bool max);

    void LevelBegin(std::string_view levelID) override;
    void LevelComplate(std::string_view levelID) override;
    void LevelFailed(std::string_view levelID, std::string_view reason) override;
    void SetUserLevel(int level) override;
    void CustomEventDuration(std::string_view eventID, std::int64_t duration) override;
    void CustomEventMapValue(std::string_view key, std::string_view value) override;
    void CustomEventMapSend(std::string_view eventID) override;
    void CheckRemoteConfig() override;

    void LogPanelOpen(const std::string& name, PanelEventLogType type) override;
    void LogPanelClose(const std::string& name, PanelEventLogType type) override;

    /// The days from the first launch to this one. It does not change during a run.
    int installDays() const { return m_InstallDays; }
    const std::string& installDaysText(bool max) const { return max ? m_InstallDaysStringMax : m_InstallDaysString; }

    // The hub is no service itself: it has no name, and the other two throw.
    std::string_view Platform() const override { return {}; }
    int GetPriorityScore() const override;
    bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;

private:
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void InitSupportedAdapter(const SDKConfig& config);
    void RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& section);
    void CountInstallDays();
    void LogPanel(const std::string& text, PanelEventLogType type);

    std::vector<std::unique_ptr<IDataAnalysisAdapter>> m_Adapters;
    std::set<std::string> m_SingleEventMap;
    int m_InstallDays = 0;
    std::string m_InstallDaysString = "0";
    std::string m_InstallDaysStringMax = "0";
    std::unique_ptr<EngagementCounters> m_Engagement;
};

}  // namespace Zeb
