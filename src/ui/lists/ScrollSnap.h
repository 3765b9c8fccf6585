#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/ScrollView.h"

namespace Zeb {

/// The direction in which something scrolls.
ZEB_ENUM(Layout, Vertical, Horizontal);

/// Glides a scroll view to the nearest of some evenly spaced stops. With fewer than two it does nothing.
class ScrollSnap {
public:
    void Set(ScrollView* view, Layout layout, int stopCount);

    /// The normalised position along the layout.
    float position() const;
    /// The share of the normalised range from one stop to the next.
    float cellPrecent() const { return m_StopCount < 2 ? 0 : 1 / static_cast<float>(m_StopCount - 1); }

    void MoveTo(float fraction);
    void MoveBy(int stops) { MoveTo(position() + static_cast<float>(stops) * cellPrecent()); }
    void Stop() const { m_AdjustTween.Kill(); }

private:
    Handle<ScrollView> m_View;
    Layout m_Layout = Layout::Vertical;
    int m_StopCount = 0;
    Tween m_AdjustTween;
};

}  // namespace Zeb
