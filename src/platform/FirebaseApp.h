#pragma once

#include <functional>
#include <memory>

#include "engine/system/Names.h"
#include "platform/PlatformService.h"

namespace Zeb::Platform {

ZEB_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther);

/// The root of the Firebase SDK, which must have found its dependencies before its other services are used.
class FirebaseApp : public PlatformService<FirebaseApp> {
public:
    static std::unique_ptr<FirebaseApp> CreateNative();

    virtual void EnsureDefaultApp() = 0;
    /// Answers once, on a thread of the SDK.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
};

}  // namespace Zeb::Platform
