#include "core/toolkit/ResolutionHelper.h"

#include "engine/render/Screen.h"

namespace Zeb {

float ResolutionHelper::DP2Pixel(float dp) const {
    return Screen::dpi() / DP_PER_INCH * dp;
}

float ResolutionHelper::Pixel2DP(float pixels) const {
    return pixels * DP_PER_INCH / Screen::dpi();
}

}  // namespace Zeb
