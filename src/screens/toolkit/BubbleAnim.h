#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

/// Bubbly changes of scale, each about the scale that the transform has when it is asked for.
namespace Zeb::BubbleAnim {

/// Swells and settles.
Tween PlayPopAction(Transform& transform, float duration);
/// Wobbles between wide and tall `circle` times, less each time.
Tween PlayBubbleAction(Transform& transform, float duration, float circle, int loops);
/// Springs out and back, in `duration` each way.
Tween PlayBubbleAction2(Transform& transform, float duration, float delay, int loops);
/// Breathes in, holds, and breathes out, in `duration` each way.
Tween PlayBreathEffect(Transform& transform, float duration, int loops);

/// Makes `tween` the object's one tween of that name. The one before it is completed, or else killed.
void playTweenToTarget(SceneObject& target, const Tween& tween, const std::string& name, bool complete);

}  // namespace Zeb::BubbleAnim
