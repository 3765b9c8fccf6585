#pragma once

#include "ui/lists/ScrollSnap.h"

namespace Zeb {

/// On a scroll view's object: settles it on a page after a drag, the further on the longer the drag was.
class ScrollRectAutoAdjustPosition final : public Component, public DragHandler {
public:
    static void Describe(Fields<ScrollRectAutoAdjustPosition>& fields);

    void EnableAutoAdjust(int pageCount) { m_Snap.Set(m_ScrollRect, m_Layout, pageCount); }
    void Move2Target(float fraction) { m_Snap.MoveTo(fraction); }
    void Move2Next() { m_Snap.MoveBy(1); }
    void Move2Pre() { m_Snap.MoveBy(-1); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Layout m_Layout = Layout::Vertical;
    Handle<ScrollView> m_ScrollRect;
    ScrollSnap m_Snap;
    Vec2 m_BeginPosition{0};
};

}  // namespace Zeb
