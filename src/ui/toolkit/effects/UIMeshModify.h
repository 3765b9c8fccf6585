#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Zeb {

/// Warps the picture on its object onto four points: bottom left, top left, top right and bottom right.
class UIMeshModify final : public MeshModifier {
public:
    static void Describe(Fields<UIMeshModify>& fields) { fields.Add("m_BindPos", &UIMeshModify::m_BindPos); }

    void ModifyMesh(WidgetMesh& mesh) override;

private:
    std::vector<Vec3> m_BindPos;
};

}  // namespace Zeb
