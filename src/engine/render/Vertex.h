#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/system/Math.h"

namespace Zeb::Engine {

/// A colour as the graphics card takes it: red, green, blue and alpha in a byte each.
using PackedColor = glm::u8vec4;

inline constexpr PackedColor PACKED_WHITE{255, 255, 255, 255};

inline PackedColor Pack(const Color& color) {
    return PackedColor(glm::clamp(color.ToVec4(), 0.0F, 1.0F) * 255.0F + 0.5F);
}

/// The one vertex layout that every shader reads, as `aPosition`, `aUv`, `aColor`, `aNormal` and `aColor2`.
struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    PackedColor color = PACKED_WHITE;
    /// Flat graphics have no use for a normal, and may hand their shader three values of their own here.
    Vec3 normal{};
    /// A second colour for shaders that want one, such as the outline of a text.
    PackedColor color2{};
};

using VertexIndex = std::uint32_t;

/// The two triangles of four corners given anticlockwise.
inline constexpr std::array<VertexIndex, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

/// The corners of a rectangle that faces +z, anticlockwise from its bottom left.
std::array<Vertex, 4> MakeQuad(const Rect& area, const Rect& uv);

Bounds BoundsOf(std::span<const Vertex> vertices);

}  // namespace Zeb::Engine
