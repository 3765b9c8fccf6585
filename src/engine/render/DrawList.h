#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Vertex.h"

namespace Zeb::Engine {

class Camera;
class Material;
class Texture;

/// Triangles to draw. Nothing is copied: what an item points to must stay as it is until the camera has drawn.
struct DrawItem {
    std::span<const Vertex> vertices;
    std::span<const VertexIndex> indices;
    /// Null stands for `Material::Default()`.
    const Material* material = nullptr;
    /// Takes the place of the material's main texture when set.
    const Texture* texture = nullptr;
    /// From the vertices' space to the world. Normals follow it only for shaders that are lit.
    Mat4 transform{1.0F};
    /// Multiplied into the vertices' colours, so that items which differ only in it still go out together.
    PackedColor tint = PACKED_WHITE;
    /// Opaque items are drawn first, unless this is above 0. The rest go by sorting order, then from far to near, then
    /// as they were added.
    int sortingOrder = 0;
    /// How far in front of the camera the item is. Canvases leave it 0, and so keep their own order.
    float distance = 0.0F;
    /// The part of the camera's picture, in pixels, outside which nothing of the item shows.
    std::optional<Rect> clip;
};

/// What one camera is about to draw. Neighbours that share a shader, texture, property values and clip rectangle
/// become one draw call, as do items that can be brought together without passing anything they overlap.
class DrawList {
public:
    /// Null in the last pass of a frame, which is drawn over every camera and whose world is the screen in pixels.
    const Camera* camera() const { return m_Camera; }

    /// Whether the camera draws that layer. The pass without a camera draws none.
    bool Shows(int layer) const;
    /// False when a box, placed in the world by `transform`, lies wholly outside the camera's view.
    bool Sees(const Bounds& box, const Mat4& transform) const;
    float DistanceTo(const Vec3& point) const;

    void Add(const DrawItem& item);

    void Reset(const Camera* camera, const Mat4& viewProjection);
    std::span<const DrawItem> items() const { return m_Items; }

private:
    const Camera* m_Camera = nullptr;
    std::array<Vec4, 6> m_Planes{};
    /// The plane through the camera that faces the way it looks.
    Vec4 m_Depth{};
    std::vector<DrawItem> m_Items;
};

/// Anything that is drawn. While it is shown, it is asked for its triangles once by every camera of a drawn frame and
/// once more by the pass without a camera. A frame that is not drawn asks nothing.
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    virtual void Submit(DrawList& list) = 0;

    /// Asks everything that is shown, in the order in which it came to be shown.
    static void SubmitAll(DrawList& list);

protected:
    Drawable() = default;
    ~Drawable();

    void SetShown(bool shown);

private:
    Drawable* m_Previous = nullptr;
    Drawable* m_Next = nullptr;
    bool m_Shown = false;
};

}  // namespace Zeb::Engine
