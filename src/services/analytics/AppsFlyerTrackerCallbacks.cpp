/*
 * Takes the attribution report, keeps the first status in the preferences and reports it as an
 * analytics event. Later reports are only compared with the saved status, and a different one is
 * logged and reported without replacing it. IsNonOrganicUser reads the saved status, so its answer
 * survives restarts.
 */
#include "services/analytics/AppsFlyerTrackerCallbacks.h"

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Json.h"
#include "engine/system/Preferences.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Zeb {
namespace {

constexpr std::string_view ATTRIBUTION_KEY = "AppsFlyerAttr";
constexpr std::int64_t TICKS_PER_MILLISECOND = TICKS_PER_SECOND / 1000;

// Trims and lowercases, so that " Non-Organic " and "non-organic" compare as equal.
std::string Normalized(std::string_view status) {
    return TextUtil::ToLower(TextUtil::Trim(status));
}

}  // namespace

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& report) {
    // An exception from a malformed report ends in the log below instead of reaching the SDK's
    // callback.
    try {
        const std::string current = Normalized(Json::Parse(report).At("af_status").AsString());
        const std::string saved = Preferences::GetString(ATTRIBUTION_KEY);
        if (saved.empty()) {
            Preferences::SetString(ATTRIBUTION_KEY, current);
            DataAnalysisMgr::S()->CustomEvent("AppsFlyerAttribute", current);
        } else if (saved != current) {
            Log::e("AppsFlyerTrackerCallbacks SaveAttr:{0}   CurrentAttr{1}", saved, current);
            DataAnalysisMgr::S()->CustomEvent("AppsFlyerTrackerExpection", current);
        }
    } catch (const std::exception& error) {
        Log::e("AppsFlyerTrackerCallbacks:{0}", error.what());
    }
}

// False as long as no status has been saved.
bool AppsFlyerTrackerCallbacks::IsNonOrganicUser() {
    return Normalized(Preferences::GetString(ATTRIBUTION_KEY)) == "non-organic";
}

std::int64_t AppsFlyerTrackerCallbacks::GetTimeStamp(bool inSeconds) {
    // Whole units only: 1.5 seconds after the epoch gives 1 in seconds and 1500 in milliseconds.
    const std::int64_t ticks = Clock::UtcNow().ticks() - DateTime::UnixEpoch().ticks();
    return ticks / (inSeconds ? TICKS_PER_SECOND : TICKS_PER_MILLISECOND);
}

}  // namespace Zeb
