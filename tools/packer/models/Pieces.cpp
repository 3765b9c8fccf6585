/*
 * Splits a model's faces into pieces and turns a piece's surface into an indexed mesh. The slices
 * are measured first, because faces that belong to none are assigned by distance to their middles.
 * The pieces are gathered in an ordered map, whose key order becomes the order of the result.
 */
#include "packer/models/Pieces.h"

#include <iterator>
#include <map>
#include <tuple>

namespace Zeb::Packer {
namespace {

/// The z of the middle of each slice; empty when the model is not sliced.
std::map<int, float> SliceMiddles(const Surface& model) {
    std::map<int, Surface> slices;
    for (const Face& face : model) {
        if (face.slice) {
            slices[*face.slice].push_back(face);
        }
    }
    std::map<int, float> middles;
    for (const auto& [index, slice] : slices) {
        middles[index] = Measure(slice).Centre().z;
    }
    return middles;
}

// A face without a slice goes to the one whose middle is nearest to its anchor in z. `middles`
// must not be empty then, which the caller checks.
int SliceOf(const Face& face, const std::map<int, float>& middles) {
    const auto distance = [&face](const auto& middle) { return std::abs(middle.second - face.anchor.z); };
    return face.slice ? *face.slice : std::ranges::min_element(middles, {}, distance)->first;
}

using VertexKey = std::array<long, 12>;

// Rounding lets corners that differ only by float noise share a vertex: positions and texture
// coordinates to 1/4096, normals to 1/64. Colours are whole numbers already and must match
// exactly.
VertexKey KeyOf(const Engine::MeshVertex& vertex) {
    const auto fine = [](float value) { return std::lround(value * 4096); };
    const auto coarse = [](float value) { return std::lround(value * 64); };
    const auto& [position, normal, uv, color] = vertex;
    return {fine(position.x), fine(position.y), fine(position.z), coarse(normal.x), coarse(normal.y), coarse(normal.z),
            fine(uv.x),       fine(uv.y),       color.r,          color.g,          color.b,          color.a};
}

}  // namespace

std::vector<Piece> DealIntoPieces(const Surface& model, float chunkSize) {
    const std::map<int, float> middles = SliceMiddles(model);
    std::map<std::tuple<std::string, int, int>, Piece> dealt;
    for (const Face& face : model) {
        const bool isSlice = !middles.empty() && face.material.empty();
        const glm::ivec3 chunk(chunkSize > 0 ? glm::round(face.anchor / chunkSize) : Vec3(0));
        // The empty material sorts first, then slices or rows by number. With a chunk size of 5,
        // an anchor at x = 7.4 falls in chunk 1; a face is never divided.
        Piece& piece = dealt[{face.material, isSlice ? SliceOf(face, middles) : chunk.z, chunk.x}];
        piece.surface.push_back(face);
        piece.material = face.material;
        piece.isSlice = isSlice;
    }
    std::vector<Piece> pieces;
    pieces.reserve(dealt.size());
    for (auto& [key, piece] : dealt) {
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

Extent MeasureSlice(const Surface& slice) {
    Surface body;
    // Loose shapes have no slice index of their own and are left out.
    std::ranges::copy_if(slice, std::back_inserter(body), [](const Face& face) { return face.slice.has_value(); });
    return Measure(body);
}

Engine::MeshData MakeMesh(const Surface& surface, Vec3 origin) {
    Engine::MeshData mesh;
    std::map<VertexKey, std::uint32_t> known;
    for (const Face& face : surface) {
        for (const Corner& corner : face.corners) {
            // The vertical texture coordinate is flipped, 0.25 to 0.75, and colours go from 0 to 1
            // into 0 to 255.
            const Engine::MeshVertex vertex{.position = corner.position - origin,
                                            .normal = corner.normal,
                                            .uv = {corner.uv.x, 1 - corner.uv.y},
                                            .color = glm::round(glm::clamp(corner.color, 0.0f, 1.0f) * 255.0f)};
            // The vertex count is the index a new vertex will get. For a known key the map keeps
            // the earlier index, and the corner reuses that vertex.
            const auto [entry, isNew] = known.try_emplace(KeyOf(vertex), std::uint32_t(mesh.vertices.size()));
            if (isNew) {
                mesh.vertices.push_back(vertex);
            }
            mesh.indices.push_back(entry->second);
        }
    }
    return mesh;
}

}  // namespace Zeb::Packer
