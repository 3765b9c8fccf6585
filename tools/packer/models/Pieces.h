#pragma once

#include <string>
#include <vector>

#include "engine/assets/PackedFormats.h"
#include "packer/models/Surface.h"

namespace Zeb::Packer {

/// The faces of a model that make one mesh, on one scene object.
struct Piece {
    Surface surface;
    /// Empty for the model's own material.
    std::string material;
    bool isSlice = false;
};

/// Deals a model out by material, the model's own first. In a sliced model that material's faces are dealt by slice
/// instead, head first, and a loose shape such as a leaf joins the slice nearest to it. A `chunkSize` above 0
/// divides the model into level squares as well, so that what is out of sight need not be drawn.
std::vector<Piece> DealIntoPieces(const Surface& model, float chunkSize);

/// The extent of a slice without the loose shapes that joined it.
Extent MeasureSlice(const Surface& slice);

/// Joins the corners that are alike. Positions are counted from `origin`.
Engine::MeshData MakeMesh(const Surface& surface, Vec3 origin);

}  // namespace Zeb::Packer
