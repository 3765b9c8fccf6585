/*
 * Writes a count into a text and plays a swell and settle if the count before it was above zero.
 */
#include "ui/toolkit/labels/TextCountChanger.h"

#include "engine/tween/Tweens.h"

namespace Zeb {
namespace {

constexpr float POP_SCALE = 1.2F;
constexpr float SWELL_SECONDS = 0.3F;
constexpr float SETTLE_SECONDS = 0.2F;

}  // namespace

void TextCountChanger::Awake() {
    if (!m_Label) m_Label = GetComponent<Text>();
}

void TextCountChanger::SetCount(int count, bool animate) {
    // The old count decides: going from -1 or 0 to 5 stays still, from 5 to 6 pops.
    if (std::exchange(m_Count, count) > 0 && animate) PlayPopAnim();
    m_Label->SetText(std::to_string(count));
}

void TextCountChanger::PlayPopAnim() {
    // Two timelines would otherwise drive the same scale at once.
    m_Tweener.Kill();
    m_Tweener = Tweens::NewTimeline()
                    .Then(Tweens::Scale(transform(), POP_SCALE, SWELL_SECONDS))
                    .Then(Tweens::Scale(transform(), 1.0F, SETTLE_SECONDS));
}

}  // namespace Zeb
