/*
 * Forwards each analytics event to the adapters that Init created from the settings, in the order
 * they were registered. On top of plain forwarding it limits events to once per installation, per
 * run or per install day, using the preferences for the lasting limits and a set in memory for the
 * run. Init must come first: it fills the adapter list, hooks up panel logging and fixes the
 * install day that dated events carry. Panel openings and closings arrive through the logger
 * interface and are turned into the same kinds of event.
 */
#include "services/analytics/DataAnalysisMgr.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Factory.h"
#include "engine/system/Preferences.h"
#include "services/analytics/EngagementCounters.h"
#include "services/analytics/adapters/AppsflyerDataAdapter.h"
#include "services/config/SDKConfig.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

constexpr int MAX_LABELLED_DAY = 30;

// Joins the two without a separator: "w_guide" with label "1" becomes "w_guide1". Daily events
// save their day under this key, so changing its form would make them forget that they were
// already sent today.
std::string KeyOf(std::string_view eventID, EventLabel label) {
    return std::string(eventID).append(label.value_or(""));
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// EngagementCounters, and unique_ptr needs the full type to delete it.
DataAnalysisMgr::DataAnalysisMgr() = default;
DataAnalysisMgr::~DataAnalysisMgr() = default;

void DataAnalysisMgr::Init() {
    InitSupportedAdapter(SDKConfig::Effective());
    UIMgr::S()->setPanelEventLogger(this);
    // Comes before the counters are built, as they receive this object and would otherwise be able
    // to read an install day still at its initial 0.
    CountInstallDays();
    m_Engagement = std::make_unique<EngagementCounters>(*this);
    Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::InitSupportedAdapter(const SDKConfig& config) {
    // Starts from an empty list, so that a repeated call does not register a service twice. With
    // analytics off the list stays empty, and the forwarding loops then do nothing.
    m_Adapters.clear();
    const DataAnalysisConfig& analytics = config.dataAnalysisConfig;
    if (!analytics.isEnable) {
        Log::w("DataAnalysis System Is Not Enable.");
        return;
    }
    RegisterAdapter(config, analytics.appsflyerConfig);
    RegisterAdapter(config, analytics.umengConfig);
    RegisterAdapter(config, analytics.facebookConfig);
    RegisterAdapter(config, analytics.firebaseConfig);
}

// Adds an adapter only if it is enabled, known to the factory, of the analytics interface and
// successfully initialised. Any failure is logged and skips just this one. AbstractSDKAdapter
// keeps the address of `section`, so the settings must outlive the adapters.
void DataAnalysisMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& section) {
    if (!section.isEnable) return;
    const std::string className = section.adapterClassName();
    std::unique_ptr<ISDKAdapter> created = Factory<ISDKAdapter>::Create(className);
    if (!created) {
        Log::w("Not Support DataAnalysis:{0}", className);
    } else if (!dynamic_cast<IDataAnalysisAdapter*>(created.get())) {
        Log::e("DataAnalysis Adapter Create Failed:{0}", className);
    } else if (!created->InitWithConfig(config, &section)) {
        Log::w("Failed Register DataAnalysisAdapter:{0}", className);
    } else {
        // The same cast succeeded above, so the pointer is not null here. Ownership passes from
        // the factory's pointer to the list.
        m_Adapters.emplace_back(dynamic_cast<IDataAnalysisAdapter*>(created.release()));
        Log::i("Success Register DataAnalysisAdapter:{0}", className);
    }
}

// An install date that is missing or cannot be parsed is replaced by today's, which makes this day
// 0. For an install on 2 March and a launch on 4 April the count is 33, with the texts "33" and,
// capped, "30".
void DataAnalysisMgr::CountInstallDays() {
    const DateTime today = Clock::Now();
    const std::optional<DateTime> installed = DateTime::Parse(Preferences::GetString(KEY_APP_INSTALL_TIME));
    if (!installed) {
        Preferences::SetString(KEY_APP_INSTALL_TIME, today.ToDateString());
        Preferences::Save();
    }
    // Calendar days, so that the day after a leap year's last day is day 1 and not day 0 again.
    m_InstallDays = today.DaysSince(installed.value_or(today));
    m_InstallDaysString = std::to_string(m_InstallDays);
    m_InstallDaysStringMax = std::to_string(std::min(m_InstallDays, MAX_LABELLED_DAY));
}

void DataAnalysisMgr::OnApplicationQuit() {
    // The counters exist only once Init has run, so a quit before that has nothing to close.
    if (isApplicationQuit() || !m_Engagement) return;
    for (const auto& adapter : m_Adapters) adapter->OnApplicationQuit();
    m_Engagement->EndRun();
}

void DataAnalysisMgr::OnDestroy() {
    // The panel manager may already be gone. If it is still there, it must drop its pointer to
    // this object before the object dies.
    if (UIMgr* panels = UIMgr::Existing()) panels->setPanelEventLogger(nullptr);
}

void DataAnalysisMgr::CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) {
    for (const auto& adapter : m_Adapters) {
        // Attribution is singled out by its platform name, so an adapter that returned the same
        // name would be left out too.
        if (adapter->Platform() != AppsflyerDataAdapter::PLATFORM) adapter->CustomEvent(eventID, label, dic);
    }
}

void DataAnalysisMgr::CustomEventWithAppsflyer(std::string_view eventID, EventLabel label, const OptionalParams& dic) {
    for (const auto& adapter : m_Adapters) adapter->CustomEvent(eventID, label, dic);
}

void DataAnalysisMgr::CustomValueEvent(std::string_view eventID, float value, EventLabel label,
                                       const OptionalParams& dic) {
    for (const auto& adapter : m_Adapters) adapter->CustomValueEvent(eventID, value, label, dic);
}

void DataAnalysisMgr::CustomEventDic(std::string_view eventID, const EventParams& dic) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDic(eventID, dic);
}

// The event ID alone is the saved key, so a second call with another label sends nothing. The mark
// is stored before the event goes out: a crash in between loses the event but does not repeat it.
void DataAnalysisMgr::CustomEventLifeCircleSingle(std::string_view eventID, EventLabel label) {
    if (eventID.empty() || Preferences::GetInt(eventID) > 0) return;
    Preferences::SetInt(eventID, 1);
    // Written now: a game killed before its next save would otherwise send the event again at the next start.
    Preferences::Save();
    CustomEventWithAppsflyer(eventID, label);
}

void DataAnalysisMgr::CustomEventSingleton(std::string_view eventID, EventLabel label) {
    // insert reports true only for a key not yet in the set. The set lives in memory, so the next
    // run may send the event again.
    if (m_SingleEventMap.insert(KeyOf(eventID, label)).second) CustomEventWithAppsflyer(eventID, label);
}

void DataAnalysisMgr::CustomEventWithDate(std::string_view eventID, EventLabel label, bool max) {
    const std::string& day = installDaysText(max);
    // On day 33 with `max`, the label "win" becomes "win_30". Without a label, or with an empty
    // one, the day alone is the label.
    CustomEventWithAppsflyer(eventID, label && !label->empty() ? Format("{0}_{1}", *label, day) : day);
}

void DataAnalysisMgr::CustomEventDailySingle(std::string_view eventID, EventLabel label, bool max) {
    const std::string key = KeyOf(eventID, label);
    // The default is -1 because 0 is a real install day: with 0 as the default, events on the
    // first day would be taken as already sent.
    if (Preferences::GetInt(key, -1) == m_InstallDays) return;
    Preferences::SetInt(key, m_InstallDays);
    Preferences::Save();
    // The key above holds the plain label and the uncapped day. That keeps the limit daily after
    // day 30, when the label sent with `max` no longer changes.
    CustomEventWithDate(eventID, label, max);
}

void DataAnalysisMgr::LevelBegin(std::string_view levelID) {
    for (const auto& adapter : m_Adapters) adapter->LevelBegin(levelID);
}

void DataAnalysisMgr::LevelComplate(std::string_view levelID) {
    for (const auto& adapter : m_Adapters) adapter->LevelComplate(levelID);
}

void DataAnalysisMgr::LevelFailed(std::string_view levelID, std::string_view reason) {
    for (const auto& adapter : m_Adapters) adapter->LevelFailed(levelID, reason);
}

void DataAnalysisMgr::SetUserLevel(int level) {
    for (const auto& adapter : m_Adapters) adapter->SetUserLevel(level);
}

void DataAnalysisMgr::CustomEventDuration(std::string_view eventID, std::int64_t duration) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventDuration(eventID, duration);
}

void DataAnalysisMgr::CustomEventMapValue(std::string_view key, std::string_view value) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventMapValue(key, value);
}

void DataAnalysisMgr::CustomEventMapSend(std::string_view eventID) {
    for (const auto& adapter : m_Adapters) adapter->CustomEventMapSend(eventID);
}

void DataAnalysisMgr::CheckRemoteConfig() {
    for (const auto& adapter : m_Adapters) adapter->CheckRemoteConfig();
}

// A panel named "Shop" is logged as "Shop_open" here and as "Shop_close" by its counterpart.
void DataAnalysisMgr::LogPanelOpen(const std::string& name, PanelEventLogType type) {
    LogPanel(name + "_open", type);
}

void DataAnalysisMgr::LogPanelClose(const std::string& name, PanelEventLogType type) {
    LogPanel(name + "_close", type);
}

// LifeCircleSingle uses the text itself as the event ID, while the other types send it as the
// label of a shared event. Mix sends both forms: the single one once per run for each text, which
// also reaches attribution, and the repeated one every time, which does not.
void DataAnalysisMgr::LogPanel(const std::string& text, PanelEventLogType type) {
    using enum PanelEventLogType;
    if (type == LifeCircleSingle) CustomEventLifeCircleSingle(text);
    if (type == Single || type == Mix) CustomEventSingleton(DataAnalysisDefine::SINGLE_PANEL_EVENT, text);
    if (type == Repeat || type == Mix) CustomEvent(DataAnalysisDefine::PANEL_EVENT, text);
}

int DataAnalysisMgr::GetPriorityScore() const {
    throw std::logic_error("DataAnalysisMgr::GetPriorityScore is not implemented");
}

// The hub implements the adapter interface but must not be registered as one of its own adapters:
// its forwarding loops would then call themselves without end.
bool DataAnalysisMgr::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig* /*adapterConfig*/) {
    throw std::logic_error("DataAnalysisMgr::InitWithConfig is not implemented");
}

}  // namespace Zeb
