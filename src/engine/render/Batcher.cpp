/*
 * Turns draw items into batches that are each one continuous range of indices. Build sorts the
 * items, lets ChooseBatch place each one by looking at those already placed, then sorts by batch
 * number so that Append meets a batch's items one after another. Entries point at the caller's
 * items, which must stay in place until Build returns.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Material.h"

namespace Zeb::Engine {
namespace {

bool Fits(const DrawItem& item, const Batcher::Batch& batch) {
    return item.texture == batch.texture && item.clip == batch.clip &&
           item.material->HasSameShaderAndValues(*batch.material);
}

PackedColor Multiply(PackedColor color, PackedColor tint) {
    // Widened first so that the products fit; adding 127 rounds to nearest. 128 times 128 gives
    // 16511 / 255 = 64, and 255 leaves a colour unchanged.
    return PackedColor((glm::uvec4(color) * glm::uvec4(tint) + 127U) / 255U);
}

/// Keeps normals upright on their faces under uneven scale, and unlike an inverse survives a scale of zero.
glm::mat3 NormalMatrixOf(const glm::mat3& m) {
    // Cofactors equal the inverse transpose times the determinant, so a mirror would turn the
    // normals inwards without the change of sign.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

}  // namespace

void Batcher::Build(std::span<const DrawItem> items, const Mat4& viewProjection) {
    m_Batches.clear();
    Sort(items);

    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
        Entry& entry = m_Entries[i];
        if (!entry.isOpaque) {
            entry.cover = CoverOf(*entry.item, viewProjection);
        }
        entry.batch = ChooseBatch(entry, std::span(m_Entries).first(i));
    }
    // Stability matters: within a batch, see-through items must keep their order from far to near.
    std::ranges::stable_sort(m_Entries, {}, &Entry::batch);

    m_VertexCount = 0;
    m_Indices.clear();
    for (const Entry& entry : m_Entries) {
        Append(*entry.item, m_Batches[entry.batch]);
    }
}

void Batcher::Sort(std::span<const DrawItem> items) {
    m_Entries.clear();
    for (const DrawItem& item : items) {
        m_Entries.push_back({&item, item.material->shader()->isOpaque() && item.sortingOrder <= 0});
    }
    // Opaque items go from near to far, so that hidden pixels fail the depth test before they are shaded.
    std::ranges::stable_sort(m_Entries, {}, [](const Entry& entry) {
        const float distance = entry.item->distance;
        // False sorts before true, so opaque items lead. For the others, distances 2 and 5 become
        // -2 and -5, which puts the farther one first.
        return std::tuple(!entry.isOpaque, entry.item->sortingOrder, entry.isOpaque ? distance : -distance);
    });
}

Batcher::Cover Batcher::CoverOf(const DrawItem& item, const Mat4& viewProjection) {
    const Cover everything{Vec2(-1), Vec2(1)};
    const Mat4 toClip = viewProjection * item.transform;
    const Bounds box = BoundsOf(item.vertices);
    // Starts inside out, low at 1 and high at -1, so that the corners can widen it.
    Cover cover{everything.high, everything.low};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the number pick the side on each axis: corner 5 is (1, 0, 1).
        const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2);
        const Vec4 point = toClip * Vec4(box.min + box.size() * side, 1);
        // Dividing by w means nothing for a corner level with or behind the camera, so the item is
        // taken to cover the whole picture.
        if (point.w <= 0) {
            return everything;
        }
        cover = {glm::min(cover.low, Vec2(point) / point.w), glm::max(cover.high, Vec2(point) / point.w)};
    }
    return cover;
}

// Batch numbers are also the drawing order. If a see-through item fits batch 0 but overlaps an
// earlier one in batch 1, the search starts at 1. Sharing that batch is fine, since order is kept
// inside it. Opaque items search from 0 because the depth test sorts them out.
std::size_t Batcher::ChooseBatch(const Entry& entry, std::span<const Entry> earlier) {
    // A see-through item must come after the opaque ones and after everything it lies over.
    std::size_t firstAllowed = 0;
    if (!entry.isOpaque) {
        const Cover& own = entry.cover;
        for (const Entry& other : earlier) {
            if (other.batch > firstAllowed &&
                (other.isOpaque || (own.low.x < other.cover.high.x && other.cover.low.x < own.high.x &&
                                    own.low.y < other.cover.high.y && other.cover.low.y < own.high.y))) {
                firstAllowed = other.batch;
            }
        }
    }
    for (std::size_t batch = firstAllowed; batch < m_Batches.size(); ++batch) {
        if (Fits(*entry.item, m_Batches[batch])) {
            return batch;
        }
    }
    m_Batches.push_back({entry.item->material, entry.item->texture, entry.item->clip});
    return m_Batches.size() - 1;
}

void Batcher::Append(const DrawItem& item, Batch& batch) {
    const auto base = static_cast<VertexIndex>(m_VertexCount);
    m_VertexCount += item.vertices.size();
    m_Vertices.resize(std::max(m_Vertices.size(), m_VertexCount));

    const ShaderSource& shader = item.material->shader()->source();
    const glm::mat3 linear(item.transform);
    const Vec3 offset(item.transform[3]);
    const glm::mat3 normalMatrix = NormalMatrixOf(linear);
    const bool isTinted = item.tint != PACKED_WHITE;
    // Taken after the resize, which may move the storage.
    Vertex* out = m_Vertices.data() + base;
    for (const Vertex& vertex : item.vertices) {
        *out = vertex;
        out->position = linear * vertex.position + offset;
        if (shader.isLit) {
            out->normal = normalMatrix * vertex.normal;
        }
        if (isTinted) {
            out->color = Multiply(vertex.color, item.tint);
            out->color2 = Multiply(vertex.color2, item.tint);
        }
        ++out;
    }

    const std::size_t first = m_Indices.size();
    m_Indices.resize(first + item.indices.size());
    const std::span added = std::span(m_Indices).subspan(first);
    std::ranges::transform(item.indices, added.begin(), [base](VertexIndex index) { return base + index; });
    // A mirror turns front faces into back faces.
    if (shader.cullsBack && glm::determinant(linear) < 0) {
        // Reversing the whole list also reverses each triangle: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
        std::ranges::reverse(added);
    }
    if (batch.indexCount == 0) {
        batch.firstIndex = first;
    }
    batch.indexCount += added.size();
}

}  // namespace Zeb::Engine
