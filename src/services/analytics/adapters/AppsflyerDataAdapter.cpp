/*
 * Sends events to AppsFlyer, which knows only a name with a map here, so label and value are first
 * turned into map entries. CustomEvent and CustomValueEvent build their own entries, join the
 * caller's map to them and hand the result to CustomEventDic, the one place that tracks.
 */
#include "services/analytics/adapters/AppsflyerDataAdapter.h"

#include "core/text/Format.h"
#include "engine/system/Device.h"
#include "platform/analytics/AppsFlyerSdk.h"
#include "services/OnMainThread.h"
#include "services/analytics/AppsFlyerTrackerCallbacks.h"
#include "services/analytics/DataAnalysisDefine.h"
#include "services/analytics/adapters/EventParamsHelper.h"
#include "services/config/SDKConfig.h"

namespace Zeb {

using Platform::AppsFlyerSdk;

bool AppsflyerDataAdapter::InitWithConfig(const SDKConfig& /*config*/, const SDKAdapterConfig* adapterConfig) {
    const auto* section = dynamic_cast<const AppsflyerConfig*>(adapterConfig);
    // The cast gives null for a missing section as well as for one of another type, and the SDK is
    // then left untouched.
    if (!section) return false;
    AppsFlyerTrackerCallbacks* receiver = AppsFlyerTrackerCallbacks::S();
    AppsFlyerSdk& sdk = AppsFlyerSdk::Current();
    sdk.setAppsFlyerKey(section->appKey);
    if (section->isDebugMode) sdk.setIsDebug(true);
    sdk.setAppID(Device::APPLICATION_ID);
    sdk.init(section->appKey);
    sdk.loadConversionData(
        OnMainThread<std::string>(Bind(receiver, &AppsFlyerTrackerCallbacks::didReceiveConversionData)));
    return true;
}

void AppsflyerDataAdapter::CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& dic) {
    EventParams own;
    // A label that is present but empty is still sent here, while CustomValueEvent leaves it out.
    // With a label, a description in the caller's map is dropped by JoinParams.
    if (label) own.emplace_back("description", *label);
    CustomEventDic(eventID, JoinParams(std::move(own), dic));
}

void AppsflyerDataAdapter::CustomValueEvent(std::string_view eventID, float value, EventLabel label,
                                            const OptionalParams& dic) {
    // Only an impression earns money, and the service adds up whatever it gets under its own revenue key.
    const bool isRevenue = eventID == DataAnalysisDefine::AF_AD_IMP;
    EventParams own;
    own.emplace_back(isRevenue ? DataAnalysisDefine::AF_SDK_VALUE : "revenue", ToText(value));
    if (label && !label->empty()) own.emplace_back("description", *label);
    CustomEventDic(eventID, JoinParams(std::move(own), dic));
}

void AppsflyerDataAdapter::CustomEventDic(std::string_view eventID, const EventParams& dic) {
    AppsFlyerSdk::Current().trackRichEvent(eventID, dic);
}

}  // namespace Zeb
