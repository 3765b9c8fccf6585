#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Zeb::Engine {

// Vectors are not zeroed unless they are given a value or `{}`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979323846F;
inline constexpr Vec3 AXIS_X{1, 0, 0};
inline constexpr Vec3 AXIS_Y{0, 1, 0};
inline constexpr Vec3 AXIS_Z{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// The value `t` of the way from `from` to `to`; `t` may lie outside 0 to 1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Wraps a value into 0 up to, but not including, `length`.
inline float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < length ? wrapped : 0.0F;
}

/// The rotation that turns about z, then x, then y, by angles in degrees.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);

/// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

/// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An upright box in space.
struct Bounds {
    Vec3 min{}, max{};

    Vec3 center() const { return (min + max) * 0.5F; }
    Vec3 size() const { return max - min; }
    void Include(Vec3 point);
    /// The smallest upright box around this one after a transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half-line; the direction has length 1.
struct Ray {
    Vec3 origin{}, direction{0, 0, -1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Zeb::Engine
