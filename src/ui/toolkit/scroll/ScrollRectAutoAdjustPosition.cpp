#include "ui/toolkit/scroll/ScrollRectAutoAdjustPosition.h"

namespace Zeb {
namespace {

/// The share of the whole range that each pixel of a drag adds.
constexpr Vec2 THROW_PER_PIXEL{0.002F, 0.001F};

}  // namespace

void ScrollRectAutoAdjustPosition::Describe(Fields<ScrollRectAutoAdjustPosition>& fields) {
    fields.Add("m_Layout", &ScrollRectAutoAdjustPosition::m_Layout);
    fields.Add("m_ScrollRect", &ScrollRectAutoAdjustPosition::m_ScrollRect);
}

void ScrollRectAutoAdjustPosition::OnBeginDrag(const PointerEvent& event) {
    m_Snap.Stop();
    m_BeginPosition = event.position;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(const PointerEvent& event) {
    const Vec2 thrown = (m_BeginPosition - event.position) * THROW_PER_PIXEL;
    Move2Target(m_Snap.position() + (m_Layout == Layout::Vertical ? thrown.y : thrown.x));
}

}  // namespace Zeb
