#pragma once

#include "core/Prelude.h"
#include "engine/system/Math.h"

namespace Zeb {

enum class eMovingDir { kNull, kUp, kDown, kLeft, kRight, kUp_Right, kUp_Left, kDown_Right, kDown_Left };

/// Angles in the x-y plane, in degrees anticlockwise from the x axis.
namespace MathHelper {

float AngleOfVector(Vec2 v);
float AngleFrom2Position(Vec2 from, Vec2 to);

/// The direction to animate for an angle from -180 to 180: sideways or diagonal, never straight up or down.
eMovingDir Angle2AnimDir(float angle);

}  // namespace MathHelper
}  // namespace Zeb
