#pragma once

#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Zeb::Packer {

using Vec2 = glm::vec2;

/// A line through points of a plane: a profile to turn, a spine to follow or, closed, a shape to fill.
using Outline = std::vector<Vec2>;

/// Reads SVG path data (absolute M, L, Q, C and Z), dividing each curve into `steps` straight pieces.
Outline ParseOutline(std::string_view path, int steps);

/// An anticlockwise arc about the origin, both ends included. Angles are in radians.
Outline Arc(float radius, float from, float to, int steps);

/// The closed outline running anticlockwise, without a repeated last point.
Outline Anticlockwise(Outline outline);

/// Moves every edge of an anticlockwise outline inwards.
Outline Inset(const Outline& outline, float distance);

/// Fills an anticlockwise outline, hollows included; each triangle is three indices into it.
std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline);

}  // namespace Zeb::Packer
