/*
 * Passes the debug flag and the ID from the effective settings to the platform's crash reporter
 * and starts it, or leaves the reporter untouched when the settings disable it.
 */
#include "services/BuglyMgr.h"

#include "core/log/Log.h"
#include "platform/analytics/CrashReporter.h"
#include "services/config/SDKConfig.h"

namespace Zeb {

void BuglyMgr::Init() {
    const BuglyConfig& config = SDKConfig::Effective().buglyConfig;
    if (!config.isEnable) return;
    Platform::CrashReporter& reporter = Platform::CrashReporter::Current();
    reporter.SetDebugMode(config.isDebugMode);
    reporter.Start(GetBuglyID(config));
    Log::i("Init[BuglyMgr]");
}

const std::string& BuglyMgr::GetBuglyID(const BuglyConfig& config) {
    return config.buglyID_Android;
}

}  // namespace Zeb
