/*
 * Builds ready-made tweens and timelines for text, images and buttons. The looping ones kill the
 * timeline they are given, build a new one from a table of steps and return it, so the caller
 * should keep the result and pass it in next time. ScaleButtonAnim instead adds its steps to the
 * caller's timeline.
 */
#include "ui/tween/TweenHelper.h"

#include "engine/widgets/animation/WidgetTweens.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/RichText.h"
#include "engine/widgets/text/Text.h"

namespace Zeb::TweenHelper {
namespace {

struct Step {
    float to;
    float seconds;
};

// One round lasts 1.2 seconds: four swings of 0.2, a return of 0.1 and a rest of 0.3 at zero.
constexpr Step WIGGLE_DEGREES[] = {{10, 0.2F}, {-10, 0.2F}, {10, 0.2F}, {-10, 0.2F}, {0, 0.1F}, {0, 0.3F}};
constexpr Step THROB_SCALES[] = {{1.3F, 0.39F}, {1, 0.13F}};
constexpr Step DIP_SCALES[] = {{0.9F, 0.13F}, {1, 0.13F}};

constexpr float POP_SECONDS = 0.8F;
constexpr float POP_REST_SECONDS = 2;

/// Starts from the full size, whatever a killed tween left behind.
void AppendScales(Transform& target, std::span<const Step> steps, const Timeline& timeline) {
    target.SetLocalScale(Vec3(1));
    for (const Step& step : steps) timeline.Then(Tweens::Scale(target, step.to, step.seconds));
}

}  // namespace

Tween DoText(Text* label, std::string text, float secondsPerCharacter) {
    // A null label or an empty text gives a default Tween and leaves the label untouched.
    if (!label || text.empty()) return {};
    // The time follows the size of the parsed text, not of the raw string: a size of 20 at 0.05
    // seconds each takes 1 second.
    const auto length = static_cast<float>(ParseRichText(text, 0, true).size());
    label->SetText("");
    return Tweens::Type(*label, std::move(text), length * secondsPerCharacter).Eased(Ease::Linear);
}

Tween DoDelay(float duration) {
    return Tweens::Wait(duration);
}

Tween DoSpriteScale(Image* image, Run<bool> onFinish, bool flag) {
    if (!image) return {};
    // A tween dies with its target, so the callback never outlives the reference.
    Transform& target = image->transform();
    const auto report = [onFinish = std::move(onFinish), flag] { onFinish(flag); };
    // The returned tween covers only the growth. The shrinking is a separate tween started when
    // that ends, so killing the returned one later does not stop it.
    return Tweens::Scale(target, 1.0F, POP_SECONDS).WhenDone([&target, report] {
        Tweens::Scale(target, 0.0F, POP_SECONDS).Delayed(POP_REST_SECONDS).WhenDone(report);
    });
}

Timeline DoScale(Transform& target, float scale, float duration, int loops) {
    Timeline pulse = Tweens::NewTimeline();
    pulse.Then(Tweens::Scale(target, scale, duration / 2).Eased(Ease::InSine))
        .Then(Tweens::Scale(target, target.localScale(), duration / 2).Eased(Ease::OutSine))
        .Repeat(loops);
    return pulse;
}

Timeline RotateAnim(SceneObject& object, const Timeline& previous) {
    previous.Kill();
    Timeline wiggle = Tweens::NewTimeline();
    for (const Step& step : WIGGLE_DEGREES) {
        wiggle.Then(Tweens::RotateLocal(object.transform(), AXIS_Z * step.to, step.seconds));
    }
    wiggle.Forever();
    return wiggle;
}

Timeline ScaleShakeAnim(SceneObject& object, const Timeline& previous) {
    // Must come before AppendScales resets the scale, or the old loop could go on changing it
    // alongside the new one.
    previous.Kill();
    Timeline throb = Tweens::NewTimeline();
    AppendScales(object.transform(), THROB_SCALES, throb);
    throb.Forever();
    return throb;
}

void ScaleButtonAnim(SceneObject& object, const Timeline& timeline) {
    AppendScales(object.transform(), DIP_SCALES, timeline);
    timeline.Repeat(1);
}

}  // namespace Zeb::TweenHelper
