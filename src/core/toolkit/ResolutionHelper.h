#pragma once

#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// Measures in density-independent units, as phones' services place and size what they show: 160 of them to the inch,
/// so that a screen of any size is 360 of them wide.
class ResolutionHelper final : public TMonoSingleton<ResolutionHelper> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/ResolutionHelper";
    static constexpr float DP_PER_INCH = 160;

    float DP2Pixel(float dp) const;
    float Pixel2DP(float pixels) const;
};

}  // namespace Zeb
