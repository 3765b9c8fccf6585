/*
 * Dates the install by its first recorded launch, kept in the preferences, and answers the other
 * questions from the attribution callbacks and the remote table.
 */
#include "services/toolkit/ConfigMgr.h"

#include "core/helpers/Helper.h"
#include "core/helpers/TextUtil.h"
#include "engine/system/Preferences.h"
#include "services/analytics/AppsFlyerTrackerCallbacks.h"
#include "tables/service/TDRemoteConfigTable.h"

namespace Zeb {

void ConfigMgr::OnSingletonInit() {
    constexpr std::string_view FIRST_OPEN_KEY = "key_firstopen_second";
    const auto stored = TextUtil::TryParse<std::int64_t>(Preferences::GetString(FIRST_OPEN_KEY));
    m_FirstOpenTime = stored.value_or(Helper::GetCurrentTimeSecond());
    // Written once: later launches parse the stored text, and only a missing or unreadable one is
    // replaced by the current time.
    if (!stored) Preferences::SetString(FIRST_OPEN_KEY, std::to_string(m_FirstOpenTime));
}

bool ConfigMgr::isNonOrganicUser() {
    return AppsFlyerTrackerCallbacks::IsNonOrganicUser();
}

bool ConfigMgr::isAppOnline() {
    const std::string online = "online";
    return TextUtil::ToLower(TextUtil::Trim(TDRemoteConfigTable::QueryString("key_app_state", online))) == online;
}

}  // namespace Zeb
