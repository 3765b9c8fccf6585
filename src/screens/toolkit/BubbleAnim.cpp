/*
 * Builds scale tweens and keeps track of which one is running on an object under a given name.
 * Each recipe reads the transform's scale when it is called and treats that as rest, so calling
 * one in the middle of another tween takes the passing scale as the new rest. The builders return
 * their tween without registering it; playTweenToTarget does that separately.
 */
#include "screens/toolkit/BubbleAnim.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/system/Immortal.h"
#include "engine/tween/Tweens.h"

namespace Zeb::BubbleAnim {
namespace {

constexpr float POP_SCALE = 1.2F;
constexpr float POP_SWELL_SHARE = 0.6F;
/// How far the other recipes stray from the scale at rest.
constexpr float SWELL = 0.1F;
constexpr float SPRING_AMPLITUDE = 0.1F;
constexpr float SPRING_PERIOD = 0.3F;
constexpr float BREATH_HOLD_SHARE = 0.2F;

struct NamedTween {
    Handle<SceneObject> target;
    std::string name;
    Tween tween;
};

}  // namespace

Tween PlayPopAction(Transform& transform, float duration) {
    const Vec3 rest = transform.localScale();
    // A duration of 1 second gives 0.6 to swell to 1.2 times the rest scale and 0.4 to return.
    return Tweens::NewTimeline()
        .Then(Tweens::Scale(transform, rest * POP_SCALE, duration * POP_SWELL_SHARE))
        .Then(Tweens::Scale(transform, rest, duration * (1 - POP_SWELL_SHARE)));
}

Tween PlayBubbleAction(Transform& transform, float duration, float circle, int loops) {
    const auto wobble = [&transform, circle, rest = transform.localScale()](float progress) {
        // Each unit of `circle` is half a sine wave, so wide and tall take turns. With `circle` 4,
        // progress 0.125 gives 1 * 0.1 * 0.875 = 0.0875, added to x and taken from y. The last
        // factor reaches 0 at the end, so the scale returns to rest even when `circle` is not
        // whole.
        const float bulge = std::sin(progress * circle * std::numbers::pi_v<float>) * SWELL * (1 - progress);
        transform.SetLocalScale(rest + Vec3(bulge, -bulge, 0));
    };
    return Tweens::Between(&transform, 0.0F, 1.0F, duration, wobble).Repeat(loops);
}

Tween PlayBubbleAction2(Transform& transform, float duration, float delay, int loops) {
    const Vec3 rest = transform.localScale();
    const auto springTo = [&](Vec3 scale) {
        return Tweens::Scale(transform, scale, duration).Eased(Ease::OutElastic, SPRING_AMPLITUDE, SPRING_PERIOD);
    };
    return Tweens::NewTimeline()
        .Wait(std::max(delay, 0.0F))
        .Then(springTo(rest * (1 + SWELL)))
        .Then(springTo(rest))
        .Repeat(loops);
}

Tween PlayBreathEffect(Transform& transform, float duration, int loops) {
    const Vec3 rest = transform.localScale();
    // Starts at the small end, where the cycle also ends, so repeats join without a jump. The
    // transform is therefore left at 0.9 of its rest scale, not at rest.
    transform.SetLocalScale(rest * (1 - SWELL));
    return Tweens::NewTimeline()
        .Then(Tweens::Scale(transform, rest * (1 + SWELL), duration).Eased(Ease::InOutSine))
        .Wait(duration * BREATH_HOLD_SHARE)
        .Then(Tweens::Scale(transform, rest * (1 - SWELL), duration).Eased(Ease::InOutSine))
        .Repeat(loops);
}

void playTweenToTarget(SceneObject& target, const Tween& tween, const std::string& name, bool complete) {
    auto& running = Immortal<std::vector<NamedTween>>();
    std::erase_if(running, [](const NamedTween& entry) { return !entry.target || !entry.tween.isAlive(); });
    const auto found = std::ranges::find_if(
        running, [&](const NamedTween& entry) { return entry.target == &target && entry.name == name; });
    if (found == running.end()) return running.push_back({&target, name, tween});

    // The new tween is stored before the old one ends. Should ending it run a callback that comes
    // back here, the list is already up to date and `found` is no longer needed.
    const Tween previous = std::exchange(found->tween, tween);
    complete ? previous.Complete() : previous.Kill();
}

}  // namespace Zeb::BubbleAnim
