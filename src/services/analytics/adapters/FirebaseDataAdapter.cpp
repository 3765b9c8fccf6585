/*
 * Sends events to Firebase Analytics, which becomes usable only some time after InitWithConfig.
 * That method registers two callbacks, one for the messaging token and one for the moment Firebase
 * is ready, and the latter sets m_Init. Level steps and labelled events check that flag and are
 * dropped while it is false; events with a bare map skip the check and rely on Attempt to catch a
 * failure.
 */
#include "services/analytics/adapters/FirebaseDataAdapter.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "platform/analytics/AppsFlyerSdk.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "services/SDKMgr.h"
#include "services/analytics/DataAnalysisDefine.h"

namespace Zeb {
namespace {

using Platform::AppsFlyerSdk;
using Platform::FirebaseAnalytics;

/// A failure costs the event, and never reaches the sender.
template <class Call>
void Attempt(std::string_view complaint, Call call) {
    try {
        // Current() is called inside the try block too, so an exception from it is logged like one
        // from the call itself.
        call(FirebaseAnalytics::Current());
    } catch (const std::exception& error) {
        Log::e("{0}{1}", complaint, error.what());
    }
}

void OnInstanceIDGet(int /*key*/, const EventArgs& args) {
    // An event without arguments carries no token, and reading entry 0 would have nothing to read.
    if (args.empty()) return;
    Attempt("InitWithConfig SDKEventID.OnInstanceIDGet",
            [&](FirebaseAnalytics& sdk) { sdk.SetUserProperty("message_token", args.Get<std::string>(0)); });
}

}  // namespace

bool FirebaseDataAdapter::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig* /*adapterConfig*/) {
    // The ID is read now and bound into the callback, so OnFirebaseReady gets the value from this
    // moment, however late it runs.
    const std::string deviceID = AppsFlyerSdk::Current().getAppsFlyerId();
    EventSystem::S()->Register(SDKEventID::OnInstanceIDGet, Bind(this, &OnInstanceIDGet));
    SDKMgr::S()->RegisterFilebaseDepInitCB(Bind(this, &FirebaseDataAdapter::OnFirebaseReady, deviceID));
    return true;
}

void FirebaseDataAdapter::OnFirebaseReady(const std::string& deviceID) {
    FirebaseAnalytics& sdk = FirebaseAnalytics::Current();
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetUserProperty("user_app_id", deviceID);
    // Set last, so that no event passes the check before collection is enabled and the user
    // property is set.
    m_Init = true;
}

void FirebaseDataAdapter::LogWhenReady(std::string_view eventID, const EventParams& parameters) const {
    if (m_Init) FirebaseAnalytics::Current().LogEvent(eventID, parameters);
}

void FirebaseDataAdapter::LevelBegin(std::string_view levelID) {
    LogWhenReady(DataAnalysisDefine::EVENTID_STARTLEVEL, {{"levelID", std::string(levelID)}});
}

void FirebaseDataAdapter::LevelComplate(std::string_view levelID) {
    LogWhenReady(DataAnalysisDefine::EVENTID_OVERLEVEL, {{"levelID", std::string(levelID)}});
}

void FirebaseDataAdapter::LevelFailed(std::string_view levelID, std::string_view reason) {
    LogWhenReady(DataAnalysisDefine::EVENTID_DYING,
                 {{"levelID", std::string(levelID)}, {"reason", std::string(reason)}});
}

void FirebaseDataAdapter::SetUserLevel(int level) {
    if (m_Init) FirebaseAnalytics::Current().LogEvent("LevelUp", FirebaseAnalytics::EVENT_LEVEL_UP, level);
}

void FirebaseDataAdapter::CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) {
    if (!m_Init) return;
    EventParams parameters = dic.value_or(EventParams{});
    // The label takes the place of a description from the caller, the entry being removed first so
    // that the key does not occur twice. With the label hotLa, a map of description = x and a = 1
    // becomes a = 1 and description = hotLa.
    std::erase_if(parameters, [](const auto& entry) { return entry.first == "description"; });
    parameters.emplace_back("description", label.value_or(""));
    Attempt("CustomEvent error", [&](FirebaseAnalytics& sdk) { sdk.LogEvent(eventID, parameters); });
}

void FirebaseDataAdapter::CustomValueEvent(std::string_view eventID, float /*value*/, EventLabel /*label*/,
                                           const OptionalParams& dic) {
    // Value and label are not passed on, and without a map nothing is sent at all.
    if (dic) CustomEventDic(eventID, *dic);
}

void FirebaseDataAdapter::CustomEventDic(std::string_view eventID, const EventParams& dic) {
    Attempt("FirebaseCustomEventDic error", [&](FirebaseAnalytics& sdk) { sdk.LogEvent(eventID, dic); });
}

}  // namespace Zeb
