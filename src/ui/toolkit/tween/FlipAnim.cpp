/*
 * Narrows the front page to nothing, then widens the back page, whose tween waits for `duration`.
 */
#include "ui/toolkit/tween/FlipAnim.h"

#include "engine/tween/Tweens.h"

namespace Zeb {

void FlipAnim::Describe(Fields<FlipAnim>& fields) {
    fields.Add("m_FrontPage", &FlipAnim::m_FrontPage);
    fields.Add("m_BackPage", &FlipAnim::m_BackPage);
}

void FlipAnim::FlipPage(Ease ease, float duration) {
    m_FrontPage->SetLocalScale(Vec3(1));
    m_BackPage->SetLocalScale({0, 1, 1});
    Tweens::Scale(*m_FrontPage, Axis::X, 0, duration).Eased(ease);
    Tweens::Scale(*m_BackPage, Axis::X, 1, duration).Eased(ease).Delayed(duration);
    // Swapping at once is fine for the tweens, which were given the transforms themselves.
    std::swap(m_FrontPage, m_BackPage);
}

}  // namespace Zeb
