#include "packer/models/SlicedSolid.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "packer/models/Solids.h"

namespace Zeb::Packer {
namespace {

/// The share of each half of the picture that is used; the rest keeps filtering from mixing the halves.
constexpr float PICTURE_USE = 0.96f;
/// A profile point gets a ring of its own only when the skin would otherwise pass this far from it.
constexpr float PROFILE_TOLERANCE = 0.012f;
/// A cut is shaded as if it bulged, so a highlight is a wet spot on it and does not bleach the whole face at once.
constexpr float CUT_DOME = 0.55f;
constexpr Vec2 INSIDE_CENTRE{0.75f, 0.5f};
constexpr Vec2 INSIDE_RADIUS = Vec2(0.25f, 0.5f) * PICTURE_USE;

/// A place on the profile: z, radius, and the fraction of the profile's length that lies before it.
using Station = Vec3;

std::vector<Station> Stations(const Outline& profile) {
    std::vector<Station> stations{{profile.front(), 0}};
    for (size_t i = 1; i < profile.size(); ++i) {
        if (profile[i].x > profile[i - 1].x + 1e-5f) {
            throw std::invalid_argument("a sliced profile runs from +z to -z without turning back");
        }
        stations.emplace_back(profile[i], stations.back().z + glm::distance(profile[i - 1], profile[i]));
    }
    const float length = stations.back().z;
    for (Station& station : stations) {
        station.z /= length;
    }
    return stations;
}

/// Adds, in order, the stations strictly between two others that the skin needs to keep its shape.
void AddTellingStations(const std::vector<Station>& all, Station from, Station to, std::vector<Station>& kept) {
    const Vec2 chord = glm::normalize(Vec2(to - from));
    const auto miss = [&](const Station& station) {
        const Vec2 offset(station - from);
        return station.z > from.z && station.z < to.z ? std::abs(offset.x * chord.y - offset.y * chord.x) : 0;
    };
    const Station worst = std::ranges::max(all, {}, miss);
    if (miss(worst) > PROFILE_TOLERANCE) {
        AddTellingStations(all, from, worst, kept);
        kept.push_back(worst);
        AddTellingStations(all, worst, to, kept);
    }
}

Station StationAt(const std::vector<Station>& stations, float z) {
    const auto after = std::ranges::find_if(stations, [z](const Station& station) { return station.x <= z; });
    const Station before = *std::prev(after);
    return glm::mix(before, *after, (before.x - z) / (before.x - after->x));
}

/// The direction of a side: the first points up, and they go round clockwise as seen from the head.
Vec2 Direction(size_t side, size_t sides) {
    const float angle = 2 * std::numbers::pi_v<float> * float(side) / float(sides);
    return {std::sin(angle), std::cos(angle)};
}

Ring RingAt(const SlicedSolid& solid, Station station) {
    const float head = solid.profile.front().x, tail = solid.profile.back().x;
    const float fromMiddle = (2 * station.x - head - tail) / (head - tail);
    const size_t sides = size_t(solid.sides);
    Ring ring;
    for (size_t side = 0; side < sides; ++side) {
        const Vec2 around = Direction(side, sides) * station.y * solid.section[side % solid.section.size()];
        Vec3 position(around + solid.bend * fromMiddle * fromMiddle, station.x);
        if (solid.dimple.x > 0 && around.y > 0) {
            const float distance = glm::length(Vec2(position.x, position.z)) / solid.dimple.x;
            position.y -= solid.dimple.y * std::exp(-distance * distance);
        }
        const Vec2 onSkin(station.z, 2 * float(std::min(side, sides - side)) / float(sides));
        ring.push_back({.position = position, .uv = ((onSkin - 0.5f) * PICTURE_USE + 0.5f) * Vec2(0.5f, 1)});
    }
    return ring;
}

/// The cut face that looks towards the head.
Surface Cap(Ring rim) {
    Corner centre{.uv = INSIDE_CENTRE};
    for (size_t side = 0; side < rim.size(); ++side) {
        rim[side].uv = INSIDE_CENTRE + Direction(side, rim.size()) * Vec2(1, -1) * INSIDE_RADIUS;
        centre.position += rim[side].position / float(rim.size());
    }
    Surface cap = Loft({Ring(rim.size(), centre), rim});
    for (Face& face : cap) {
        for (Corner& corner : face.corners) {
            corner.normal =
                glm::normalize(Vec3((corner.uv - INSIDE_CENTRE) / INSIDE_RADIUS * Vec2(1, -1) * CUT_DOME, 1));
        }
    }
    return cap;
}

void AddToSlice(Surface& surface, const Surface& faces, int slice) {
    for (Face face : faces) {
        face.slice = slice;
        face.isPainted = true;
        surface.push_back(face);
    }
}

}  // namespace

Surface SlicedSolid::Build(float creaseDegrees) const {
    const std::vector<Station> stations = Stations(profile);
    Surface skin, cuts;
    Station from = stations.front();
    for (int slice = 0; slice < slices; ++slice) {
        const bool isLast = slice + 1 == slices;
        const float z = glm::mix(profile.front().x, profile.back().x, float(slice + 1) / float(slices));
        const Station to = isLast ? stations.back() : StationAt(stations, z);

        std::vector<Station> kept{from};
        AddTellingStations(stations, from, to, kept);
        kept.push_back(to);
        std::vector<Ring> rings;
        rings.reserve(kept.size());
        for (const Station station : kept) {
            rings.push_back(RingAt(*this, station));
        }
        AddToSlice(skin, Loft(rings), slice);

        if (!isLast) {
            Surface cap = Cap(rings.back());
            AddToSlice(cuts, cap, slice + 1);
            Place(cap, glm::scale(glm::translate(Mat4(1), Vec3(0, 0, 2 * to.x)), Vec3(1, 1, -1)));
            AddToSlice(cuts, cap, slice);
        }
        from = to;
    }
    Smooth(skin, creaseDegrees);
    Append(skin, cuts);
    return skin;
}

}  // namespace Zeb::Packer
