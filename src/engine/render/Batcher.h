#pragma once

#include "engine/render/DrawList.h"

namespace Zeb::Engine {

/// Puts a camera's items in drawing order and joins them into as few draw calls as give the same picture. Their
/// vertices are moved into world space on the way, which is what lets different meshes share a call.
class Batcher {
public:
    struct Batch {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        std::optional<Rect> clip;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Build(std::span<const DrawItem> items, const Mat4& viewProjection);

    std::span<const Batch> batches() const { return m_Batches; }
    std::span<const Vertex> vertices() const { return {m_Vertices.data(), m_VertexCount}; }
    std::span<const VertexIndex> indices() const { return m_Indices; }

private:
    /// A rectangle of the picture, in the camera's -1 to 1.
    struct Cover {
        Vec2 low;
        Vec2 high;
    };

    struct Entry {
        const DrawItem* item = nullptr;
        bool isOpaque = false;
        Cover cover{};
        std::size_t batch = 0;
    };

    static Cover CoverOf(const DrawItem& item, const Mat4& viewProjection);

    void Sort(std::span<const DrawItem> items);
    std::size_t ChooseBatch(const Entry& entry, std::span<const Entry> earlier);
    void Append(const DrawItem& item, Batch& batch);

    std::vector<Entry> m_Entries;
    std::vector<Batch> m_Batches;
    /// Never shrinks, so that a frame does not pay for filling it with defaults.
    std::vector<Vertex> m_Vertices;
    std::size_t m_VertexCount = 0;
    std::vector<VertexIndex> m_Indices;
};

}  // namespace Zeb::Engine
