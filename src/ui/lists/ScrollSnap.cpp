#include "ui/lists/ScrollSnap.h"

#include "ui/tween/TweenExtend.h"

namespace Zeb {
namespace {

constexpr float SNAP_SECONDS = 0.25F;

}  // namespace

void ScrollSnap::Set(ScrollView* view, Layout layout, int stopCount) {
    m_View = view;
    m_Layout = layout;
    m_StopCount = stopCount;
}

float ScrollSnap::position() const {
    if (!m_View) return 0;
    return m_Layout == Layout::Vertical ? m_View->verticalNormalizedPosition() : m_View->horizontalNormalizedPosition();
}

void ScrollSnap::MoveTo(float fraction) {
    if (!m_View || m_StopCount < 2) return;
    const float target = std::nearbyint(Clamp01(fraction) * static_cast<float>(m_StopCount - 1)) * cellPrecent();
    // An earlier glide, once forgotten, could no longer be stopped by a drag.
    Stop();
    m_AdjustTween = m_Layout == Layout::Vertical ? TweenExtend::DoScrollVertical(*m_View, target, SNAP_SECONDS)
                                                 : TweenExtend::DoScrollHorizontal(*m_View, target, SNAP_SECONDS);
}

}  // namespace Zeb
