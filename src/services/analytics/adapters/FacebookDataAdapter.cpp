/*
 * Turns level steps and custom events into Facebook app events, each with a name, a number and a
 * parameter map. Level events go through LogLevelEvent, custom ones through CustomValueEvent, and
 * JoinParams builds the map for both.
 */
#include "services/analytics/adapters/FacebookDataAdapter.h"

#include "core/ERunner.h"
#include "platform/FacebookSdk.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/analytics/adapters/EventParamsHelper.h"

namespace Zeb {
namespace {

using Platform::FacebookSdk;

constexpr const char* DESCRIPTION = "fb_description";
constexpr float ONE_OCCURRENCE = 1;

void LogLevelEvent(std::string_view eventID, std::string_view levelID, const OptionalParams& more = {}) {
    FacebookSdk::Current().LogAppEvent(eventID, ONE_OCCURRENCE, JoinParams({{"fb_level", std::string(levelID)}}, more));
}

}  // namespace

bool FacebookDataAdapter::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig* /*adapterConfig*/) {
    FacebookSdk& sdk = FacebookSdk::Current();
    // The SDK is shared, so it may already have been started elsewhere, and a second Init is
    // avoided.
    if (!sdk.isInitialized()) sdk.Init({});
    return true;
}

void FacebookDataAdapter::LevelBegin(std::string_view levelID) {
    LogLevelEvent(DataAnalysisDefine::EVENTID_STARTLEVEL, levelID);
}

void FacebookDataAdapter::LevelComplate(std::string_view levelID) {
    LogLevelEvent(DataAnalysisDefine::EVENTID_OVERLEVEL, levelID);
}

void FacebookDataAdapter::LevelFailed(std::string_view levelID, std::string_view reason) {
    LogLevelEvent(DataAnalysisDefine::EVENTID_DYING, levelID, EventParams{{DESCRIPTION, std::string(reason)}});
}

void FacebookDataAdapter::CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) {
    // An event without a value of its own counts as 1, so that a sum over the values equals the
    // number of events.
    CustomValueEvent(eventID, ONE_OCCURRENCE, label, dic);
}

void FacebookDataAdapter::CustomValueEvent(std::string_view eventID, float value, EventLabel label,
                                           const OptionalParams& dic) {
    FacebookSdk& sdk = FacebookSdk::Current();
    // Events sent before the SDK is ready are dropped, not queued.
    if (!sdk.isInitialized()) return;
    EventParams own;
    if (label && !label->empty()) own.emplace_back(DESCRIPTION, *label);
    // Nothing reads this afterwards, so an error that ERunner puts here costs the event without a
    // message.
    std::exception_ptr ignored;
    ERunner::Run(ignored, [&] { sdk.LogAppEvent(eventID, value, JoinParams(std::move(own), dic)); });
}

}  // namespace Zeb
