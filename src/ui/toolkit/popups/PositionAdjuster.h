#pragma once

#include "core/Prelude.h"
#include "engine/tween/Ease.h"
#include "engine/widgets/RectTransform.h"

namespace Zeb {

/// Opens a popup at the pointer, on the side that faces the middle of the screen.
class PositionAdjuster final : public Component {
public:
    static void Describe(Fields<PositionAdjuster>& fields);

    void AdjustPosition();

private:
    void Awake() override;

    Handle<RectTransform> m_Root;
    Vec2 m_Offset{0};
    float m_AnimTime = 0.2F;
    Ease m_AnimEase = Ease::OutQuint;
    Rect m_ParentRect;
    Vec2 m_CenterVec{0.5F};
};

}  // namespace Zeb
