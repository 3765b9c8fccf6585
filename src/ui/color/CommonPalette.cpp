/*
 * Converts numbers and hexadecimal texts to colours, and picks colours along a list. Both list
 * functions turn the position into a fractional index with PlaceIn, after ruling out an empty
 * list, whose count - 1 would wrap around.
 */
#include "ui/color/CommonPalette.h"

#include <charconv>
#include <stdexcept>

#include "core/text/Format.h"

namespace Zeb {
namespace {

/// The position as an index with a fraction.
float PlaceIn(std::size_t count, float position) {
    // Written so that a position that is not a number counts as 0.
    return (position > 0 ? std::min(position, 1.0F) : 0) * static_cast<float>(count - 1);
}

}  // namespace

Color CommonPalette::IntToColor(std::uint32_t value) {
    // 0xFF8000 gives 1, about 0.502 and 0; bits above the lowest 24 are ignored.
    const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

Color CommonPalette::StringToColor(std::string_view text) {
    if (text.empty()) return Color::Clear();
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 16);
    // The second test refuses trailing characters: "12G" stops at the G. More than 32 bits of
    // digits set the error.
    if (error != std::errc() || stop != end) throw std::invalid_argument(Format("Not a hexadecimal colour: {0}", text));
    return IntToColor(value);
}

Color ColorGradientHelper::CalcualteColor(std::span<const Color> colors, float position) {
    if (colors.empty()) return Color::White();
    const float place = PlaceIn(colors.size(), position);
    const auto index = static_cast<std::size_t>(place);
    // Position 1 lands on the last entry, which has no right neighbour to blend with.
    if (index + 1 >= colors.size()) return colors.back();
    return Lerp(colors[index], colors[index + 1], place - static_cast<float>(index));
}

Color ColorGradientHelper::CalcualteColor(std::span<const std::string> hexColors, float position) {
    if (hexColors.empty()) return Color::White();
    // The fraction is cut off: with five entries, 0.6 gives 2.4 and so entry 2, and the last is
    // reached only at 1.
    return CommonPalette::StringToColor(hexColors[static_cast<std::size_t>(PlaceIn(hexColors.size(), position))]);
}

}  // namespace Zeb
