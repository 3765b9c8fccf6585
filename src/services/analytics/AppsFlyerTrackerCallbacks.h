#pragma once

#include <cstdint>
#include <string>

#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// Hears from the attribution service whether this install was paid for, and remembers its first answer.
class AppsFlyerTrackerCallbacks final : public TMonoSingleton<AppsFlyerTrackerCallbacks> {
public:
    static constexpr std::string_view SCENE_PATH = "AppsFlyerTrackerCallbacks";

    /// `report` is a JSON object with the text "af_status".
    void didReceiveConversionData(const std::string& report);

    static bool IsNonOrganicUser();
    /// Unix time, in seconds or else in milliseconds.
    static std::int64_t GetTimeStamp(bool inSeconds);
};

}  // namespace Zeb
