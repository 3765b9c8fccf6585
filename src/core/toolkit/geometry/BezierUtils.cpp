/*
 * Evaluates Bézier curves at one value of t or at equal steps along them. The vector overloads
 * allocate the points and pass them to the span overloads, which run the matching formula through
 * Sample.
 */
#include "core/toolkit/geometry/BezierUtils.h"

namespace Zeb::BezierUtils {
namespace {

void Sample(std::span<Vec3> points, auto curve) {
    // Four points get t = 0.25, 0.5, 0.75 and 1. An empty span skips the loop, so nothing is
    // divided by zero.
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = curve(static_cast<float>(i + 1) / static_cast<float>(points.size()));
}

}  // namespace

Vec3 Calculate2OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 Calculate3OrderPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

std::vector<Vec3> Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, int segmentNum) {
    // The count must not be negative, as it would turn into a huge unsigned size and the vector
    // would throw.
    std::vector<Vec3> points(segmentNum);
    Get2OrderPoints(p0, p1, p2, points);
    return points;
}

std::vector<Vec3> Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int segmentNum) {
    std::vector<Vec3> points(segmentNum);
    Get3OrderPoints(p0, p1, p2, p3, points);
    return points;
}

void Get2OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, std::span<Vec3> outData) {
    Sample(outData, [&](float t) { return Calculate2OrderPoint(t, p0, p1, p2); });
}

void Get3OrderPoints(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, std::span<Vec3> outData) {
    Sample(outData, [&](float t) { return Calculate3OrderPoint(t, p0, p1, p2, p3); });
}

}  // namespace Zeb::BezierUtils
