/*
 * Places a popup at the pointer and picks its pivot for each axis, so that it opens towards the
 * roomier side. The parent's rect is read once in Awake and serves every later call of
 * AdjustPosition.
 */
#include "ui/toolkit/popups/PositionAdjuster.h"

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "ui/layout/UIPosition.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void PositionAdjuster::Describe(Fields<PositionAdjuster>& fields) {
    fields.Add("m_Root", &PositionAdjuster::m_Root);
    fields.Add("m_Offset", &PositionAdjuster::m_Offset);
    fields.Add("m_AnimTime", &PositionAdjuster::m_AnimTime);
    fields.Add("m_AnimEase", &PositionAdjuster::m_AnimEase);
    fields.Add("m_CenterVec", &PositionAdjuster::m_CenterVec);
}

void PositionAdjuster::Awake() {
    if (const auto* parent = RectTransform::Of(m_Root->object().parent())) m_ParentRect = parent->rect();
}

void PositionAdjuster::AdjustPosition() {
    RectTransform& root = *m_Root;
    // An opening cut short would otherwise leave its tween running and the popup at a partial
    // scale.
    Tweens::KillAllOf(&root);
    root.SetLocalScale(Vec3(1));

    const Camera& camera = UIMgr::S()->uiCamera();
    const Vec3 pointer(Input::pointerPosition(), 0);
    const Vec2 position = Vec2(GameExtensions::GetScreenPosition2UIPosition(camera, camera, pointer, root)) + m_Offset;
    const Vec3 viewportPoint = camera.ScreenToViewportPoint(pointer);
    // The popup's bottom left corner, were it to open down and to the left.
    const Vec2 lowest = position - root.size() * (m_CenterVec + 0.5F);
    Vec2 pivot(0);
    for (int axis = 0; axis < 2; ++axis) {
        // Take a pointer in the right half, a position of 300, a width of 200 and m_CenterVec at
        // 0.5: the left edge would be 100. If the parent starts at or below 100, the pivot is 1
        // and the popup spans 100 to 300; otherwise it stays 0 and spans 300 to 500.
        if (viewportPoint[axis] > 0.5F && lowest[axis] >= m_ParentRect.min()[axis]) pivot[axis] = 1;
    }
    root.SetPivot(pivot);
    root.SetLocalPosition({position, 0});

    if (m_AnimTime <= 0) return;
    root.SetLocalScale(Vec3(0));
    Tweens::Scale(root, 1.0F, m_AnimTime).Eased(m_AnimEase);
}

}  // namespace Zeb
