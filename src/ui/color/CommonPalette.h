#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/Math.h"

namespace Zeb::CommonPalette {

/// From the lowest 24 bits, 0xRRGGBB.
Color IntToColor(std::uint32_t value);
/// From hexadecimal digits without a prefix; an empty text is clear. Throws std::invalid_argument for anything else.
Color StringToColor(std::string_view text);

}  // namespace Zeb::CommonPalette

/// Colours by a position from 0 to 1 along a list. The position is clamped, and an empty list gives white.
namespace Zeb::ColorGradientHelper {

/// Blends between the neighbours.
Color CalcualteColor(std::span<const Color> colors, float position);
/// Goes in steps.
Color CalcualteColor(std::span<const std::string> hexColors, float position);

}  // namespace Zeb::ColorGradientHelper
