/*
 * Passes events on to Umeng, which has calls of its own for level steps, so these need no event
 * names or maps. DoAdapterInit starts the SDK from the Umeng section, and the other methods each
 * make one call on the shared instance.
 */
#include "services/analytics/adapters/UmengAdapter.h"

#include "core/helpers/TextUtil.h"
#include "engine/system/EngineLog.h"
#include "platform/analytics/AppsFlyerSdk.h"
#include "platform/analytics/UmengSdk.h"
#include "services/config/SDKConfig.h"

namespace Zeb {

using Platform::AppsFlyerSdk;
using Platform::UmengSdk;

bool UmengAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig* adapterConfig) {
    const auto* section = dynamic_cast<const UmengConfig*>(adapterConfig);
    if (!section) return false;
    UmengSdk& sdk = UmengSdk::Current();
    // Only the key is trimmed, so stray spaces around it in the settings do no harm, while the
    // channel goes in as written.
    sdk.StartWithAppKeyAndChannelId(TextUtil::Trim(section->androidAppKey), section->appChannelId);
    // Signs in under the AppsFlyer ID, so both services know the player by the same ID.
    sdk.ProfileSignIn(AppsFlyerSdk::Current().getAppsFlyerId());
    EngineLog::Info(sdk.GetTestDeviceInfo());
    return true;
}

void UmengAdapter::LevelBegin(std::string_view levelID) {
    UmengSdk::Current().StartLevel(levelID);
}

void UmengAdapter::LevelComplate(std::string_view levelID) {
    UmengSdk::Current().FinishLevel(levelID);
}

void UmengAdapter::LevelFailed(std::string_view levelID, std::string_view /*reason*/) {
    UmengSdk::Current().FailLevel(levelID);
}

void UmengAdapter::SetUserLevel(int level) {
    UmengSdk::Current().SetUserLevel(level);
}

void UmengAdapter::CustomEvent(std::string_view eventID, EventLabel label, const OptionalParams& /*dic*/) {
    // The label stays optional, so an absent one remains distinct from an empty one. The map is
    // left out.
    UmengSdk::Current().EventWithLabel(eventID, label);
}

void UmengAdapter::CustomEventDic(std::string_view eventID, const EventParams& dic) {
    UmengSdk::Current().EventWithAttributes(eventID, dic);
}

}  // namespace Zeb
