#pragma once

#include <span>
#include <vector>

#include "core/Prelude.h"
#include "engine/system/Math.h"

/// Points on quadratic and cubic Bézier curves.
namespace Zeb::BezierUtils {

Vec3 Calculate2OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 Calculate3OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

// The ends of equal steps of t: the start of the curve is left out, and the last point is its end.
std::vector<Vec3> Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, int segmentNum);
std::vector<Vec3> Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segmentNum);
void Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, std::span<Vec3> outData);
void Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::span<Vec3> outData);

}  // namespace Zeb::BezierUtils
