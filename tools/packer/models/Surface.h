#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Zeb::Packer {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// The spot of a model's picture, in its top right corner, that is left white for the parts in plain colours.
inline constexpr Vec2 BLANK_UV{0.985f, 0.03f};

struct Corner {
    Vec3 position{0};
    Vec3 normal{0};
    /// As a picture is drawn: (0, 0) is its top left.
    Vec2 uv = BLANK_UV;
    Vec4 color{1};
};

/// One triangle, anticlockwise as seen from outside.
struct Face {
    std::array<Corner, 3> corners;
    /// The origin of the face's shape. When a model is dealt into pieces, a shape goes whole to where this lies.
    Vec3 anchor{0};
    /// Empty until the face's part, or a group around it, names one.
    std::string material;
    /// Which slice of a sliced solid the face belongs to.
    std::optional<int> slice;
    /// A coloured or textured face keeps its look when a group around it is given a colour.
    bool isPainted = false;

    /// Points outwards; its length is twice the face's area.
    Vec3 AreaNormal() const;
};

/// Loose triangles. Nothing is shared until a mesh is made, so they can be copied, mirrored and dealt out freely.
using Surface = std::vector<Face>;

struct Extent {
    Vec3 low;
    Vec3 high;

    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }
};

/// The value `fraction` (0 to 1) of the way along evenly spaced values.
template <class T>
T Sample(const std::vector<T>& values, float fraction) {
    const size_t last = values.size() - 1;
    const float along = fraction * float(last);
    const size_t index = std::min(size_t(along), last);
    return glm::mix(values[index], values[std::min(index + 1, last)], along - float(index));
}

Extent Measure(const Surface& surface);

/// Adds a flat-shaded triangle, unless it has no area.
void AddFace(Surface& surface, const Corner& a, const Corner& b, const Corner& c);
void Append(Surface& surface, const Surface& more);

/// A mirroring matrix leaves the faces pointing outwards.
void Place(Surface& surface, const Mat4& matrix);

/// Blends the normals of faces that meet at less than `creaseDegrees`. Large faces outweigh small ones, so a flat
/// side stays flat and its bevel takes the whole curve.
void Smooth(Surface& surface, float creaseDegrees);

/// Moves each point by up to `amount` on each axis, the same for all faces that share it.
void Roughen(Surface& surface, float amount);

/// Colours the unpainted faces with evenly spaced colours, from the low end of `axis` to the high one.
void Paint(Surface& surface, const std::vector<Vec4>& colors, int axis);

}  // namespace Zeb::Packer
