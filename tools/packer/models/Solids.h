#pragma once

#include <vector>

#include "packer/models/Outline.h"
#include "packer/models/Surface.h"

// Every solid comes flat-shaded and unpainted.
namespace Zeb::Packer {

/// A closed loop of corners, anticlockwise as seen from the next ring.
using Ring = std::vector<Corner>;

/// The skin between each ring and the next. All rings have the same number of corners.
Surface Loft(const std::vector<Ring>& rings);

/// Turns a profile of (radius, height) points, listed from the bottom up, about the y axis. The radius of each side
/// is scaled by the next entry of `section`, round and round.
Surface Lathe(const Outline& profile, int sides, const std::vector<float>& section = {1});

Surface Sphere(float radius, int sides);

/// A level disc that fades out towards its rim.
Surface Blob(float radius, int sides);

/// A box about the origin whose edges are rounded in `steps` facets.
Surface RoundedBox(Vec3 size, float radius, int steps);

/// A shape of the xy plane, seen from +z only.
Surface Sheet(const Outline& outline);

/// A shape of the xy plane given depth about it. Its rim is `rimDepth` deep and `bevel` wide.
Surface Extrude(const Outline& outline, float depth, float bevel, float rimDepth);

/// A closed tube along a line of the xy plane, its radius running through `radii`.
Surface Tube(const Outline& spine, const std::vector<float>& radii, int sides);

}  // namespace Zeb::Packer
