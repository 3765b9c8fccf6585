/*
 * Turns vectors into angles and angles into animation directions.
 */
#include "core/toolkit/geometry/MathHelper.h"

#include <cmath>

namespace Zeb::MathHelper {

float AngleOfVector(Vec2 v) {
    return glm::degrees(std::atan2(v.y, v.x));
}

float AngleFrom2Position(Vec2 from, Vec2 to) {
    return AngleOfVector(to - from);
}

eMovingDir Angle2AnimDir(float angle) {
    // Tested from the top down, so each line relies on those above: 90 gives kUp_Right, 91 gives
    // kUp_Left, and -90 still gives kDown_Right.
    if (angle > 150) return eMovingDir::kLeft;
    if (angle > 90) return eMovingDir::kUp_Left;
    if (angle > 30) return eMovingDir::kUp_Right;
    if (angle >= -45) return eMovingDir::kRight;
    if (angle >= -90) return eMovingDir::kDown_Right;
    if (angle >= -135) return eMovingDir::kDown_Left;
    return eMovingDir::kLeft;
}

}  // namespace Zeb::MathHelper
