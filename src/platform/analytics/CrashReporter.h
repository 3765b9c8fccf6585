/*
 * Declares a small interface to a crash reporter, whose implementation PlatformService makes
 * through CreateNative unless another was installed.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/PlatformService.h"

namespace Zeb::Platform {

/// The crash-reporting SDK.
class CrashReporter : public PlatformService<CrashReporter> {
public:
    static std::unique_ptr<CrashReporter> CreateNative();

    virtual void SetDebugMode(bool debug) = 0;
    virtual void Start(std::string_view appId) = 0;
};

}  // namespace Zeb::Platform
