#pragma once

#include <cstdint>

#include "core/singleton/TSingleton.h"
#include "services/firebase/FirebaseRemoteConfigMgr.h"

namespace Zeb {

/// What is known of this installation, for features that only some players should get.
class ConfigMgr final : public TSingleton<ConfigMgr> {
public:
    /// Unix time, in seconds.
    std::int64_t firstOpenTime() const { return m_FirstOpenTime; }

    /// Whether the install was paid for.
    static bool isNonOrganicUser();
    /// The time since the install rules nobody out.
    static bool isNonOrganicUserByTime() { return true; }
    /// True unless the remote table says otherwise.
    static bool isAppOnline();

private:
    void OnSingletonInit() override;

    FirebaseDataWrap m_IosState{"IOS_STATE_KEY", true};
    FirebaseDataWrap m_AndroidState{"ANDROID_STATE_KEY", true};
    std::int64_t m_FirstOpenTime = 0;
};

}  // namespace Zeb
