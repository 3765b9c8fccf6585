/*
 * Converts between Euler angles and quaternions, reads colours from hex text, and cuts and grows
 * rectangles and boxes.
 */
#include "engine/system/Math.h"

#include <charconv>
#include <cstdint>

namespace Zeb::Engine {

// The rightmost factor turns first. ToEuler relies on this order, so the two must change together.
Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, AXIS_Y) * glm::angleAxis(angles.x, AXIS_X) * glm::angleAxis(angles.z, AXIS_Z);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double GIMBAL_LOCK = 0.9999999;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // With this order, column 2 is (sin y cos x, -sin x, cos y cos x). Rounding can push the sine
    // just past 1, where asin would give NaN.
    const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    const bool locked = std::abs(sinX) > GIMBAL_LOCK;
    const double y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const double z = locked ? 0.0 : std::atan2(m[0][1], m[1][1]);
    const Vec3 degrees(glm::degrees(glm::dvec3(std::asin(sinX), y, z)));
    // asin yields -90 to 90, so -30 comes back as 330, and (100, 0, 0) as the equal rotation (80,
    // 180, 180).
    return {Wrap(degrees.x, 360), Wrap(degrees.y, 360), Wrap(degrees.z, 360)};
}

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF8000" becomes 0xFF8000FF, so that both forms share the shifts below.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(min(), other.min());
    // Raising the upper corner to at least `low` gives rectangles that do not meet a size of zero,
    // never a negative one.
    return FromCorners(low, glm::max(low, glm::min(max(), other.max())));
}

// A default Bounds already holds the origin, so start from a first point instead.
void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 middle(matrix * Vec4(center(), 1));
    const Vec3 half = size() * 0.5F;
    Vec3 reach{};
    // Summing absolute columns finds the extent without visiting eight corners: a half size of 1
    // turned 45 degrees about y reaches 1.414 along x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {middle - reach, middle + reach};
}

}  // namespace Zeb::Engine
