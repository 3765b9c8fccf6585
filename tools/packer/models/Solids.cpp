/*
 * Builds solids mostly by stacking rings of corners and letting Loft join each ring to the next.
 * The order of the rings and the direction of their corners together decide which way the faces
 * look, so each builder lays its rings out to suit Loft. Rings may shrink to a point or coincide,
 * because AddFace drops the triangles that then have no area.
 */
#include "packer/models/Solids.h"

#include <algorithm>
#include <numbers>

namespace Zeb::Packer {
namespace {

constexpr float HALF_TURN = std::numbers::pi_v<float>;
constexpr float QUARTER_TURN = HALF_TURN / 2;

Outline Circle(int sides) {
    return Anticlockwise(Arc(1, 0, 2 * HALF_TURN, sides));
}

Ring RingAt(const Outline& outline, float z) {
    Ring ring;
    for (const Vec2 point : outline) {
        ring.push_back({Vec3(point, z)});
    }
    return ring;
}

/// Closes both ends of a stack of rings that lie parallel to the xy plane.
Surface ClosedLoft(const std::vector<Ring>& rings, const std::vector<std::array<size_t, 3>>& fill) {
    Surface surface = Loft(rings);
    // The fill holds corner indices, so it must suit both end rings. The first ring takes each
    // triangle in reverse, which turns that end away from the other.
    for (const auto& [a, b, c] : fill) {
        AddFace(surface, rings.back()[a], rings.back()[b], rings.back()[c]);
        AddFace(surface, rings.front()[c], rings.front()[b], rings.front()[a]);
    }
    return surface;
}

// Strings together four arcs of `steps` + 1 points, each about its own inner corner. Points that
// coincide at radius 0 are kept, so that rings of different radii still match corner for corner.
Outline RoundedRectangle(Vec2 innerHalfSize, float radius, int steps) {
    constexpr std::array<Vec2, 4> QUADRANTS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    Outline outline;
    float angle = 0;
    for (const Vec2 quadrant : QUADRANTS) {
        for (const Vec2 point : Arc(radius, angle, angle + QUARTER_TURN, steps)) {
            outline.push_back(quadrant * innerHalfSize + point);
        }
        angle += QUARTER_TURN;
    }
    return outline;
}

}  // namespace

Surface Loft(const std::vector<Ring>& rings) {
    Surface surface;
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring& lower = rings[level];
        const Ring& upper = rings[level + 1];
        for (size_t side = 0; side < lower.size(); ++side) {
            // The last side wraps round to corner 0, so a ring must not repeat its first corner at
            // the end.
            const size_t next = (side + 1) % lower.size();
            AddFace(surface, lower[side], lower[next], upper[next]);
            AddFace(surface, lower[side], upper[next], upper[side]);
        }
    }
    return surface;
}

Surface Lathe(const Outline& profile, int sides, const std::vector<float>& section) {
    const Outline circle = Circle(sides);
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (size_t side = 0; side < circle.size(); ++side) {
            const Vec2 around = circle[side] * point.x * section[side % section.size()];
            // The circle's x goes to z and its y to x, which keeps the ring anticlockwise as seen
            // from +y. With a profile that rises, the faces then look outwards.
            ring.push_back({Vec3(around.y, point.y, around.x)});
        }
    }
    return Loft(rings);
}

Surface Sphere(float radius, int sides) {
    Outline profile = Arc(radius, -QUARTER_TURN, QUARTER_TURN, (sides + 1) / 2);
    // The cosine of a rounded quarter turn is not exactly zero; setting it closes the poles to
    // true points.
    profile.front().x = profile.back().x = 0;
    return Lathe(profile, sides);
}

Surface Blob(float radius, int sides) {
    constexpr float SOLID_SHARE = 0.55f;
    Surface surface = Lathe({{radius, 0}, {radius * SOLID_SHARE, 0}, {0, 0}}, sides);
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            // Opacity is 0 at the rim and reaches 1 at 0.55 of the radius: (1 - 0.55) / (1 -
            // 0.55). Further in, the quotient exceeds 1 and is capped.
            corner.color.a = std::min((1 - glm::length(corner.position) / radius) / (1 - SOLID_SHARE), 1.0f);
        }
    }
    return surface;
}

Surface RoundedBox(Vec3 size, float radius, int steps) {
    const Vec3 inner = size / 2.0f - radius;
    std::vector<Ring> rings;
    for (const float end : {-1.0f, 1.0f}) {
        const float from = end < 0 ? -QUARTER_TURN : 0;
        for (const Vec2 edge : Arc(radius, from, from + QUARTER_TURN, steps)) {
            // Rounding can leave a tiny or negative radius at the ends of the arc. Zero makes each
            // corner's points coincide, so the fill below can span the end with four points.
            const float cornerRadius = edge.x < 1e-5f ? 0 : edge.x;
            rings.push_back(RingAt(RoundedRectangle(Vec2(inner), cornerRadius, steps), end * inner.z + edge.y));
        }
    }
    // The first point of each corner arc: with one step these are 0, 2, 4 and 6.
    const size_t quadrant = size_t(steps) + 1;
    return ClosedLoft(rings, {{0, quadrant, 2 * quadrant}, {0, 2 * quadrant, 3 * quadrant}});
}

Surface Sheet(const Outline& outline) {
    const Outline shape = Anticlockwise(outline);
    const Ring ring = RingAt(shape, 0);
    Surface surface;
    for (const auto& [a, b, c] : Triangulate(shape)) {
        AddFace(surface, ring[a], ring[b], ring[c]);
    }
    return surface;
}

Surface Extrude(const Outline& outline, float depth, float bevel, float rimDepth) {
    const Outline rim = Anticlockwise(outline);
    const Outline face = Inset(rim, bevel);
    // The rim is filled rather than the face, whose edges may cross near a sharp point.
    return ClosedLoft(
        {RingAt(face, -depth / 2), RingAt(rim, -rimDepth / 2), RingAt(rim, rimDepth / 2), RingAt(face, depth / 2)},
        Triangulate(rim));
}

Surface Tube(const Outline& spine, const std::vector<float>& radii, int sides) {
    const Outline circle = Circle(sides);
    const size_t last = spine.size() - 1;
    // A ring shrunk to the first spine point closes the tube; its twin after the loop closes the
    // other end.
    std::vector<Ring> rings{Ring(circle.size(), {Vec3(spine.front(), 0)})};
    for (size_t i = 0; i <= last; ++i) {
        // Inner points take their direction from both neighbours, end points from their only one.
        // The spine therefore needs at least two points, and the two used must not coincide.
        const Vec2 along = glm::normalize(spine[std::min(i + 1, last)] - spine[i == 0 ? 0 : i - 1]);
        const Vec2 across(-along.y, along.x);
        // Radii are spread by point count, not by length: of five points with radii 1 and 0.5, the
        // third gets 0.75.
        const float radius = Sample(radii, float(i) / float(last));
        Ring& ring = rings.emplace_back();
        for (const Vec2 around : circle) {
            ring.push_back({Vec3(spine[i] + across * around.x * radius, around.y * radius)});
        }
    }
    rings.emplace_back(circle.size(), Corner{Vec3(spine.back(), 0)});
    return Loft(rings);
}

}  // namespace Zeb::Packer
