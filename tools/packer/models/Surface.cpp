/*
 * Edits loose triangles in place, finding the corners that belong to one point by their rounded
 * position, as no indices link them. Smooth and Roughen depend on that match. AddFace gives flat
 * normals, Place carries them along, and Smooth replaces them with ones worked out from the
 * positions, so it belongs after any step that moves points separately.
 */
#include "packer/models/Surface.h"

#include <algorithm>
#include <limits>
#include <map>
#include <random>
#include <utility>

namespace Zeb::Packer {
namespace {

constexpr float SMALLEST_AREA = 1e-7f;

/// Points that differ only by rounding errors share a key.
std::array<long, 3> KeyOf(Vec3 position) {
    // The grid is 1/2039 of a unit: 1.0 and 1.0001 both round to 2039, while 1.0004 gives 2040.
    constexpr float STEPS_PER_UNIT = 2039;
    position *= STEPS_PER_UNIT;
    return {std::lround(position.x), std::lround(position.y), std::lround(position.z)};
}

}  // namespace

Vec3 Face::AreaNormal() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

Extent Measure(const Surface& surface) {
    constexpr float FAR = std::numeric_limits<float>::max();
    Extent extent{Vec3(FAR), Vec3(-FAR)};
    for (const Face& face : surface) {
        for (const Corner& corner : face.corners) {
            extent = {glm::min(extent.low, corner.position), glm::max(extent.high, corner.position)};
        }
    }
    // An empty surface comes back with `low` above `high`.
    return extent;
}

void AddFace(Surface& surface, const Corner& a, const Corner& b, const Corner& c) {
    Face face{.corners = {a, b, c}};
    const Vec3 normal = face.AreaNormal();
    // The length is twice the area. Normalizing a zero normal would give NaN, and the solids count
    // on collapsed triangles vanishing here.
    if (glm::length(normal) < SMALLEST_AREA) {
        return;
    }
    for (Corner& corner : face.corners) {
        corner.normal = glm::normalize(normal);
    }
    surface.push_back(face);
}

void Append(Surface& surface, const Surface& more) {
    surface.insert(surface.end(), more.begin(), more.end());
}

void Place(Surface& surface, const Mat4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. It needs a matrix
    // that can be inverted.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrors = glm::determinant(matrix) < 0;
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            corner.position = matrix * Vec4(corner.position, 1);
            corner.normal = glm::normalize(normalMatrix * corner.normal);
        }
        face.anchor = matrix * Vec4(face.anchor, 1);
        // Mirroring reverses the winding, so two corners change places to keep the face
        // anticlockwise from outside.
        if (mirrors) {
            std::swap(face.corners[1], face.corners[2]);
        }
    }
}

void Smooth(Surface& surface, float creaseDegrees) {
    // Weighing by the angle at the corner as well makes the result independent of how a quad was split.
    std::map<std::array<long, 3>, std::vector<Vec3>> meeting;
    for (const Face& face : surface) {
        for (size_t i = 0; i < 3; ++i) {
            const Vec3 position = face.corners[i].position;
            const float cosine = glm::dot(glm::normalize(face.corners[(i + 1) % 3].position - position),
                                          glm::normalize(face.corners[(i + 2) % 3].position - position));
            // The cap of 0.9999 keeps the angle above zero, so that even a needle-thin corner adds
            // a normal that can be normalized below.
            meeting[KeyOf(position)].push_back(face.AreaNormal() * std::acos(std::clamp(cosine, -1.0f, 0.9999f)));
        }
    }
    // The small slack lets level faces blend despite rounding, even at a crease of 0. At 65
    // degrees the limit is about 0.42, so a right angle (0) stays sharp and a 45 degree bevel
    // (0.71) is blended.
    const float limit = std::cos(glm::radians(creaseDegrees)) - 1e-4f;
    for (Face& face : surface) {
        const Vec3 own = glm::normalize(face.AreaNormal());
        for (Corner& corner : face.corners) {
            Vec3 sum(0);
            for (const Vec3& normal : meeting[KeyOf(corner.position)]) {
                sum += glm::dot(glm::normalize(normal), own) >= limit ? normal : Vec3(0);
            }
            corner.normal = glm::normalize(sum);
        }
    }
}

void Roughen(Surface& surface, float amount) {
    // The default seed gives the same shifts on every run for the same faces in the same order.
    std::minstd_rand random;
    const auto draw = [&] { return amount * (2 * float(random()) / float(std::minstd_rand::max()) - 1); };
    std::map<std::array<long, 3>, Vec3> shifts;
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            corner.position += shifts.try_emplace(KeyOf(corner.position), Vec3{draw(), draw(), draw()}).first->second;
        }
    }
}

void Paint(Surface& surface, const std::vector<Vec4>& colors, int axis) {
    const Extent extent = Measure(surface);
    // The floor avoids dividing by zero when the surface is flat along the axis; it then takes the
    // first colour.
    const float span = std::max(extent.Size()[axis], 1e-6f);
    for (Face& face : surface) {
        if (std::exchange(face.isPainted, true)) {
            continue;
        }
        for (Corner& corner : face.corners) {
            // Multiplying keeps what a corner already had, such as the fading alpha of a blob.
            // With three colours, a corner three quarters up gets an even mix of the last two.
            corner.color *= Sample(colors, (corner.position[axis] - extent.low[axis]) / span);
        }
    }
}

}  // namespace Zeb::Packer
