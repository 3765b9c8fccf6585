#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/system/Math.h"

namespace Zeb::Engine {

/// A shape stored as each texel's distance from its edge: half way on the edge, more inside, less outside. One such
/// picture gives a sharp letter at any size, and its outline at any width up to `SPREAD`.
struct DistanceField {
    /// The distance, in texels, at which the values run out.
    static constexpr int SPREAD = 10;

    struct Segment {
        Vec2 from;
        Vec2 to;
    };

    /// `coverage` is the shape as an ordinary antialiased picture, which tells inside from outside.
    static DistanceField Measure(glm::ivec2 origin, glm::ivec2 size, std::span<const Segment> edge,
                                 std::span<const std::uint8_t> coverage);

    /// The bottom left corner, in the texels in which the edge was given.
    glm::ivec2 origin{};
    glm::ivec2 size{};
    /// Bottom row first.
    std::vector<std::uint8_t> texels;
};

}  // namespace Zeb::Engine
