#pragma once

#include <vector>

#include "packer/models/Outline.h"
#include "packer/models/Surface.h"

namespace Zeb::Packer {

/// A profile turned about the z axis and cut across into closed slices of equal thickness; slice 0 is at +z.
///
/// Its picture has two square halves. The left is the skin as seen from the side, head on the left, and serves both
/// flanks. The right holds a disc, the inside, which is stretched over every cut.
struct SlicedSolid {
    /// (z, radius) points from the head to the tail, z falling all the way.
    Outline profile;
    int slices = 12;
    int sides = 20;
    /// Scales the radius of each side in turn, starting at the top and repeating.
    std::vector<float> section{1};
    /// How far both ends are lifted (y) and swung aside (x).
    Vec2 bend{0};
    /// A hollow pressed into the top, where a stalk grows: its radius and its depth.
    Vec2 dimple{0};

    /// Faces meeting at less than `creaseDegrees` are shaded smoothly, across the cuts too.
    Surface Build(float creaseDegrees) const;
};

}  // namespace Zeb::Packer
