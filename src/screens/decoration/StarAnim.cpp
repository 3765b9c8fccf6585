/*
 * Fades stars out and in on endless timelines of random pace, or flashes them on request. Awake
 * gathers the stars, and Flash replaces the tweens of each with one short flash.
 */
#include "screens/decoration/StarAnim.h"

#include "core/helpers/RandomHelper.h"
#include "engine/widgets/animation/WidgetTweens.h"

namespace Zeb {
namespace {

// Longer than the longest flash of the loop, 0.8 + 0.3 + 0.6 = 1.7 seconds, so that each one ends
// before the next kills its tweens.
constexpr double FLASH_PERIOD = 1.8;

Tween FadeWithin(Image& star, float alpha, Vec2 seconds) {
    return Tweens::Fade(star, alpha, RandomHelper::Range(seconds.x, seconds.y));
}

}  // namespace

void StarAnim::Describe(Fields<StarAnim>& fields) {
    fields.Add("m_Stars", &StarAnim::m_Stars);
    fields.Add("m_IsAutoPlay", &StarAnim::m_IsAutoPlay);
}

void StarAnim::Awake() {
    if (m_Stars.empty()) {
        for (Image* image : object().GetComponentsInChildren<Image>()) m_Stars.emplace_back(image);
    }
    // Comes after the gathering, so that ShowOnce and ShowLoop have their stars without autoplay
    // too.
    if (!m_IsAutoPlay) return;
    for (const auto& star : m_Stars) {
        const Timeline twinkle = Tweens::NewTimeline();
        twinkle.Then(FadeWithin(*star, 0, {1, 2}));
        twinkle.Then(FadeWithin(*star, 1, {0.5F, 2}));
        twinkle.Delayed(RandomHelper::Range(1.0F, 4.0F)).Forever();
    }
}

void StarAnim::ShowOnce() {
    Flash(1, {0.2F, 0.5F}, {0.5F, 1});
}

Task StarAnim::FlashForever() {
    while (true) {
        Flash(0.8F, {0.2F, 0.3F}, {0.5F, 0.6F});
        co_await Seconds(FLASH_PERIOD);
    }
}

void StarAnim::Flash(float delay, Vec2 fadeIn, Vec2 fadeOut) {
    for (const auto& star : m_Stars) {
        if (!star) continue;
        Tweens::KillAllOf(star);
        const Timeline flash = Tweens::NewTimeline().Wait(delay);
        flash.Then(FadeWithin(*star, 1, fadeIn));
        flash.Then(FadeWithin(*star, 0, fadeOut));
    }
}

}  // namespace Zeb
