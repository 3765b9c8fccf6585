/*
 * Measures how far each texel's centre lies from a shape's edge and packs the signed result into a
 * byte. Approach finds the nearest piece of edge in squared distances, and Measure then takes the
 * root and lets the coverage decide the sign.
 */
#include "engine/widgets/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Zeb::Engine {
namespace {

constexpr auto REACH = static_cast<float>(DistanceField::SPREAD);

/// Lowers the squared distance of every texel within reach of one piece of the edge.
void Approach(std::span<float> squared, glm::ivec2 size, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The minimum keeps a piece of no length from dividing by zero; it then counts as a point.
    const float inverseLength = 1.0F / std::max(glm::dot(along, along), 1e-12F);
    const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to) - REACH), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to) + REACH) + 1, size);
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5F - from;
            // Clamping to 0 to 1 measures to the nearer end when the texel lies beyond the piece.
            const Vec2 gap = offset - along * std::clamp(glm::dot(offset, along) * inverseLength, 0.0F, 1.0F);
            float& nearest = squared[y * size.x + x];
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
    }
}

}  // namespace

DistanceField DistanceField::Measure(glm::ivec2 origin, glm::ivec2 size, std::span<const Segment> edge,
                                     std::span<const std::uint8_t> coverage) {
    // Starting at the full reach caps each distance at 10, so the bytes below cannot overflow: -10
    // gives 0, 0 gives 128 and 10 gives 255.
    std::vector<float> squared(coverage.size(), REACH * REACH);
    for (const Segment& segment : edge) Approach(squared, size, segment.from - Vec2(origin), segment.to - Vec2(origin));

    DistanceField field{origin, size, std::vector<std::uint8_t>(coverage.size())};
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        float distance = std::sqrt(squared[i]);
        // Where strokes overlap, an edge runs through solid ink and must not show as a seam.
        if (coverage[i] == 255) distance = std::max(distance, 0.6F);
        if (coverage[i] < 128) distance = -distance;
        field.texels[i] = static_cast<std::uint8_t>(std::lround(127.5F + 127.5F * distance / REACH));
    }
    return field;
}

}  // namespace Zeb::Engine
