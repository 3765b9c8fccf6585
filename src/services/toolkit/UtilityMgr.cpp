/*
 * Turns the ratio table, which lists languages under each ratio, into a map from language to
 * ratio, and looks the device's language up in it.
 */
#include "services/toolkit/UtilityMgr.h"

#include "core/helpers/CustomVibration.h"
#include "core/log/Log.h"
#include "engine/system/Device.h"
#include "services/analytics/DataAnalysisDefine.h"

namespace Zeb {

void UtilityMgr::InitCountryRatio() {
    for (const auto& [ratio, languages] : DataAnalysisDefine::countryRatioDic()) {
        // A language listed twice keeps its first ratio, since emplace does not overwrite.
        for (const std::string& language : languages) ratioDic.emplace(language, ratio);
    }
}

float UtilityMgr::getRatio() const {
    constexpr float LOWEST_RATIO = 0.1F;
    const std::string_view language = LanguageName(Device::Language());
    const auto found = ratioDic.find(language);
    const float ratio = found == ratioDic.end() ? LOWEST_RATIO : found->second;
    Log::i("{0}lang ==>{1}ratio ==>{2}", found == ratioDic.end() ? "nodic " : "", language, ratio);
    return ratio;
}

void UtilityMgr::Vibrate() const {
    CustomVibration::Vibrate();
}

}  // namespace Zeb
