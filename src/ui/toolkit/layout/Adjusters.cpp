/*
 * Sizes a widget from corner points or from another widget, and a camera from a reference
 * resolution. The size taken from another widget is renewed at each Update(); the other two take
 * effect when their method is called, the camera's also from Awake().
 */
#include "ui/toolkit/layout/Adjusters.h"

#include "engine/render/Screen.h"

namespace Zeb {

// Corners (0, 0) and (4, 2) give size 4 by 2 and centre (2, 1), before the offsets. Fewer than
// four points change nothing.
void RectTransformModify::SetLocatingPoints(std::span<const Vec3> points, Vec2 sizeOffset, Vec2 positionOffset) {
    if (points.size() < 4) return;
    const Vec2 corner(points[0]);
    const Vec2 opposite(points[2]);
    // The absolute value lets the two corners come in either order.
    rectTransform().SetSize(glm::abs(opposite - corner) + sizeOffset);
    rectTransform().SetLocalPosition({(corner + opposite) / 2.0F + positionOffset, 0});
}

void SizeAdjuster::Describe(Fields<SizeAdjuster>& fields) {
    fields.Add("m_Target", &SizeAdjuster::m_Target);
    fields.Add("m_Offset", &SizeAdjuster::m_Offset);
}

void SizeAdjuster::Update() {
    if (m_Target) rectTransform().SetSize(m_Target->size() + m_Offset);
}

void CameraSizeAdjuster::Describe(Fields<CameraSizeAdjuster>& fields) {
    fields.Add("m_ReferenceResolution", &CameraSizeAdjuster::m_ReferenceResolution);
    fields.Add("m_MatchMode", &CameraSizeAdjuster::m_MatchMode);
    fields.Add("m_NeedFit", &CameraSizeAdjuster::m_NeedFit);
    fields.Add("m_ReferencePixelsPerUnit", &CameraSizeAdjuster::m_ReferencePixelsPerUnit);
    fields.Add("m_Camera", &CameraSizeAdjuster::m_Camera);
}

void CameraSizeAdjuster::Adjust() {
    if (!m_Camera) m_Camera = GetComponent<Camera>();
    const Vec2 reference = m_ReferenceResolution / m_ReferencePixelsPerUnit;
    const Vec2 screen = Screen::size() / m_ReferencePixelsPerUnit;
    const bool byHeight = m_MatchMode == MatchMode::Height;
    const float matched = byHeight ? reference.y : screen.y;
    // In Height mode this is the view height that just holds the reference width. For 19.2 by 10.8
    // units on a square screen it is 19.2, so with m_NeedFit the size becomes 9.6 instead of 5.4.
    const float needed = byHeight ? reference.x * screen.y / screen.x : reference.y;
    m_Camera->SetOrthographicSize((m_NeedFit ? std::max(matched, needed) : matched) / 2);
}

}  // namespace Zeb
