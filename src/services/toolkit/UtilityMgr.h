#pragma once

#include <map>
#include <string>

#include "core/singleton/TSingleton.h"

namespace Zeb {

/// Odds and ends about the device.
class UtilityMgr final : public TSingleton<UtilityMgr> {
public:
    void OnSingletonInit() override { InitCountryRatio(); }

    /// What an ad view is worth with the device's language, from 0.1 to 1.
    float getRatio() const;
    void Vibrate() const;

private:
    void InitCountryRatio();

    std::map<std::string, float, std::less<>> ratioDic;
};

}  // namespace Zeb
