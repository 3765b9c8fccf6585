#pragma once

#include "core/Prelude.h"
#include "engine/system/Math.h"

/// Helpers for distances and for angles in degrees.
namespace Zeb::Helper {

inline Vec3 IgnoreHeight(Vec3 point) {
    return {point.x, 0, point.z};
}

inline float Distance(Vec3 pos1, Vec3 pos2) {
    return glm::distance(pos1, pos2);
}

/// The distance over the ground.
inline float Distance2D(Vec3 pos1, Vec3 pos2) {
    return glm::length(IgnoreHeight(pos1 - pos2));
}

inline bool IsDistanceLonger(Vec3 pos1, Vec3 pos2, float distance) {
    return glm::dot(pos1 - pos2, pos1 - pos2) > distance * distance;
}

/// The same angle from -180 up to, but not including, 180.
inline float AngleFit(float angle) {
    const float rest = std::fmod(angle, 360.0f);
    if (rest >= 180) return rest - 360;
    return rest < -180 ? rest + 360 : rest;
}

/// The same angle from 0 up to, but not including, 360.
inline float AngleFit2(float angle) {
    return Wrap(angle, 360);
}

inline Vec3 EulerFit(Vec3 euler) {
    return {AngleFit(euler.x), AngleFit(euler.y), AngleFit(euler.z)};
}

/// `dest`, written so that the way there from `begin` is the shortest turn.
inline Vec3 GetSmoothEulerDest(Vec3 begin, Vec3 dest) {
    return begin + EulerFit(dest - begin);
}

inline float Angle2Radian(float angle) {
    return angle * PI / 180;
}

inline float Radian2Angle(float radian) {
    return radian * 180 / PI;
}

}  // namespace Zeb::Helper
