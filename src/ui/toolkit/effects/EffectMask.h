#pragma once

#include "core/Prelude.h"
#include "engine/widgets/RectTransform.h"

namespace Zeb {

/// Cuts off the particles below its widget at the widget's edges. Their material has the shader "UI/ClippedParticle".
class EffectMask final : public Widget {
public:
    // The edges in the root canvas's units, from its middle.
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

private:
    /// Late, since that is when scroll views move.
    void LateUpdate() override;
};

}  // namespace Zeb
