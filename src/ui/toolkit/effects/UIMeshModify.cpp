#include "ui/toolkit/effects/UIMeshModify.h"

namespace Zeb {

void UIMeshModify::ModifyMesh(WidgetMesh& mesh) {
    // Where a quad's corners stand among the six vertices of its triangles.
    constexpr std::array<std::size_t, 4> CORNERS{0, 1, 2, 4};
    const std::vector<Vertex> stream = mesh.TriangleStream();
    if (m_BindPos.size() < CORNERS.size() || stream.size() <= CORNERS.back()) return;
    mesh.Clear();
    for (std::size_t i = 0; i < CORNERS.size(); ++i) mesh.AddVertex(m_BindPos[i], stream[CORNERS[i]].uv);
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(0, 2, 3);
}

}  // namespace Zeb
