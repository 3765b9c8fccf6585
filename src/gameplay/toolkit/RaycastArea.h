#pragma once

#include "core/LayerDefine.h"
#include "core/Prelude.h"
#include "engine/widgets/graphics/Graphic.h"

namespace Zeb {

/// A widget that takes the pointer and draws nothing.
class RaycastArea final : public Graphic {
private:
    void BuildMesh(const Rect& /*rect*/, WidgetMesh& /*mesh*/) override {
        object().SetLayer(LayerDefine::LAYER_HIDE_UI);
    }
    const Texture* mainTexture() const override { return nullptr; }
};

}  // namespace Zeb
