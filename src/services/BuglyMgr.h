/*
 * Gives the crash reporter a single starting call, with the ID lookup usable on its own.
 */
#pragma once

#include <string>

#include "core/singleton/TSingleton.h"

namespace Zeb {

struct BuglyConfig;

/// Starts crash reporting.
class BuglyMgr final : public TSingleton<BuglyMgr> {
public:
    void Init();
    // Returns a reference into `config`, so it is valid only as long as `config` is.
    static const std::string& GetBuglyID(const BuglyConfig& config);
};

}  // namespace Zeb
